#pragma once
// The winning-number entry dialog (TForm4, 当たり番号登録): browses, names, appends and deletes
// prize classes one at a time, with each class's group and number patterns, in a working copy
// of the prize table, and writes the copy back only on "登録". The class-number box always
// holds the number of the class on display, and the pair list shows that class's pairs.

#include "report/prize_working_copy.h"
#include "ui/toolkit/activated_dialog.h"

class QTreeView;

namespace kasuberu {

class Cp932LineEdit;
class Cp932TableModel;

class TForm4 : public ActivatedDialog
{
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);

    // Fills the working copy from the table and shows the first free class.
    void FormActivate() override;
    void Button1Click(); // "<"
    void Button2Click(); // ">"
    void Button3Click(); // "組番号登録": add the pair in the group and number boxes
    void Button4Click(); // "ｷｬﾝｾﾙ"
    void Button5Click(); // "登録"
    // Takes the selected pair back into the group and number boxes. False when the
    // class-number box held no integer.
    bool ListView1DblClick();
    void ListView1KeyDown(); // Enter in the pair list
    void Memo1KeyDown();     // Enter in the class-number box: the jump

private:
    void ShowSlot(int slot);
    void ShowPairs(int slot);
    int SelectedRow() const;

    PrizeWorkingCopy m_copy;
    Cp932LineEdit* m_memo1;
    Cp932LineEdit* m_memo2;
    Cp932LineEdit* m_memo3;
    Cp932LineEdit* m_memo4;
    QTreeView* m_listView1;
    Cp932TableModel* m_pairModel;
    QPushButton* m_button3;
    QPushButton* m_button4;
};

} // namespace kasuberu
