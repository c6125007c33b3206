/*
 * Overrides the one function through which Qt delivers events, so a single try block covers the
 * handlers run from it.
 */
#include "ui/toolkit/guarded_application.h"

#include "ui/toolkit/message_box.h"

#include <exception>

namespace kasuberu {

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv)
{
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        // The exception's text is read as UTF-8.
        MessageBox::ShowError(activeWindow(), QString::fromUtf8(error.what()));
    } catch (...) {
        MessageBox::ShowError(activeWindow(), QStringLiteral(u"不明なエラーが発生しました"));
    }
    // Reached only after an exception; the event is reported as not handled.
    return false;
}

} // namespace kasuberu
