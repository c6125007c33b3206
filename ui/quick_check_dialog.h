#pragma once
// The quick check dialog (簡易チェック): one group and number typed by hand, checked against
// every prize class at once. The check box's state lives with the dialog, which is created
// once, so it carries over from one opening to the next.

#include "ui/toolkit/activated_dialog.h"

class QCheckBox;
class QLineEdit;

namespace kasuberu {

class Cp932LineEdit;

class QuickCheckDialog : public ActivatedDialog
{
    Q_OBJECT
public:
    explicit QuickCheckDialog(QWidget* parent = nullptr);

    // Group "*", number and result emptied, number limit by the check box, focus to the number.
    void prepareForOpening() override;
    void runQuickCheck(); // "実行"
    // Enter in the number box: the check while the check box is checked, else on to "実行".
    void confirmNumber();
    // Six bytes in the number box run the check while the check box is checked.
    void checkOnSixDigits();
    // The check box changed: the number box's limit follows it, and the box is emptied.
    void applyNumberLimit();

private:
    // The number box's limit in bytes: six digits while the check box is checked.
    int numberLimit() const;

    Cp932LineEdit* m_groupBox;
    Cp932LineEdit* m_numberBox;
    QLineEdit* m_resultBox;
    QPushButton* m_checkButton;
    QCheckBox* m_autoCheckBox;
};

} // namespace kasuberu
