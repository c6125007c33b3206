#include "ui/toolkit/message_box.h"

#include "ui/toolkit/app_titles.h"
#include "ui/toolkit/test_answers.h"

#include <QMessageBox>

namespace kasuberu {
namespace {

TestAnswers<MessageRequest, MessageAnswer>& Test()
{
    static TestAnswers<MessageRequest, MessageAnswer> test;
    return test;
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

} // namespace

MessageAnswer MessageBox::Show(QWidget* parent, const MessageRequest& request)
{
    if (Test().On()) {
        return Test().Answer(request, request.buttons == MessageButtons::YesNo ? MessageAnswer::No
                                                                               : MessageAnswer::Ok);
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
    Test().Reset(on);
}

void MessageBox::SetNextAnswer(MessageAnswer answer)
{
    Test().Enqueue(answer);
}

QList<MessageRequest> MessageBox::TakeShown()
{
    return Test().TakeShown();
}

} // namespace kasuberu
