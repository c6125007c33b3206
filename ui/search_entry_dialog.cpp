#include "ui/search_entry_dialog.h"

#include "report/slot_number.h"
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
    QLabel* label = AddLabel(parent, "", caption, {16, top + 4, 56, 12});
    return AddBox(parent, name, maxBytes, {80, top, width, 21}, label);
}

} // namespace

TForm3::TForm3(QWidget* parent) : ActivatedDialog(parent)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral(u"検索データ登録"));
    SetFixedDialogFrame(this, 414, 153);

    // Created in tab order: the buttons first, then the boxes top to bottom.
    QPushButton* button1 = AddButton(this, "Button1", QStringLiteral("<"), {312, 10, 41, 25});
    m_button2 = AddButton(this, "Button2", QStringLiteral(">"), {360, 10, 41, 25});
    m_button3 = AddButton(this, "Button3", QStringLiteral(u"ｷｬﾝｾﾙ"), {312, 82, 89, 25});
    QPushButton* button4 = AddButton(this, "Button4", QStringLiteral(u"登録"), {312, 114, 89, 25});
    m_memo1 = AddLabelledBox(this, "Memo1", 5, QStringLiteral(u"登録番号"), 12, 49);
    m_memo2 = AddLabelledBox(this, "Memo2", 250, QStringLiteral(u"名前"), 46, 217);
    m_memo3 = AddLabelledBox(this, "Memo3", 8, QStringLiteral(u"組"), 80, 73);
    m_memo4 = AddLabelledBox(this, "Memo4", 16, QStringLiteral(u"番号"), 114, 129);
    SetTabOrder({button1, m_button2, m_button3, button4, m_memo1, m_memo2, m_memo3, m_memo4});

    connect(button1, &QPushButton::clicked, this, &TForm3::Button1Click);
    connect(m_button2, &QPushButton::clicked, this, &TForm3::Button2Click);
    connect(m_button3, &QPushButton::clicked, this, &TForm3::Button3Click);
    connect(button4, &QPushButton::clicked, this, &TForm3::Button4Click);
    OnEnterKey(m_memo1, [this] { Memo1KeyDown(); });
    OnEnterKey(m_memo2, [this] { m_memo3->setFocus(); });
    OnEnterKey(m_memo3, [this] { m_memo4->setFocus(); });
    OnEnterKey(m_memo4, [this] { m_button2->setFocus(); });

    m_memo1->setText(QStringLiteral("1"));
}

void TForm3::FormActivate()
{
    ShowSlot(m_copy.Open());
    m_button3->setFocus();
}

void TForm3::Button1Click()
{
    if (const std::optional<int> number = StrictToInt(this, m_memo1->text())) {
        ShowSlot(m_copy.StepBack(*number, Boxes()));
    }
}

void TForm3::Button2Click()
{
    if (const std::optional<int> number = StrictToInt(this, m_memo1->text())) {
        ShowSlot(m_copy.StepForward(*number, Boxes()));
    }
}

void TForm3::Button3Click()
{
    reject();
}

void TForm3::Button4Click()
{
    if (const std::optional<int> number = StrictToInt(this, m_memo1->text())) {
        m_copy.Commit(*number, Boxes());
        accept();
    }
}

void TForm3::Memo1KeyDown()
{
    const QString text = m_memo1->text();
    if (!text.isEmpty()) {
        ShowSlot(m_copy.Jump(LeadingNumber(text.toStdString())));
    }
    m_memo2->setFocus();
}

void TForm3::ShowSlot(int slot)
{
    const SearchEntry& entry = m_copy.Slot(slot);
    m_memo1->setText(QString::number(slot + 1));
    m_memo2->SetBytes(entry.name);
    m_memo3->SetBytes(entry.group);
    m_memo4->SetBytes(entry.number);
}

SearchBoxes TForm3::Boxes() const
{
    return {m_memo2->Bytes(), m_memo3->Bytes(), m_memo4->Bytes()};
}

} // namespace kasuberu
