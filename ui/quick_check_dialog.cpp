#include "ui/quick_check_dialog.h"

#include "report/messages.h"
#include "report/quick_check.h"
#include "ui/toolkit/cp932_line_edit.h"
#include "ui/toolkit/cp932_text.h"
#include "ui/toolkit/dialog_controls.h"
#include "ui/toolkit/event_hooks.h"
#include "ui/toolkit/message_box.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace kasuberu {
namespace {

constexpr int kSixDigits = 6;
constexpr int kLongNumber = 16;

} // namespace

TForm5::TForm5(QWidget* parent) : ActivatedDialog(parent)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral(u"簡易チェック"));
    SetFixedDialogFrame(this, 281, 129);

    QLabel* label1 = AddLabel(this, "Label1", QStringLiteral(u"組"), {16, 18, 12, 12});
    m_memo1 = AddBox(this, "Memo1", 8, {56, 16, 97, 17}, label1);
    QLabel* label2 = AddLabel(this, "Label2", QStringLiteral(u"番号"), {16, 50, 24, 12});
    m_memo2 = AddBox(this, "Memo2", kLongNumber, {56, 48, 97, 17}, label2);
    QLabel* label3 = AddLabel(this, "Label3", QStringLiteral(u"結果"), {16, 83, 24, 12});
    m_memo3 = AddBox(this, "Memo3", 0, {56, 80, 209, 17}, label3);
    m_memo3->setReadOnly(true);
    m_button1 = AddButton(this, "Button1", QStringLiteral(u"実行"), {184, 16, 81, 25});
    QPushButton* button2 = AddButton(this, "Button2", QStringLiteral(u"終了"), {184, 48, 81, 25});
    m_checkBox1 = new QCheckBox(QStringLiteral(u"番号６桁自動実行"), this);
    m_checkBox1->setObjectName(QStringLiteral("CheckBox1"));
    m_checkBox1->setGeometry(152, 104, 113, 17);

    connect(m_button1, &QPushButton::clicked, this, &TForm5::Button1Click);
    connect(button2, &QPushButton::clicked, this, &TForm5::Button2Click);
    connect(m_memo2, &QLineEdit::textChanged, this, &TForm5::Memo2Change);
    connect(m_checkBox1, &QCheckBox::toggled, this, &TForm5::CheckBox1Click);
    OnEnterKey(m_memo1, [this] { Memo1KeyDown(); });
    OnEnterKey(m_memo2, [this] { Memo2KeyDown(); });
    OnEnterKey(m_checkBox1, [this] { CheckBox1KeyDown(); });

    m_memo1->clear();
    m_memo2->clear();
    m_memo3->clear();
    m_checkBox1->setChecked(true);
}

void TForm5::FormActivate()
{
    m_memo1->setText(QStringLiteral("*"));
    m_memo2->clear();
    m_memo3->clear();
    m_memo2->SetMaxBytes(NumberLimit());
    m_memo2->setFocus();
}

void TForm5::Button1Click()
{
    QuickCheckResult result;
    if (RunQuickCheck(m_memo1->Bytes(), m_memo2->Bytes(), result) != 0) {
        MessageBox::Warn(this, FromCp932(kEnterWinningNumbers));
        return;
    }
    // A hit shows on red; otherwise the box goes back to the usual window colour.
    QPalette palette = m_memo3->palette();
    palette.setColor(QPalette::Base, result.hit
                                         ? QColor(255, 0, 0)
                                         : QApplication::palette(m_memo3).color(QPalette::Base));
    m_memo3->setPalette(palette);
    m_memo3->setText(FromCp932(result.line));
    m_memo2->clear();
    m_memo2->setFocus();
}

void TForm5::Button2Click()
{
    accept();
}

void TForm5::Memo1KeyDown()
{
    m_memo2->setFocus();
}

void TForm5::Memo2KeyDown()
{
    if (m_checkBox1->isChecked()) {
        Button1Click();
    } else {
        m_button1->setFocus();
    }
}

void TForm5::Memo2Change()
{
    if (m_checkBox1->isChecked() && m_memo2->Bytes().size() == kSixDigits) {
        Button1Click();
    }
}

void TForm5::CheckBox1Click()
{
    m_memo2->SetMaxBytes(NumberLimit());
    m_memo2->clear();
}

int TForm5::NumberLimit() const
{
    return m_checkBox1->isChecked() ? kSixDigits : kLongNumber;
}

void TForm5::CheckBox1KeyDown()
{
    m_checkBox1->toggle();
}

} // namespace kasuberu
