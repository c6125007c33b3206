#pragma once
// The search-data entry dialog (TForm3, 検索データ登録): browses, changes, appends and deletes
// tickets one record at a time in a working copy of the search table, and writes the copy back
// only on "登録". The record-number box always holds the number of the record on display.

#include "report/search_working_copy.h"
#include "ui/toolkit/activated_dialog.h"

namespace kasuberu {

class Cp932LineEdit;

class TForm3 : public ActivatedDialog
{
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);

    // Fills the working copy from the table and shows the starting record.
    void FormActivate() override;
    void Button1Click(); // "<"
    void Button2Click(); // ">"
    void Button3Click(); // "ｷｬﾝｾﾙ"
    void Button4Click(); // "登録"
    void Memo1KeyDown(); // Enter in the record-number box: the jump

private:
    void ShowSlot(int slot);
    SearchBoxes Boxes() const;

    SearchWorkingCopy m_copy;
    Cp932LineEdit* m_memo1;
    Cp932LineEdit* m_memo2;
    Cp932LineEdit* m_memo3;
    Cp932LineEdit* m_memo4;
    QPushButton* m_button2;
    QPushButton* m_button3;
};

} // namespace kasuberu
