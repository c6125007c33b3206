// カスベル: start-up. One copy at a time, the windows created once, both tables emptied, then
// the event loop until the main window closes.

#include "app/first_paint_exit.h"
#include "app/single_instance_lock.h"
#include "app/start_directory.h"
#include "report/cp932_codec.h"
#include "store/entry_tables.h"
#include "ui/main_window.h"
#include "ui/toolkit/guarded_application.h"
#include "ui/toolkit/help_file.h"
#include "ui/toolkit/message_box.h"
#include "ui/toolkit/program_look.h"
#include "ui/toolkit/program_start.h"

#include <exception>
#include <memory>

namespace {

using namespace kasuberu;

// window is the caller's, so that an error escaping start-up is shown while the windows are
// still there.
void RunWindows(std::unique_ptr<MainWindow>& window)
{
    SetApplicationHelpFile(ChooseHelpFile(StartDirectory(), InstalledHelpFilePath()));
    window = std::make_unique<MainWindow>();
    ClearSearchTable();
    ClearPrizeTable();
    window->show();
    window->showDeadlineReminder();
    ExitAfterFirstPaintIfAsked(window.get());
    QApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    GuardedApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kasuberu"));
    QGuiApplication::setDesktopFileName(QStringLiteral(KASUBERU_APP_ID));
    SetUpFontAndLanguage();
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
    std::unique_ptr<MainWindow> window;
    try {
        RunWindows(window);
    } catch (const std::exception& error) {
        MessageBox::ShowError(nullptr, QString::fromUtf8(error.what()));
    }
    return 0;
}
