/*
 * Asks for the title, the claim period and, on request, the class prizes of a draw, and lets OK
 * close the dialog only when they pass the checks. edit arranges and fills the dialog for one call
 * and runs it modally. confirm handles OK: it checks the inputs from top to bottom, warns at the
 * first fault and leaves the dialog open with the focus there. After exec, edit reads the title
 * and period from the boxes again, while the prizes come through m_prizes, which confirm fills.
 */
#include "ui/draw_details_dialog.h"

#include "draws/claim_period_fault.h"
#include "draws/user_draws.h"
#include "ui/claim_period_boxes.h"
#include "ui/class_prize_table.h"
#include "ui/toolkit/cp932_line_edit.h"
#include "ui/toolkit/dialog_controls.h"
#include "ui/toolkit/message_box.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kasuberu {
namespace {

// A title fits a status bar line and the printed heading.
constexpr int kTitleBytes = 100;

} // namespace

DrawDetailsDialog::DrawDetailsDialog(QWidget* parent) : ModalResultDialog(parent)
{
    setObjectName(QStringLiteral("drawDetailsDialog"));
    cancelOnEscape();
    SetFixedDialogFrame(this, 380, 110);
    QLabel* titleLabel = AddLabel(this, "titleLabel", QStringLiteral(u"表題(&T)"), {8, 12, 90, 20});
    m_titleBox = AddBox(this, "titleBox", kTitleBytes, {100, 10, 272, 24}, titleLabel);
    QLabel* claimLabel =
        AddLabel(this, "claimLabel", QStringLiteral(u"引換期間(&P)"), {8, 44, 90, 20});
    m_claimBoxes = std::make_unique<ClaimPeriodBoxes>(this, claimLabel, 100, 42);
    m_prizesLabel =
        AddLabel(this, "prizesLabel", QStringLiteral(u"賞金・賞品（任意）(&Q)"), {8, 76, 364, 20});
    m_prizeTable = new ClassPrizeTable(this);
    m_prizeTable->setGeometry(8, 96, 364, 140);
    m_prizesLabel->setBuddy(m_prizeTable);
    m_okButton = AddButton(this, "okButton", QStringLiteral("OK"), {204, 78, 81, 25});
    m_cancelButton =
        AddButton(this, "cancelButton", QStringLiteral(u"キャンセル"), {291, 78, 81, 25});
    m_okButton->setDefault(true);
    SetTabOrder({m_titleBox, m_claimBoxes->from(), m_claimBoxes->to(), m_prizeTable, m_okButton,
                 m_cancelButton});
    connect(m_okButton, &QPushButton::clicked, this, &DrawDetailsDialog::confirm);
    connect(m_cancelButton, &QPushButton::clicked, this, &DrawDetailsDialog::reject);
}

// Defined here, where ClaimPeriodBoxes is a complete type: the unique_ptr needs that to delete it,
// and the header only declares the class.
DrawDetailsDialog::~DrawDetailsDialog() = default;

bool DrawDetailsDialog::edit(const QString& caption, std::string& title,
                             std::optional<ClaimPeriod>& claim, std::vector<ClassPrize>* prizes)
{
    setWindowTitle(caption);
    // The prizes' table below the period, and the buttons below it, only when asked.
    const int buttonsTop = prizes != nullptr ? 244 : 78;
    // Without prizes this gives 78 + 32 = 110, the height set in the constructor. With them it is
    // 244 + 32 = 276: the table ends at 96 + 140 = 236, which leaves 8 pixels above the buttons.
    setFixedSize(380, buttonsTop + 32);
    m_okButton->move(204, buttonsTop);
    m_cancelButton->move(291, buttonsTop);
    m_prizesLabel->setVisible(prizes != nullptr);
    m_prizeTable->setVisible(prizes != nullptr);
    std::vector<std::string> names;
    if (prizes != nullptr) {
        // Only the class names are taken. Prizes already in the vector are not shown, and OK
        // replaces them with what was typed.
        for (const ClassPrize& prize : *prizes) {
            names.push_back(prize.className);
        }
    }
    // Called without prizes too: the empty list then removes the rows of an earlier call.
    m_prizeTable->setClasses(names);
    m_titleBox->setText(QString::fromStdString(title));
    m_claimBoxes->set(claim);
    m_titleBox->setFocus();
    m_titleBox->selectAll();
    if (exec() != ResultOk) {
        // Nothing has been written to title, claim or prizes yet, so cancelling leaves the
        // caller's values as they were.
        return false;
    }
    title = m_titleBox->text().trimmed().toStdString();
    QString fault;
    // confirm accepted these same boxes before the dialog closed, so the result and the fault text
    // are not looked at.
    m_claimBoxes->read(claim, fault);
    if (prizes != nullptr) {
        *prizes = m_prizes;
    }
    return true;
}

void DrawDetailsDialog::confirm()
{
    const std::string fault = DrawTitleFault(m_titleBox->text().trimmed().toStdString());
    if (!fault.empty()) {
        MessageBox::Warn(this, QString::fromStdString(fault));
        m_titleBox->setFocus();
        return;
    }
    std::optional<ClaimPeriod> claim;
    QString claimFault;
    if (!m_claimBoxes->read(claim, claimFault)) {
        MessageBox::Warn(this, claimFault);
        m_claimBoxes->faultBox()->setFocus();
        return;
    }
    // An unknown period has no order to check. The focus goes to the end date below because both
    // dates are valid by now and only their order is wrong.
    const std::string orderFault = claim ? ClaimPeriodFault(*claim) : std::string();
    if (!orderFault.empty()) {
        MessageBox::Warn(this, QString::fromStdString(orderFault));
        m_claimBoxes->to()->setFocus();
        return;
    }
    std::string prizeFault;
    // edit shows the table only when prizes are asked for, so its visibility tells confirm whether
    // to read it. When it is hidden, m_prizes keeps its earlier content, which edit does not hand
    // out.
    if (m_prizeTable->isVisibleTo(this) && !m_prizeTable->read(m_prizes, prizeFault)) {
        MessageBox::Warn(this, QString::fromStdString(prizeFault));
        m_prizeTable->setFocus();
        return;
    }
    accept();
}

} // namespace kasuberu
