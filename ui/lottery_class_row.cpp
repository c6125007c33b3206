#include "ui/lottery_class_row.h"

#include "store/records.h"
#include "ui/toolkit/cp932_line_edit.h"
#include "ui/toolkit/dialog_controls.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace kasuberu {
namespace {

// The forms in the order the box lists them; 下Nケタ once per N.
struct FormChoice
{
    LotteryForm form;
    int lastDigits;
};

std::vector<FormChoice> FormChoices()
{
    std::vector<FormChoice> choices{{LotteryForm::GroupAndNumber, 0},
                                    {LotteryForm::GroupLastDigit, 0},
                                    {LotteryForm::EveryGroup, 0}};
    for (int digits = 1; digits <= kLotteryLastDigitsMost; ++digits) {
        choices.push_back({LotteryForm::LastDigits, digits});
    }
    return choices;
}

QString FormCaption(const FormChoice& choice)
{
    switch (choice.form) {
    case LotteryForm::GroupAndNumber:
        return QStringLiteral(u"組と番号");
    case LotteryForm::GroupLastDigit:
        return QStringLiteral(u"組下1ケタと番号");
    case LotteryForm::EveryGroup:
        return QStringLiteral(u"各組共通の番号");
    case LotteryForm::LastDigits:
        break;
    }
    return QStringLiteral(u"下%1ケタ").arg(choice.lastDigits);
}

bool HasGroup(LotteryForm form)
{
    return form == LotteryForm::GroupAndNumber || form == LotteryForm::GroupLastDigit;
}

// One number as typed: "22組146504", "22組146504番" or "146504". Without 組 in a form that wants
// one, the 組 stays empty and the draw's check names it.
LotteryNumber ReadNumber(QString typed, LotteryForm form)
{
    if (typed.endsWith(QStringLiteral(u"番"))) {
        typed.chop(1);
    }
    LotteryNumber number;
    const qsizetype mark = typed.indexOf(QStringLiteral(u"組"));
    if (HasGroup(form) && mark >= 0) {
        number.group = typed.left(mark).toStdString();
        number.number = typed.mid(mark + 1).toStdString();
    } else {
        number.number = typed.toStdString();
    }
    return number;
}

} // namespace

LotteryClassRow::LotteryClassRow(QWidget* parent) : QWidget(parent)
{
    m_nameBox = AddBox(this, "classNameBox", kNameLimit, {0, 2, 110, 24}, nullptr);
    m_prizeBox = new QLineEdit(this);
    m_prizeBox->setObjectName(QStringLiteral("classPrizeBox"));
    m_prizeBox->setMaxLength(20);
    m_prizeBox->setGeometry(114, 2, 80, 24);
    m_formBox = new QComboBox(this);
    m_formBox->setObjectName(QStringLiteral("classFormBox"));
    m_formBox->setGeometry(198, 2, 130, 24);
    for (const FormChoice& choice : FormChoices()) {
        m_formBox->addItem(FormCaption(choice));
    }
    m_numbersBox = new QLineEdit(this);
    m_numbersBox->setObjectName(QStringLiteral("classNumbersBox"));
    m_numbersBox->setMaxLength(1000);
    m_numbersBox->setGeometry(332, 2, 196, 24);
    m_removeButton =
        AddButton(this, "removeClassButton", QStringLiteral(u"削除"), {532, 1, 56, 26});
    m_removeButton->setAutoDefault(false);
    setFixedSize(590, 28);
    setPlace(1);

    for (QLineEdit* box : {m_nameBox, m_prizeBox, m_numbersBox}) {
        connect(box, &QLineEdit::textChanged, this, &LotteryClassRow::changed);
    }
    connect(m_formBox, &QComboBox::currentIndexChanged, this, &LotteryClassRow::changed);
    connect(m_removeButton, &QPushButton::clicked, this, [this] { emit removeRequested(this); });
}

void LotteryClassRow::setPlace(int place)
{
    setObjectName(QStringLiteral("classRow%1").arg(place));
    const QString named = QStringLiteral(u"%1 番目の賞の").arg(place);
    m_nameBox->setAccessibleName(named + QStringLiteral(u"名前"));
    m_prizeBox->setAccessibleName(named + QStringLiteral(u"賞金"));
    m_formBox->setAccessibleName(named + QStringLiteral(u"形"));
    m_numbersBox->setAccessibleName(named + QStringLiteral(u"番号"));
    m_removeButton->setAccessibleName(named + QStringLiteral(u"削除"));
}

LotteryClass LotteryClassRow::lotteryClass() const
{
    const FormChoice choice = FormChoices().at(static_cast<std::size_t>(m_formBox->currentIndex()));
    LotteryClass cls;
    cls.name = m_nameBox->text().trimmed().toStdString();
    cls.prize = m_prizeBox->text().trimmed().toStdString();
    cls.form = choice.form;
    cls.lastDigits = choice.lastDigits;
    for (const QString& typed : m_numbersBox->text().split(
             QRegularExpression(QStringLiteral(u"[\\s,、，　]+")), Qt::SkipEmptyParts)) {
        cls.numbers.push_back(ReadNumber(typed, choice.form));
    }
    return cls;
}

QWidget* LotteryClassRow::boxOf(LotteryField field) const
{
    switch (field) {
    case LotteryField::ClassName:
        return m_nameBox;
    case LotteryField::ClassPrize:
        return m_prizeBox;
    case LotteryField::ClassDigits:
        return m_formBox;
    default:
        return m_numbersBox;
    }
}

QList<QWidget*> LotteryClassRow::boxes() const
{
    return {m_nameBox, m_prizeBox, m_formBox, m_numbersBox, m_removeButton};
}

} // namespace kasuberu
