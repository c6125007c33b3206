#include "ui/toolkit/program_start.h"

#include "ui/toolkit/program_look.h"
#include "ui/toolkit/qt_translation.h"

namespace kasuberu {

void SetUpFontAndLanguage()
{
    InstallFontSubstitutes();
    // Without the translation Qt's dialogs speak English, and the program still works.
    InstallQtJapanese();
}

} // namespace kasuberu
