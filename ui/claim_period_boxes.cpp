/*
 * Turns a claim period into two text boxes and back, with both boxes empty standing for no known
 * period. The boxes belong to the parent widget, so this object holds plain pointers and must not
 * be used once the parent is gone. A failed read also records the box at fault, so faultBox means
 * something only after a failure.
 */
#include "ui/claim_period_boxes.h"

#include "ui/toolkit/dialog_controls.h"

#include <QLabel>
#include <QLineEdit>

namespace kasuberu {
namespace {

QLineEdit* AddDateBox(QWidget* parent, const char* name, const QString& accessibleName,
                      const QRect& geometry)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    // Ten characters are exactly YYYY-MM-DD: 4 + 1 + 2 + 1 + 2.
    box->setMaxLength(10);
    box->setGeometry(geometry);
    box->setPlaceholderText(QStringLiteral("YYYY-MM-DD"));
    box->setAccessibleName(accessibleName);
    return box;
}

// Zero padding keeps the text in the form the placeholder shows: year 2024, month 1, day 5 gives
// "2024-01-05".
std::string IsoText(const CalendarDate& date)
{
    return QStringLiteral("%1-%2-%3")
        .arg(date.year, 4, 10, QLatin1Char('0'))
        .arg(date.month, 2, 10, QLatin1Char('0'))
        .arg(date.day, 2, 10, QLatin1Char('0'))
        .toStdString();
}

// An empty box (nothing known) or a day that exists.
bool ReadDate(const QLineEdit* box, std::optional<CalendarDate>& date)
{
    const QString text = box->text().trimmed();
    date.reset();
    if (text.isEmpty()) {
        return true;
    }
    CalendarDate read;
    if (!ParseIsoDate(text.toStdString(), read)) {
        return false;
    }
    date = read;
    return true;
}

} // namespace

ClaimPeriodBoxes::ClaimPeriodBoxes(QWidget* parent, QLabel* label, int x, int y)
{
    m_from =
        AddDateBox(parent, "claimFromBox", QStringLiteral(u"引換期間の始まり"), {x, y, 110, 24});
    AddLabel(parent, "claimRangeSign", QStringLiteral(u"～"), {x + 114, y + 2, 16, 20});
    m_to = AddDateBox(parent, "claimToBox", QStringLiteral(u"引換期間の終わり"),
                      {x + 132, y, 110, 24});
    label->setBuddy(m_from);
}

void ClaimPeriodBoxes::set(const std::optional<ClaimPeriod>& claim)
{
    m_from->setText(claim ? QString::fromStdString(IsoText(claim->from)) : QString());
    m_to->setText(claim ? QString::fromStdString(IsoText(claim->to)) : QString());
}

bool ClaimPeriodBoxes::read(std::optional<ClaimPeriod>& claim, QString& fault) const
{
    std::optional<CalendarDate> from;
    std::optional<CalendarDate> to;
    claim.reset();
    // The last test refuses a period with only one end. Past it both dates are set or both are
    // empty, which is why testing from alone is enough below.
    if (!ReadDate(m_from, from) || !ReadDate(m_to, to) || from.has_value() != to.has_value()) {
        fault = QStringLiteral(u"引換期間は YYYY-MM-DD の形で、始まりと終わりの両方を入力"
                               u"してください（わからないときは両方とも空欄に）。");
        // The start is read again because the test above may have stopped at either box. With a
        // valid start the fault must lie in the end: "2024-01-05" and an empty end picks m_to,
        // while an empty start with a valid end picks m_from.
        m_faultBox = ReadDate(m_from, from) && from ? m_to : m_from;
        return false;
    }
    if (from) {
        claim = ClaimPeriod{*from, *to};
    }
    return true;
}

QLineEdit* ClaimPeriodBoxes::faultBox() const
{
    return m_faultBox;
}

} // namespace kasuberu
