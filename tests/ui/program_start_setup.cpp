// Every window test starts as the program does: the Japanese gothic mapped to the font we ship,
// and Qt's own texts in Japanese. Runs as the test's application object is created.

#include "ui/toolkit/program_look.h"
#include "ui/toolkit/qt_translation.h"

#include <QCoreApplication>

namespace {

void SetUpAsTheProgramDoes()
{
    kasuberu::InstallFontSubstitutes();
    kasuberu::InstallQtJapanese();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(SetUpAsTheProgramDoes)
