#pragma once
// The look every window of the program shares: the Japanese gothic font and the icon.

#include <QFont>
#include <QIcon>
#include <QPixmap>

class QWidget;

namespace kasuberu {

// "ＭＳ Ｐゴシック" at the given pixel height; InstallFontSubstitutes maps it to a font we have.
QFont ProgramFont(int pixelSize = 12);
// Maps "ＭＳ Ｐゴシック" and "MS PGothic" to IPA P Gothic, its metric-compatible free twin.
void InstallFontSubstitutes();
// The program's icon, or a null icon when the icon resource is not linked in.
QIcon ProgramIcon();
// The 32 x 32 picture of the icon, or a null pixmap when the resource is missing.
QPixmap ProgramIconPixmap();
// Sets the program's font and window icon on a window.
void ApplyProgramLook(QWidget* window);

} // namespace kasuberu
