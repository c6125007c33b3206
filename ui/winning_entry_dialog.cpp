#include "ui/winning_entry_dialog.h"

#include "report/slot_number.h"
#include "ui/toolkit/cp932_line_edit.h"
#include "ui/toolkit/cp932_table_model.h"
#include "ui/toolkit/dialog_controls.h"
#include "ui/toolkit/event_hooks.h"
#include "ui/toolkit/message_box.h"
#include "ui/toolkit/report_list.h"
#include "ui/toolkit/strict_integer.h"

#include <QLabel>
#include <QPushButton>
#include <QTreeView>

namespace kasuberu {

TForm4::TForm4(QWidget* parent) : ActivatedDialog(parent)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral(u"当たり番号登録"));
    SetFixedDialogFrame(this, 377, 209);

    // Created in tab order: the pair list, the buttons, then the boxes.
    m_listView1 = new QTreeView(this);
    m_listView1->setObjectName(QStringLiteral("ListView1"));
    m_listView1->setGeometry(16, 88, 241, 105);
    m_pairModel =
        SetUpReportList(m_listView1, {{QStringLiteral(u"組"), 50}, {QStringLiteral(u"番号"), 104}},
                        QStringLiteral(u"組番号一覧"));
    QPushButton* button1 = AddButton(this, "Button1", QStringLiteral("<"), {272, 26, 41, 25});
    QPushButton* button2 = AddButton(this, "Button2", QStringLiteral(">"), {320, 26, 41, 25});
    m_button3 = AddButton(this, "Button3", QStringLiteral(u"組番号登録"), {272, 57, 89, 25});
    m_button4 = AddButton(this, "Button4", QStringLiteral(u"ｷｬﾝｾﾙ"), {272, 136, 89, 25});
    QPushButton* button5 = AddButton(this, "Button5", QStringLiteral(u"登録"), {272, 168, 89, 25});
    QLabel* nameLabel = AddLabel(this, "Label1", QStringLiteral(u"種別名称"), {16, 10, 60, 12});
    m_memo1 = AddBox(this, "Memo1", 2, {16, 26, 25, 21}, nullptr);
    m_memo1->setAccessibleName(QStringLiteral(u"種別番号"));
    m_memo2 = AddBox(this, "Memo2", 250, {48, 26, 209, 21}, nameLabel);
    QLabel* groupLabel = AddLabel(this, "Label2", QStringLiteral(u"組"), {16, 61, 16, 12});
    m_memo3 = AddBox(this, "Memo3", 8, {36, 57, 73, 21}, groupLabel);
    QLabel* numberLabel = AddLabel(this, "Label3", QStringLiteral(u"番号"), {120, 61, 28, 12});
    m_memo4 = AddBox(this, "Memo4", 16, {152, 57, 105, 21}, numberLabel);
    SetTabOrder({m_listView1, button1, button2, m_button3, m_button4, button5, m_memo1, m_memo2,
                 m_memo3, m_memo4});

    connect(button1, &QPushButton::clicked, this, &TForm4::Button1Click);
    connect(button2, &QPushButton::clicked, this, &TForm4::Button2Click);
    connect(m_button3, &QPushButton::clicked, this, &TForm4::Button3Click);
    connect(m_button4, &QPushButton::clicked, this, &TForm4::Button4Click);
    connect(button5, &QPushButton::clicked, this, &TForm4::Button5Click);
    OnDoubleClick(m_listView1, [this] { ListView1DblClick(); });
    OnEnterKey(m_listView1, [this] { ListView1KeyDown(); });
    OnEnterKey(m_memo1, [this] { Memo1KeyDown(); });
    OnEnterKey(m_memo2, [this] { m_memo3->setFocus(); });
    OnEnterKey(m_memo3, [this] { m_memo4->setFocus(); });
    OnEnterKey(m_memo4, [this] { m_button3->setFocus(); });

    m_memo1->setText(QStringLiteral("1"));
}

void TForm4::FormActivate()
{
    ShowSlot(m_copy.Open());
    m_button4->setFocus();
}

void TForm4::Button1Click()
{
    if (const std::optional<int> number = StrictToInt(this, m_memo1->text())) {
        ShowSlot(m_copy.StepBack(*number, m_memo2->Bytes()));
    }
}

void TForm4::Button2Click()
{
    if (const std::optional<int> number = StrictToInt(this, m_memo1->text())) {
        ShowSlot(m_copy.StepForward(*number, m_memo2->Bytes()));
    }
}

void TForm4::Button3Click()
{
    const std::optional<int> number = StrictToInt(this, m_memo1->text());
    if (!number) {
        return;
    }
    switch (m_copy.AddPair(*number, m_memo3->Bytes(), m_memo4->Bytes())) {
    case PairAddResult::Added:
        ShowPairs(m_copy.Shown());
        break;
    case PairAddResult::Full:
        MessageBox::Warn(this, QStringLiteral(u"これ以上、組番号登録はできません"));
        break;
    case PairAddResult::NotAdded:
        break;
    }
    m_memo3->clear();
    m_memo4->clear();
}

void TForm4::Button4Click()
{
    reject();
}

void TForm4::Button5Click()
{
    if (const std::optional<int> number = StrictToInt(this, m_memo1->text())) {
        m_copy.Commit(*number, m_memo2->Bytes());
        accept();
    }
}

bool TForm4::ListView1DblClick()
{
    const std::optional<int> number = StrictToInt(this, m_memo1->text());
    if (!number) {
        return false;
    }
    if (const std::optional<TakenPair> taken = m_copy.TakeBack(*number, SelectedRow())) {
        m_memo3->SetBytes(taken->group);
        m_memo4->SetBytes(taken->number);
        ShowPairs(m_copy.Shown());
    }
    return true;
}

void TForm4::ListView1KeyDown()
{
    if (ListView1DblClick()) {
        m_memo3->setFocus();
    }
}

void TForm4::Memo1KeyDown()
{
    const QString text = m_memo1->text();
    if (!text.isEmpty()) {
        ShowSlot(m_copy.Jump(LeadingNumber(text.toStdString())));
    }
    m_memo2->setFocus();
}

void TForm4::ShowSlot(int slot)
{
    m_memo1->setText(QString::number(slot + 1));
    m_memo2->SetBytes(m_copy.Slot(slot).name);
    m_memo3->clear();
    m_memo4->clear();
    ShowPairs(slot);
}

void TForm4::ShowPairs(int slot)
{
    const PrizeClass& cls = m_copy.Slot(slot);
    std::vector<std::string> cells;
    cells.reserve(static_cast<std::size_t>(cls.pairCount) * 2);
    for (int k = 0; k < cls.pairCount; ++k) {
        cells.emplace_back(cls.groupPatterns[k]);
        cells.emplace_back(cls.numberPatterns[k]);
    }
    m_pairModel->SetRows(std::move(cells));
}

int TForm4::SelectedRow() const
{
    const QModelIndexList rows = m_listView1->selectionModel()->selectedRows();
    return rows.size() == 1 ? rows.front().row() : -1;
}

} // namespace kasuberu
