#include "ui/toolkit/message_box.h"

#include "ui/toolkit/app_titles.h"
#include "ui/toolkit/test_answers.h"
#include "ui/toolkit/window_placement.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QStyle>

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

// The width a title bar needs to show title whole: the text in the title font, which window
// managers commonly draw bold, and room for the window icon, three buttons and the padding around
// them, each about as wide as the bar is high.
int TitleBarWidth(const QWidget& window, const QString& title)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const int barHeight = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    return QFontMetrics(font).horizontalAdvance(title) + 5 * barHeight;
}

// A message box takes the width of its text and buttons, which may be less than its title needs;
// a row of that width at its foot keeps the whole title readable.
void KeepTitleWhole(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr) {
        return;
    }
    const QMargins margins = grid->contentsMargins();
    const int width = TitleBarWidth(box, box.windowTitle()) - margins.left() - margins.right();
    grid->addItem(new QSpacerItem(width, 0), grid->rowCount(), 0, 1, grid->columnCount());
}

} // namespace

std::unique_ptr<QMessageBox> MessageBox::Create(QWidget* parent, const MessageRequest& request)
{
    const bool yesNo = request.buttons == MessageButtons::YesNo;
    auto box = std::make_unique<QMessageBox>(
        ToQtIcon(request.icon), request.title, request.text,
        yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, parent);
    KeepTitleWhole(*box);
    CentreOnParentWhenShown(box.get());
    return box;
}

MessageAnswer MessageBox::Show(QWidget* parent, const MessageRequest& request)
{
    if (Test().On()) {
        return Test().Answer(request, request.buttons == MessageButtons::YesNo ? MessageAnswer::No
                                                                               : MessageAnswer::Ok);
    }
    const int pressed = Create(parent, request)->exec();
    if (request.buttons != MessageButtons::YesNo) {
        return MessageAnswer::Ok;
    }
    return pressed == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

void MessageBox::Warn(QWidget* parent, const QString& text)
{
    Show(parent, {MessageTitle(), text, MessageIcon::Warning, MessageButtons::Ok});
}

void MessageBox::WarnWriteFailed(QWidget* parent, const std::filesystem::path& file)
{
    Warn(parent, QStringLiteral(u"書き込みができません: ") +
                     QDir::toNativeSeparators(QString::fromStdU16String(file.u16string())));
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
