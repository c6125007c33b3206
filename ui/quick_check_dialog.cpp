/*
 * Takes a typed group and number, hands their bytes to RunQuickCheck() and shows the line it fills
 * in, on red for a hit. The button, Enter in the number box and the sixth byte typed there all
 * lead to runQuickCheck(), the last two only while the check box is on. The check box also sets
 * the number box's limit, so numberLimit() is read again at an opening and at a toggle. A finished
 * check empties the number box and returns the focus to it, ready for the next number.
 */
#include "ui/quick_check_dialog.h"

#include "report/messages.h"
#include "report/quick_check.h"
#include "store/records.h"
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

} // namespace

QuickCheckDialog::QuickCheckDialog(QWidget* parent) : ActivatedDialog(parent)
{
    setObjectName(QStringLiteral("quickCheckDialog"));
    setWindowTitle(QStringLiteral(u"簡易チェック"));
    cancelOnEscape();
    SetFixedDialogFrame(this, 281, 129);

    QLabel* groupLabel = AddLabel(this, "groupLabel", QStringLiteral(u"組"), {16, 18, 12, 12});
    m_groupBox = AddBox(this, "groupBox", kGroupLimit, {56, 16, 97, 17}, groupLabel);
    QLabel* numberLabel = AddLabel(this, "numberLabel", QStringLiteral(u"番号"), {16, 50, 24, 12});
    m_numberBox = AddBox(this, "numberBox", kNumberLimit, {56, 48, 97, 17}, numberLabel);
    QLabel* resultLabel = AddLabel(this, "resultLabel", QStringLiteral(u"結果"), {16, 83, 24, 12});
    m_resultBox = AddBox(this, "resultBox", 0, {56, 80, 209, 17}, resultLabel);
    m_resultBox->setReadOnly(true);
    m_checkButton = AddButton(this, "checkButton", QStringLiteral(u"実行"), {184, 16, 81, 25});
    QPushButton* closeButton =
        AddButton(this, "closeButton", QStringLiteral(u"終了"), {184, 48, 81, 25});
    m_autoCheckBox = new QCheckBox(QStringLiteral(u"番号６桁自動実行"), this);
    m_autoCheckBox->setObjectName(QStringLiteral("autoCheckBox"));
    m_autoCheckBox->setGeometry(152, 104, 113, 17);

    connect(m_checkButton, &QPushButton::clicked, this, &QuickCheckDialog::runQuickCheck);
    connect(closeButton, &QPushButton::clicked, this, &QuickCheckDialog::accept);
    connect(m_numberBox, &QLineEdit::textChanged, this, &QuickCheckDialog::checkOnSixDigits);
    connect(m_autoCheckBox, &QCheckBox::toggled, this, &QuickCheckDialog::applyNumberLimit);
    OnEnterKey(m_groupBox, [this] { m_numberBox->setFocus(); });
    OnEnterKey(m_numberBox, [this] { confirmNumber(); });
    OnEnterKey(m_autoCheckBox, [this] { m_autoCheckBox->toggle(); });

    m_groupBox->clear();
    m_numberBox->clear();
    m_resultBox->clear();
    // A new check box starts unchecked, so this emits toggled and applyNumberLimit() changes the
    // limit from kNumberLimit to six bytes; it has to come after the connections.
    m_autoCheckBox->setChecked(true);
}

void QuickCheckDialog::prepareForOpening()
{
    m_groupBox->setText(QStringLiteral("*"));
    m_numberBox->clear();
    m_resultBox->clear();
    m_numberBox->setMaxBytes(numberLimit());
    m_numberBox->setFocus();
}

void QuickCheckDialog::runQuickCheck()
{
    QuickCheckResult result;
    // A refused entry leaves the typed number, the last result and its colour as they were, so the
    // user can correct what is there.
    if (RunQuickCheck(m_groupBox->bytes(), m_numberBox->bytes(), result) != 0) {
        MessageBox::Warn(this, FromCp932(kEnterWinningNumbers));
        return;
    }
    // A hit shows on red; otherwise the box goes back to the usual window colour.
    QPalette palette = m_resultBox->palette();
    // The usual colour is taken from the application's palette, since the box's own may still hold
    // the red of an earlier hit.
    palette.setColor(QPalette::Base,
                     result.hit ? QColor(255, 0, 0)
                                : QApplication::palette(m_resultBox).color(QPalette::Base));
    m_resultBox->setPalette(palette);
    m_resultBox->setText(FromCp932(result.line));
    // Emptying the box fires textChanged again, but zero bytes are not six, so checkOnSixDigits()
    // does not start a second check.
    m_numberBox->clear();
    m_numberBox->setFocus();
}

void QuickCheckDialog::confirmNumber()
{
    if (m_autoCheckBox->isChecked()) {
        runQuickCheck();
    } else {
        m_checkButton->setFocus();
    }
}

void QuickCheckDialog::checkOnSixDigits()
{
    if (m_autoCheckBox->isChecked() && m_numberBox->bytes().size() == kSixDigits) {
        runQuickCheck();
    }
}

void QuickCheckDialog::applyNumberLimit()
{
    m_numberBox->setMaxBytes(numberLimit());
    m_numberBox->clear();
}

int QuickCheckDialog::numberLimit() const
{
    return m_autoCheckBox->isChecked() ? kSixDigits : kNumberLimit;
}

} // namespace kasuberu
