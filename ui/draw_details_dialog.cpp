#include "ui/draw_details_dialog.h"

#include "draws/claim_period_fault.h"
#include "draws/user_draws.h"
#include "ui/claim_period_boxes.h"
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
    QPushButton* okButton = AddButton(this, "okButton", QStringLiteral("OK"), {204, 78, 81, 25});
    QPushButton* cancelButton =
        AddButton(this, "cancelButton", QStringLiteral(u"キャンセル"), {291, 78, 81, 25});
    okButton->setDefault(true);
    SetTabOrder({m_titleBox, m_claimBoxes->from(), m_claimBoxes->to(), okButton, cancelButton});
    connect(okButton, &QPushButton::clicked, this, &DrawDetailsDialog::confirm);
    connect(cancelButton, &QPushButton::clicked, this, &DrawDetailsDialog::reject);
}

DrawDetailsDialog::~DrawDetailsDialog() = default;

bool DrawDetailsDialog::edit(const QString& caption, std::string& title,
                             std::optional<ClaimPeriod>& claim)
{
    setWindowTitle(caption);
    m_titleBox->setText(QString::fromStdString(title));
    m_claimBoxes->set(claim);
    m_titleBox->setFocus();
    m_titleBox->selectAll();
    if (exec() != ResultOk) {
        return false;
    }
    title = m_titleBox->text().trimmed().toStdString();
    QString fault;
    m_claimBoxes->read(claim, fault);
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
    const std::string orderFault = claim ? ClaimPeriodFault(*claim) : std::string();
    if (!orderFault.empty()) {
        MessageBox::Warn(this, QString::fromStdString(orderFault));
        m_claimBoxes->to()->setFocus();
        return;
    }
    accept();
}

} // namespace kasuberu
