#pragma once
// お年玉の当選番号を入力: a year's お年玉付郵便はがき numbers in the postcard's own terms (1等 six
// digits, 2等 the last four, 3等 two or three numbers of two digits), any extra classes (a name,
// how many last digits, the numbers, a group) and, when the user knows it, the claim period. Shows
// the prize list it will make before OK, and refuses at the box anything but digits of the right
// length.

#include "draws/postcard_draw.h"
#include "ui/toolkit/modal_result_dialog.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace kasuberu {

class ClaimPeriodBoxes;

class PostcardEntryDialog : public ModalResultDialog
{
    Q_OBJECT
public:
    explicit PostcardEntryDialog(QWidget* parent = nullptr);
    ~PostcardEntryDialog() override;

    // Shows the dialog emptied, for the year given, and returns the draw typed when OK was
    // pressed with sound numbers, or nothing when cancelled.
    std::optional<PostcardDraw> ask(int year);

private:
    // The draw as the boxes hold it now; fault gets the first wrong box's message (or empty)
    // and faultBox that box.
    PostcardDraw typedDraw(QString& fault, QWidget*& faultBox) const;
    // The box that holds field; an extra class's are the boxes of the class being added.
    QWidget* boxOf(PostcardField field) const;
    void showPreview();
    void confirm();
    // Adds the extra class the boxes below the list hold, or refuses it with a message.
    void addExtraClass();
    void removeExtraClass();
    void showExtraClasses();

    QSpinBox* m_yearBox;
    QLabel* m_reiwaLabel;
    QLineEdit* m_firstBox;
    QLineEdit* m_secondBox;
    QLineEdit* m_thirdBox;
    std::array<QLineEdit*, 3> m_prizeBoxes; // 1等, 2等, 3等
    std::vector<PostcardExtraClass> m_extras;
    QListWidget* m_extraList;
    QPushButton* m_removeExtraButton;
    QLineEdit* m_extraNameBox;
    QSpinBox* m_extraDigitsBox;
    QLineEdit* m_extraGroupBox;
    QLineEdit* m_extraNumbersBox;
    QLineEdit* m_extraPrizeBox;
    std::unique_ptr<ClaimPeriodBoxes> m_claimBoxes;
    QLineEdit* m_claimFromBox;
    QLineEdit* m_claimToBox;
    QLabel* m_preview;
};

} // namespace kasuberu
