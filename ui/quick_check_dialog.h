#pragma once
// The quick check dialog (TForm5, 簡易チェック): one group and number typed by hand, checked
// against every prize class at once. The check box's state lives with the dialog, which is
// created once, so it carries over from one opening to the next.

#include "ui/toolkit/activated_dialog.h"

class QCheckBox;
class QLineEdit;

namespace kasuberu {

class Cp932LineEdit;

class TForm5 : public ActivatedDialog
{
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);

    // Group "*", number and result emptied, number limit by the check box, focus to the number.
    void FormActivate() override;
    void Button1Click(); // "実行": the check
    void Button2Click(); // "終了"
    void Memo1KeyDown(); // Enter in the group box
    void Memo2KeyDown(); // Enter in the number box
    void Memo2Change();  // six bytes in the number box run the check while the box is checked
    void CheckBox1Click();
    void CheckBox1KeyDown(); // Enter on the check box toggles it

private:
    // The number box's limit in bytes: six digits while the check box is checked.
    int NumberLimit() const;

    Cp932LineEdit* m_memo1;
    Cp932LineEdit* m_memo2;
    QLineEdit* m_memo3;
    QPushButton* m_button1;
    QCheckBox* m_checkBox1;
};

} // namespace kasuberu
