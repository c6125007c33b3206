#pragma once
// The two date boxes of a claim period (YYYY-MM-DD), empty unless the user knows the period,
// as the draw dialogs show them.

#include "draws/draw_catalogue.h"

#include <QString>

#include <optional>

class QLabel;
class QLineEdit;
class QWidget;

namespace kasuberu {

class ClaimPeriodBoxes
{
public:
    // Adds the boxes at (x, y) in parent, named claimFromBox and claimToBox, label naming them.
    ClaimPeriodBoxes(QWidget* parent, QLabel* label, int x, int y);

    void set(const std::optional<ClaimPeriod>& claim);
    // The period typed: false with fault when only one date is typed or a date is not a day of
    // the calendar. Whether it ends before it starts is the core's rule (ClaimPeriodFault), which
    // the dialog's check of the whole draw applies.
    bool read(std::optional<ClaimPeriod>& claim, QString& fault) const;
    // The box to focus for read's fault.
    QLineEdit* faultBox() const;

    QLineEdit* from() const { return m_from; }
    QLineEdit* to() const { return m_to; }

private:
    QLineEdit* m_from;
    QLineEdit* m_to;
    mutable QLineEdit* m_faultBox = nullptr;
};

} // namespace kasuberu
