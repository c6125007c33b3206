#pragma once
// Modal message boxes. Every box of the program goes through here so that a test can answer
// it: in test mode nothing is shown, each request is recorded and answered from a queue.

#include <QList>
#include <QString>

#include <filesystem>
#include <memory>

class QMessageBox;
class QWidget;

namespace kasuberu {

enum class MessageIcon
{
    None,
    Warning,
    Question,
    Error
};

enum class MessageButtons
{
    Ok,
    YesNo
};

enum class MessageAnswer
{
    Ok,
    Yes,
    No
};

struct MessageRequest
{
    QString title;
    QString text;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
};

class MessageBox
{
public:
    // Shows the box modally and returns the button pressed (closing a Yes/No box counts as No).
    static MessageAnswer Show(QWidget* parent, const MessageRequest& request);
    // The box that Show shows, not yet shown: wide enough for its whole title, centred on the
    // parent's window when shown.
    static std::unique_ptr<QMessageBox> Create(QWidget* parent, const MessageRequest& request);

    // The program's error: its text under the message title (MessageTitle), warning icon, OK.
    static void Warn(QWidget* parent, const QString& text);
    // The program's error for a file that could not be written, naming the file (native form).
    static void WarnWriteFailed(QWidget* parent, const std::filesystem::path& file);
    // The program's question, question icon, Yes and No; true only for Yes.
    static bool Ask(QWidget* parent, const QString& text);
    // A box with its own title, no icon and OK.
    static void Inform(QWidget* parent, const QString& title, const QString& text);
    // The toolkit's error display (exceptions, failed conversions): the window title, error icon.
    static void ShowError(QWidget* parent, const QString& text);

    // Test mode: boxes are recorded instead of shown; answers come from the queue, and an
    // empty queue answers OK or No.
    static void SetTestMode(bool on);
    static void SetNextAnswer(MessageAnswer answer);
    // The boxes requested since the last call, oldest first.
    static QList<MessageRequest> TakeShown();
};

} // namespace kasuberu
