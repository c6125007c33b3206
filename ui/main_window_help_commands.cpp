// The main window's Help menu: the help window and the about box.

#include "ui/main_window.h"

#include "ui/about_box.h"
#include "ui/help_window.h"
#include "ui/toolkit/help_file.h"
#include "ui/toolkit/message_box.h"

#include <QDir>

namespace kasuberu {

void MainWindow::showHelp()
{
    // One help window, kept beside the main window once opened.
    auto* help = findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
    const bool created = help == nullptr;
    if (created) {
        help = new HelpWindow(this);
    }
    const QString path = ApplicationHelpFile();
    if (!help->openFile(path)) {
        if (created) {
            delete help;
        }
        MessageBox::Warn(
            this,
            QStringLiteral(u"ヘルプファイル %1 を開けません").arg(QDir::toNativeSeparators(path)));
        return;
    }
    help->show();
    help->raise();
    help->activateWindow();
}

void MainWindow::showAbout()
{
    m_aboutBox->exec();
}

} // namespace kasuberu
