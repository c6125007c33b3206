// Every window test starts as the program does: the Japanese gothic mapped to the font we ship,
// and Qt's own texts in Japanese. Runs as the test's application object is created. The user's
// own data (the draws typed in) goes to a folder of the test process's own, never the real
// user's.

#include "ui/toolkit/program_start.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

namespace {

void SetUpAsTheProgramDoes()
{
    kasuberu::SetUpFontAndLanguage();
    static QTemporaryDir userData;
    qputenv("XDG_DATA_HOME", userData.path().toLocal8Bit());
    qputenv("APPDATA", QDir::toNativeSeparators(userData.path()).toLocal8Bit());
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(SetUpAsTheProgramDoes)
