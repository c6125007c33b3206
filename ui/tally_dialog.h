#pragma once
// The last-digit tally dialog (指定番号本数チェック): the tickets counted by the last digit or the
// last two digits of their numbers, and the tickets behind a selected count.

#include "ui/toolkit/activated_dialog.h"

class QTreeView;

namespace kasuberu {

class Cp932TableModel;

class TallyDialog : public ActivatedDialog
{
    Q_OBJECT
public:
    explicit TallyDialog(QWidget* parent = nullptr);

    // Shows the tally by the last tailLength digits (1 or 2) modally; returns the modal result.
    int runTally(int tailLength);

    // Builds the tally for the tail length runTally was given.
    void prepareForOpening() override;
    // Lists the tickets of row `row` (its tail value), whether it became selected or not.
    void showTicketsOfRow(int row);

private:
    QTreeView* m_tallyList;
    Cp932TableModel* m_tallyModel;
    Cp932TableModel* m_ticketModel;
    int m_tailLength = 1;
};

} // namespace kasuberu
