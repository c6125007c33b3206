/*
 * Edits a table of tickets through one set of boxes, with m_copy holding the changes until they
 * are committed. A step passes the displayed record number and the box contents to m_copy, gets
 * back the slot to show, and showSlot() refills the boxes from it. Slots count from 0 and record
 * numbers on screen from 1, so slot 0 is shown as record 1. When StrictToInt() yields no number, a
 * step, a commit or an added run ends before m_copy is touched.
 */
#include "ui/search_entry_dialog.h"

#include "report/slot_number.h"
#include "store/records.h"
#include "ui/ticket_run_dialog.h"
#include "ui/toolkit/cp932_line_edit.h"
#include "ui/toolkit/dialog_controls.h"
#include "ui/toolkit/event_hooks.h"
#include "ui/toolkit/strict_integer.h"

#include <QLabel>
#include <QPushButton>

namespace kasuberu {
namespace {

// A box of the left column with its label.
Cp932LineEdit* AddLabelledBox(QWidget* parent, const char* name, int maxBytes,
                              const QString& caption, int top, int width)
{
    // The 12-pixel label sits 4 pixels below the top of its 21-pixel box to look centred: with top
    // 46 the label spans 50 to 62 and the box 46 to 67.
    QLabel* label = AddLabel(parent, "", caption, {16, top + 4, 56, 12});
    return AddBox(parent, name, maxBytes, {80, top, width, 21}, label);
}

} // namespace

SearchEntryDialog::SearchEntryDialog(QWidget* parent) : ActivatedDialog(parent)
{
    setObjectName(QStringLiteral("searchEntryDialog"));
    setWindowTitle(QStringLiteral(u"検索データ登録"));
    cancelOnEscape();
    SetFixedDialogFrame(this, 414, 185);

    // Created in tab order: the buttons first, then the boxes top to bottom.
    QPushButton* previousButton =
        AddButton(this, "previousButton", QStringLiteral("<"), {312, 10, 41, 25});
    m_nextButton = AddButton(this, "nextButton", QStringLiteral(">"), {360, 10, 41, 25});
    m_cancelButton = AddButton(this, "cancelButton", QStringLiteral(u"ｷｬﾝｾﾙ"), {312, 82, 89, 25});
    QPushButton* commitButton =
        AddButton(this, "commitButton", QStringLiteral(u"登録"), {312, 114, 89, 25});
    m_recordNumberBox =
        AddLabelledBox(this, "recordNumberBox", 5, QStringLiteral(u"登録番号"), 12, 49);
    m_nameBox = AddLabelledBox(this, "nameBox", kNameLimit, QStringLiteral(u"名前"), 46, 217);
    m_groupBox = AddLabelledBox(this, "groupBox", kGroupLimit, QStringLiteral(u"組"), 80, 73);
    m_numberBox =
        AddLabelledBox(this, "numberBox", kNumberLimit, QStringLiteral(u"番号"), 114, 129);
    QPushButton* runButton =
        AddButton(this, "addRunButton", QStringLiteral(u"連番を追加(&R)…"), {80, 148, 129, 25});
    // A push button in a QDialog is auto-default from the start, so Enter could press it as the
    // default button; this one is kept out of that.
    runButton->setAutoDefault(false);
    m_runDialog = new TicketRunDialog(this);
    // The order the dialog has always had, then the button added since.
    SetTabOrder({previousButton, m_nextButton, m_cancelButton, commitButton, m_recordNumberBox,
                 m_nameBox, m_groupBox, m_numberBox, runButton});

    connect(previousButton, &QPushButton::clicked, this, &SearchEntryDialog::showPreviousRecord);
    connect(m_nextButton, &QPushButton::clicked, this, &SearchEntryDialog::showNextRecord);
    connect(m_cancelButton, &QPushButton::clicked, this, &SearchEntryDialog::reject);
    connect(commitButton, &QPushButton::clicked, this, &SearchEntryDialog::commit);
    connect(runButton, &QPushButton::clicked, this, &SearchEntryDialog::addRun);
    OnEnterKey(m_recordNumberBox, [this] { jumpToRecord(); });
    OnEnterKey(m_nameBox, [this] { m_groupBox->setFocus(); });
    OnEnterKey(m_groupBox, [this] { m_numberBox->setFocus(); });
    // Enter leads from name to group to number and then to ">", so tickets can be entered one
    // after another from the keyboard.
    OnEnterKey(m_numberBox, [this] { m_nextButton->setFocus(); });

    m_recordNumberBox->setText(QStringLiteral("1"));
}

void SearchEntryDialog::prepareForOpening()
{
    showSlot(m_copy.Open());
    m_cancelButton->setFocus();
}

void SearchEntryDialog::showPreviousRecord()
{
    if (const std::optional<int> number = StrictToInt(this, m_recordNumberBox->text())) {
        showSlot(m_copy.StepBack(*number, boxes()));
    }
}

void SearchEntryDialog::showNextRecord()
{
    if (const std::optional<int> number = StrictToInt(this, m_recordNumberBox->text())) {
        showSlot(m_copy.StepForward(*number, boxes()));
    }
}

void SearchEntryDialog::commit()
{
    if (const std::optional<int> number = StrictToInt(this, m_recordNumberBox->text())) {
        // The boxes go along with the number, as the record on display may hold edits that no step
        // has handed to m_copy yet.
        m_copy.Commit(*number, boxes());
        accept();
    }
}

// Unlike a step, a jump does not pass the boxes on, so edits to the record on display are
// overwritten on screen by the record jumped to. An empty number box only moves the focus.
void SearchEntryDialog::jumpToRecord()
{
    const QString text = m_recordNumberBox->text();
    if (!text.isEmpty()) {
        showSlot(m_copy.Jump(LeadingNumber(text.toStdString())));
    }
    m_nameBox->setFocus();
}

void SearchEntryDialog::addRun()
{
    const std::optional<int> number = StrictToInt(this, m_recordNumberBox->text());
    if (!number) {
        return;
    }
    // What the boxes hold is kept first, as a step would keep it, so that no edit is lost.
    showSlot(m_copy.Keep(*number, boxes()));
    // The name and group are read after showSlot(), so they are those of the slot just shown, and
    // FreeSlots() is asked after Keep(). Cancelling the run leaves the copy as Keep() left it.
    if (const std::optional<TicketRun> run =
            m_runDialog->ask(m_nameBox->text(), m_groupBox->text(), m_copy.FreeSlots())) {
        showSlot(m_copy.AddRun(*run));
    }
}

void SearchEntryDialog::showSlot(int slot)
{
    const SearchEntry& entry = m_copy.Slot(slot);
    m_recordNumberBox->setText(QString::number(slot + 1));
    m_nameBox->setBytes(entry.name);
    m_groupBox->setBytes(entry.group);
    m_numberBox->setBytes(entry.number);
}

SearchBoxes SearchEntryDialog::boxes() const
{
    return {m_nameBox->bytes(), m_groupBox->bytes(), m_numberBox->bytes()};
}

} // namespace kasuberu
