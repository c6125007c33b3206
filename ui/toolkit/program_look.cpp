#include "ui/toolkit/program_look.h"

#include <QFile>
#include <QWidget>

namespace kasuberu {
namespace {

const QString kIconPath = QStringLiteral(":/kasuberu/icon.svg");
const QString kIcon32Path = QStringLiteral(":/kasuberu/icon-32.png");

} // namespace

QFont ProgramFont(int pixelSize)
{
    QFont font(QStringLiteral(u"ＭＳ Ｐゴシック"));
    font.setPixelSize(pixelSize);
    return font;
}

void InstallFontSubstitutes()
{
    const QStringList ipa = {QStringLiteral("IPAPGothic"), QStringLiteral(u"IPA Pゴシック")};
    QFont::insertSubstitutions(QStringLiteral(u"ＭＳ Ｐゴシック"), ipa);
    QFont::insertSubstitutions(QStringLiteral("MS PGothic"), ipa);
}

QIcon ProgramIcon()
{
    QIcon icon;
    if (QFile::exists(kIconPath)) {
        icon.addFile(kIconPath);
    }
    if (QFile::exists(kIcon32Path)) {
        icon.addFile(kIcon32Path, QSize(32, 32));
    }
    return icon;
}

QPixmap ProgramIconPixmap()
{
    if (QFile::exists(kIcon32Path)) {
        return QPixmap(kIcon32Path);
    }
    return ProgramIcon().pixmap(32, 32);
}

void ApplyProgramLook(QWidget* window)
{
    window->setFont(ProgramFont());
    window->setWindowIcon(ProgramIcon());
}

} // namespace kasuberu
