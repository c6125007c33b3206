#pragma once
// The title and claim period of one of the user's own draws: asked when numbers typed in the
// winning-number dialog are added to the list of draws, and when the user changes a draw of
// theirs in 当選番号を選ぶ. A title that is empty or holds control characters, or a period that
// is not two days of the calendar in order, is refused at the box.

#include "draws/draw_catalogue.h"
#include "ui/toolkit/modal_result_dialog.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QPushButton;

namespace kasuberu {

class ClaimPeriodBoxes;
class ClassPrizeTable;
class Cp932LineEdit;

class DrawDetailsDialog : public ModalResultDialog
{
    Q_OBJECT
public:
    explicit DrawDetailsDialog(QWidget* parent = nullptr);
    ~DrawDetailsDialog() override;

    // Shows title and claim (UTF-8) under caption; true with what the user typed on OK. With
    // prizes, also asks the prize of each class it names (UTF-8), which it holds on OK.
    bool edit(const QString& caption, std::string& title, std::optional<ClaimPeriod>& claim,
              std::vector<ClassPrize>* prizes = nullptr);

private:
    void confirm();

    Cp932LineEdit* m_titleBox;
    QLabel* m_prizesLabel;
    ClassPrizeTable* m_prizeTable;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
    std::vector<ClassPrize> m_prizes;
    std::unique_ptr<ClaimPeriodBoxes> m_claimBoxes;
};

} // namespace kasuberu
