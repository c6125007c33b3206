#pragma once
// The last-digit tally dialog (TForm6, 指定番号本数チェック): the tickets counted by the last
// digit or the last two digits of their numbers, and the tickets behind a selected count. The
// main window writes the tail length into the hidden box Edit1 before showing it.

#include "ui/toolkit/activated_dialog.h"

class QLineEdit;
class QTreeView;

namespace kasuberu {

class Cp932TableModel;

class TForm6 : public ActivatedDialog
{
    Q_OBJECT
public:
    explicit TForm6(QWidget* parent = nullptr);

    // The hidden box that carries the tail length, "1" or "2".
    QLineEdit* Edit1() const { return m_edit1; }

    // Builds the tally for the tail length in Edit1.
    void FormActivate() override;
    // Lists the tickets of row `row` (its tail value), whether it became selected or not.
    void ListView1SelectItem(int row, bool selected);
    void Button1Click(); // "終了"

private:
    int TailLength() const;

    QTreeView* m_listView1;
    Cp932TableModel* m_tallyModel;
    Cp932TableModel* m_ticketModel;
    QLineEdit* m_edit1;
};

} // namespace kasuberu
