#include "ui/toolkit/message_box.h"

#include "ui/toolkit/app_titles.h"

#include <QMessageBox>
#include <QQueue>

#include <utility>

namespace kasuberu {
namespace {

struct TestState
{
    bool on = false;
    QQueue<MessageAnswer> answers;
    QList<MessageRequest> shown;
};

TestState& State()
{
    static TestState state;
    return state;
}

QMessageBox::Icon ToQtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

MessageAnswer AnswerInTestMode(const MessageRequest& request)
{
    TestState& state = State();
    state.shown.append(request);
    if (!state.answers.isEmpty()) {
        return state.answers.dequeue();
    }
    return request.buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
}

} // namespace

MessageAnswer MessageBox::Show(QWidget* parent, const MessageRequest& request)
{
    if (State().on) {
        return AnswerInTestMode(request);
    }
    const bool yesNo = request.buttons == MessageButtons::YesNo;
    QMessageBox box(ToQtIcon(request.icon), request.title, request.text,
                    yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, parent);
    const int pressed = box.exec();
    if (!yesNo) {
        return MessageAnswer::Ok;
    }
    return pressed == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

void MessageBox::Warn(QWidget* parent, const QString& text)
{
    Show(parent, {MessageTitle(), text, MessageIcon::Warning, MessageButtons::Ok});
}

bool MessageBox::Ask(QWidget* parent, const QString& text)
{
    return Show(parent, {MessageTitle(), text, MessageIcon::Question, MessageButtons::YesNo}) ==
           MessageAnswer::Yes;
}

void MessageBox::Inform(QWidget* parent, const QString& title, const QString& text)
{
    Show(parent, {title, text, MessageIcon::None, MessageButtons::Ok});
}

void MessageBox::ShowError(QWidget* parent, const QString& text)
{
    Show(parent, {WindowTitle(), text, MessageIcon::Error, MessageButtons::Ok});
}

void MessageBox::SetTestMode(bool on)
{
    State() = TestState{};
    State().on = on;
}

void MessageBox::SetNextAnswer(MessageAnswer answer)
{
    State().answers.enqueue(answer);
}

QList<MessageRequest> MessageBox::TakeShown()
{
    return std::exchange(State().shown, {});
}

} // namespace kasuberu
