/*
 * Asks for a name, a group, a first number and a count, and turns them into a TicketRun. ask()
 * fills the boxes, stores the number of free slots and runs the dialog; OK leads to confirm(),
 * which lets MakeTicketRun() judge the input against that number. A fault keeps the dialog open at
 * the wrong box, while a sound run goes into m_run before the dialog closes, for ask() to hand to
 * the caller.
 */
#include "ui/ticket_run_dialog.h"

#include "store/records.h"
#include "ui/toolkit/cp932_line_edit.h"
#include "ui/toolkit/dialog_controls.h"
#include "ui/toolkit/message_box.h"

#include <QLabel>
#include <QPushButton>

#include <utility>
#include <variant>

namespace kasuberu {
namespace {

// Room for any count of the table and a few characters more, which the check then refuses.
constexpr int kCountBytes = 8;

} // namespace

TicketRunDialog::TicketRunDialog(QWidget* parent) : ModalResultDialog(parent)
{
    setObjectName(QStringLiteral("ticketRunDialog"));
    setWindowTitle(QStringLiteral(u"連番を追加"));
    cancelOnEscape();
    SetFixedDialogFrame(this, 330, 174);
    QLabel* nameLabel = AddLabel(this, "nameLabel", QStringLiteral(u"名前(&N)"), {8, 12, 96, 20});
    m_nameBox = AddBox(this, "runNameBox", kNameLimit, {106, 10, 216, 24}, nameLabel);
    QLabel* groupLabel = AddLabel(this, "groupLabel", QStringLiteral(u"組(&G)"), {8, 42, 96, 20});
    m_groupBox = AddBox(this, "runGroupBox", kGroupLimit, {106, 40, 73, 24}, groupLabel);
    QLabel* firstLabel =
        AddLabel(this, "firstLabel", QStringLiteral(u"最初の番号(&B)"), {8, 72, 96, 20});
    m_firstBox = AddBox(this, "firstBox", kNumberLimit, {106, 70, 129, 24}, firstLabel);
    QLabel* countLabel =
        AddLabel(this, "countLabel", QStringLiteral(u"枚数(&C)"), {8, 102, 96, 20});
    m_countBox = AddBox(this, "runCountBox", kCountBytes, {106, 100, 73, 24}, countLabel);
    m_freeLabel = AddLabel(this, "freeSlotsLabel", QString(), {186, 102, 136, 20});
    QPushButton* okButton =
        AddButton(this, "runOkButton", QStringLiteral("OK"), {154, 140, 81, 25});
    QPushButton* cancelButton =
        AddButton(this, "runCancelButton", QStringLiteral(u"キャンセル"), {241, 140, 81, 25});
    // As the default button, OK is also what Enter in a box presses, so confirm() can run while
    // some boxes are still empty.
    okButton->setDefault(true);
    SetTabOrder({m_nameBox, m_groupBox, m_firstBox, m_countBox, okButton, cancelButton});
    connect(okButton, &QPushButton::clicked, this, &TicketRunDialog::confirm);
    connect(cancelButton, &QPushButton::clicked, this, &TicketRunDialog::reject);
}

std::optional<TicketRun> TicketRunDialog::ask(const QString& name, const QString& group,
                                              int freeSlots)
{
    m_freeSlots = freeSlots;
    m_run.reset();
    m_nameBox->setText(name);
    m_groupBox->setText(group);
    m_firstBox->clear();
    m_countBox->setText(QString::number(kDefaultRunCount));
    m_freeLabel->setText(QStringLiteral(u"（空き %1枚）").arg(freeSlots));
    // The name and 組 usually come along from the record on display; the number never does.
    (name.isEmpty() ? m_nameBox : group.isEmpty() ? m_groupBox : m_firstBox)->setFocus();
    if (exec() != ResultOk) {
        return std::nullopt;
    }
    // Moves the run out and leaves m_run empty, so the dialog keeps nothing of it between
    // openings.
    return std::exchange(m_run, std::nullopt);
}

void TicketRunDialog::confirm()
{
    const TicketRunRequest request{
        m_nameBox->text().toStdString(), m_groupBox->text().toStdString(),
        m_firstBox->text().toStdString(), m_countBox->text().toStdString()};
    std::variant<TicketRun, TicketRunFault> made = MakeTicketRun(request, m_freeSlots);
    // get_if gives null when the variant holds a run, so the std::get<TicketRun> after this block
    // cannot throw.
    if (const auto* fault = std::get_if<TicketRunFault>(&made)) {
        MessageBox::Warn(this, QString::fromStdString(fault->message));
        QLineEdit* box = boxOf(fault->field);
        box->setFocus();
        // With the text selected, the next key typed replaces the refused entry.
        box->selectAll();
        return;
    }
    // Set before accept(), since ask() reads m_run once exec() has returned.
    m_run = std::move(std::get<TicketRun>(made));
    accept();
}

QLineEdit* TicketRunDialog::boxOf(TicketRunField field) const
{
    switch (field) {
    case TicketRunField::Name:
        return m_nameBox;
    case TicketRunField::Group:
        return m_groupBox;
    case TicketRunField::First:
        return m_firstBox;
    case TicketRunField::Count:
        // Count leaves the switch for the return below it, so the function ends with a box on
        // every path.
        break;
    }
    return m_countBox;
}

} // namespace kasuberu
