// カスベル: start-up. One copy at a time, the windows created once, both tables emptied, then
// the event loop until the main window closes.

#include "app/first_paint_exit.h"
#include "app/single_instance_lock.h"
#include "app/start_directory.h"
#include "report/cp932_codec.h"
#include "store/entry_tables.h"
#include "ui/forms.h"
#include "ui/main_window.h"
#include "ui/toolkit/guarded_application.h"
#include "ui/toolkit/help_file.h"
#include "ui/toolkit/message_box.h"
#include "ui/toolkit/program_look.h"

#include <exception>

namespace {

using namespace kasuberu;

int RunWindows()
{
    SetApplicationHelpFile(ChooseHelpFile(StartDirectory(), InstalledHelpFilePath()));
    CreateForms();
    ClearSearchTable();
    ClearPrizeTable();
    Form1->show();
    ExitAfterFirstPaintIfAsked(Form1);
    QApplication::exec();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    GuardedApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kasuberu"));
    QGuiApplication::setDesktopFileName(QStringLiteral(KASUBERU_APP_ID));
    InstallFontSubstitutes();
    QApplication::setWindowIcon(ProgramIcon());

    SingleInstanceLock lock(SingleInstanceLock::DefaultDirectory());
    if (!lock.TryLock()) {
        MessageBox::Warn(nullptr, QStringLiteral(u"すでに起動済みです"));
        return 1;
    }
    if (!Cp932Available()) {
        MessageBox::Warn(nullptr,
                         QStringLiteral(u"Shift-JIS (CP932) の文字コード変換が使えないため、"
                                        u"起動できません。"));
        return 1;
    }
    try {
        RunWindows();
    } catch (const std::exception& error) {
        MessageBox::ShowError(nullptr, QString::fromUtf8(error.what()));
    }
    DestroyForms();
    return 0;
}
