#pragma once
// 宝くじの当せん番号を入力: a ジャンボ-style draw in the terms of its results page: its title, draw
// date, claim period when known, and one row per class (name, prize, form, numbers), with the
// 1等's 前後賞 and 組違い賞 on unless turned off. Shows the prize list it will make before OK, and
// refuses at the box whatever the draw's check finds wrong.

#include "draws/lottery_draw.h"
#include "ui/toolkit/modal_result_dialog.h"

#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace kasuberu {

class ClaimPeriodBoxes;
class LotteryClassRow;
class MadeClassBoxes;

class LotteryEntryDialog : public ModalResultDialog
{
    Q_OBJECT
public:
    explicit LotteryEntryDialog(QWidget* parent = nullptr);
    ~LotteryEntryDialog() override;

    // Shows the dialog emptied, with one class row, and returns the draw typed when OK was
    // pressed with a sound draw, or nothing when cancelled.
    std::optional<LotteryDraw> ask();

private:
    // The draw as the boxes hold it now; fault gets the first wrong box's message (or empty)
    // and faultBox that box.
    LotteryDraw typedDraw(QString& fault, QWidget*& faultBox) const;
    QWidget* boxOf(const LotteryFault& fault) const;
    void addClassRow();
    void removeClassRow(LotteryClassRow* row);
    // Numbers the rows, points the label at the first and puts the rows in the tab order.
    void arrangeRows();
    void showPreview();
    void confirm();

    QLineEdit* m_titleBox;
    QLineEdit* m_drawDateBox;
    std::unique_ptr<ClaimPeriodBoxes> m_claimBoxes;
    QLabel* m_classesLabel;
    QScrollArea* m_classArea;
    QVBoxLayout* m_classLayout;
    std::vector<LotteryClassRow*> m_rows;
    QPushButton* m_addClassButton;
    std::unique_ptr<MadeClassBoxes> m_neighbours;
    std::unique_ptr<MadeClassBoxes> m_otherGroups;
    QPlainTextEdit* m_preview;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
};

} // namespace kasuberu
