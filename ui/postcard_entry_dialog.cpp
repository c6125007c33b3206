#include "ui/postcard_entry_dialog.h"

#include "draws/draw_prizes.h"
#include "report/cp932_codec.h"
#include "store/records.h"
#include "ui/claim_period_boxes.h"
#include "ui/prize_list_preview.h"
#include "ui/toolkit/cp932_line_edit.h"
#include "ui/toolkit/dialog_controls.h"
#include "ui/toolkit/message_box.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>

#include <algorithm>
#include <utility>

namespace kasuberu {
namespace {

QLineEdit* AddDigitsBox(QWidget* parent, const char* name, int maxLength, const QRect& geometry,
                        QLabel* label)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setMaxLength(maxLength);
    box->setGeometry(geometry);
    label->setBuddy(box);
    return box;
}

// A box for a class's prize in kind, at the right of its class's boxes.
QLineEdit* AddPrizeBox(QWidget* parent, const char* name, int y, const QString& accessibleName)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setMaxLength(static_cast<int>(kMostPrizeKindBytes));
    box->setGeometry(468, y, 124, 24);
    box->setAccessibleName(accessibleName);
    return box;
}

// The numbers of a box: separated by spaces or commas, as people write them.
std::vector<std::string> NumbersOf(const QLineEdit* box)
{
    std::vector<std::string> numbers;
    for (const QString& number : box->text().split(
             QRegularExpression(QStringLiteral(u"[\\s,、，　]+")), Qt::SkipEmptyParts)) {
        numbers.push_back(number.toStdString());
    }
    return numbers;
}

} // namespace

PostcardEntryDialog::PostcardEntryDialog(QWidget* parent) : ModalResultDialog(parent)
{
    setObjectName(QStringLiteral("postcardEntryDialog"));
    setWindowTitle(QStringLiteral(u"お年玉の当選番号を入力"));
    cancelOnEscape();
    SetFixedDialogFrame(this, 600, 490);

    QLabel* yearLabel = AddLabel(this, "yearLabel", QStringLiteral(u"年(&Y)"), {8, 12, 110, 20});
    m_yearBox = new QSpinBox(this);
    m_yearBox->setObjectName(QStringLiteral("yearBox"));
    m_yearBox->setRange(kPostcardFirstYear, 2099);
    m_yearBox->setGeometry(120, 10, 80, 24);
    yearLabel->setBuddy(m_yearBox);
    m_reiwaLabel = AddLabel(this, "reiwaLabel", QString(), {208, 12, 120, 20});

    QLabel* firstLabel =
        AddLabel(this, "firstLabel", QStringLiteral(u"1等（%1けた）(&1)").arg(kPostcardFirstDigits),
                 {8, 44, 110, 20});
    m_firstBox =
        AddDigitsBox(this, "firstBox", kPostcardFirstDigits, {120, 42, 90, 24}, firstLabel);
    QLabel* secondLabel = AddLabel(
        this, "secondLabel", QStringLiteral(u"2等（下%1けた）(&2)").arg(kPostcardSecondDigits),
        {8, 76, 110, 20});
    m_secondBox =
        AddDigitsBox(this, "secondBox", kPostcardSecondDigits, {120, 74, 90, 24}, secondLabel);
    QLabel* thirdLabel = AddLabel(this, "thirdLabel",
                                  QStringLiteral(u"3等（下%1けた）(&3)").arg(kPostcardThirdDigits),
                                  {8, 108, 110, 20});
    m_thirdBox = AddDigitsBox(this, "thirdBox", 20, {120, 106, 140, 24}, thirdLabel);
    AddLabel(this, "thirdHint", QStringLiteral(u"2つか3つ、空白で区切る"), {268, 108, 150, 20});

    // Prizes in kind, beside their classes; the column's label names them for the keyboard.
    QLabel* prizesLabel =
        AddLabel(this, "prizesLabel", QStringLiteral(u"賞品（任意）(&Q)"), {468, 12, 124, 20});
    const std::array<const char*, 3> prizeBoxNames{"firstPrizeBox", "secondPrizeBox",
                                                   "thirdPrizeBox"};
    for (std::size_t i = 0; i < m_prizeBoxes.size(); ++i) {
        m_prizeBoxes[i] = AddPrizeBox(this, prizeBoxNames[i], 42 + 32 * static_cast<int>(i),
                                      QStringLiteral(u"%1等の賞品").arg(i + 1));
    }
    prizesLabel->setBuddy(m_prizeBoxes[0]);
    QLabel* claimLabel =
        AddLabel(this, "claimLabel", QStringLiteral(u"引換期間(&P)"), {8, 140, 110, 20});
    m_claimBoxes = std::make_unique<ClaimPeriodBoxes>(this, claimLabel, 120, 138);
    m_claimFromBox = m_claimBoxes->from();
    m_claimToBox = m_claimBoxes->to();
    AddLabel(this, "claimHint", QStringLiteral(u"わかるときだけ"), {370, 140, 86, 20});

    QLabel* extraLabel =
        AddLabel(this, "extraClassLabel", QStringLiteral(u"追加の賞(&E)"), {8, 172, 110, 20});
    m_extraList = new QListWidget(this);
    m_extraList->setObjectName(QStringLiteral("extraClassList"));
    m_extraList->setGeometry(120, 170, 242, 56);
    extraLabel->setBuddy(m_extraList);
    m_extraList->setAccessibleName(QStringLiteral(u"追加の賞"));
    m_removeExtraButton =
        AddButton(this, "removeExtraClassButton", QStringLiteral(u"削除(&D)"), {370, 170, 82, 25});
    QLabel* extraNameLabel =
        AddLabel(this, "extraNameLabel", QStringLiteral(u"賞の名前(&N)"), {8, 236, 110, 20});
    m_extraNameBox = AddBox(this, "extraNameBox", kNameLimit, {120, 234, 100, 24}, extraNameLabel);
    QLabel* extraDigitsLabel =
        AddLabel(this, "extraDigitsLabel", QStringLiteral(u"けた数(&K)"), {226, 236, 70, 20});
    m_extraDigitsBox = new QSpinBox(this);
    m_extraDigitsBox->setObjectName(QStringLiteral("extraDigitsBox"));
    m_extraDigitsBox->setRange(1, kPostcardExtraDigitsMost);
    m_extraDigitsBox->setValue(4);
    m_extraDigitsBox->setGeometry(298, 234, 44, 24);
    extraDigitsLabel->setBuddy(m_extraDigitsBox);
    m_extraDigitsBox->setAccessibleName(QStringLiteral(u"けた数"));
    QLabel* extraGroupLabel =
        AddLabel(this, "extraGroupLabel", QStringLiteral(u"組(&G)"), {350, 236, 36, 20});
    m_extraGroupBox =
        AddDigitsBox(this, "extraGroupBox", kGroupLimit, {388, 234, 64, 24}, extraGroupLabel);
    QLabel* extraNumbersLabel =
        AddLabel(this, "extraNumbersLabel", QStringLiteral(u"番号(&M)"), {8, 268, 110, 20});
    m_extraNumbersBox =
        AddDigitsBox(this, "extraNumbersBox", 240, {120, 266, 242, 24}, extraNumbersLabel);
    m_extraPrizeBox = AddPrizeBox(this, "extraPrizeBox", 234, QStringLiteral(u"追加の賞の賞品"));
    QPushButton* addExtraButton =
        AddButton(this, "addExtraClassButton", QStringLiteral(u"追加(&A)"), {370, 266, 82, 25});
    AddLabel(this, "extraHint", QStringLiteral(u"組は一部のはがきだけのとき（* はどの組も）"),
             {120, 294, 332, 20});

    AddLabel(this, "previewLabel", QStringLiteral(u"作る当たり番号"), {8, 320, 200, 20});
    m_preview = AddLabel(this, "prizeListPreview", QString(), {8, 340, 584, 112});
    m_preview->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_preview->setTextInteractionFlags(Qt::TextSelectableByMouse);

    QPushButton* okButton = AddButton(this, "okButton", QStringLiteral("OK"), {424, 457, 81, 25});
    QPushButton* cancelButton =
        AddButton(this, "cancelButton", QStringLiteral(u"キャンセル"), {511, 457, 81, 25});
    okButton->setDefault(true);
    SetTabOrder({m_yearBox, m_firstBox, m_prizeBoxes[0], m_secondBox, m_prizeBoxes[1], m_thirdBox,
                 m_prizeBoxes[2], m_claimFromBox, m_claimToBox, m_extraList, m_removeExtraButton,
                 m_extraNameBox, m_extraDigitsBox, m_extraGroupBox, m_extraPrizeBox,
                 m_extraNumbersBox, addExtraButton, okButton, cancelButton});
    connect(addExtraButton, &QPushButton::clicked, this, &PostcardEntryDialog::addExtraClass);
    connect(m_removeExtraButton, &QPushButton::clicked, this,
            &PostcardEntryDialog::removeExtraClass);

    connect(okButton, &QPushButton::clicked, this, &PostcardEntryDialog::confirm);
    connect(cancelButton, &QPushButton::clicked, this, &PostcardEntryDialog::reject);
    connect(m_yearBox, &QSpinBox::valueChanged, this, &PostcardEntryDialog::showPreview);
    for (QLineEdit* box : {m_firstBox, m_secondBox, m_thirdBox, m_claimFromBox, m_claimToBox}) {
        connect(box, &QLineEdit::textChanged, this, &PostcardEntryDialog::showPreview);
    }
}

PostcardEntryDialog::~PostcardEntryDialog() = default;

std::optional<PostcardDraw> PostcardEntryDialog::ask(int year)
{
    m_yearBox->setValue(year);
    for (QLineEdit* box : {m_firstBox, m_secondBox, m_thirdBox, m_claimFromBox, m_claimToBox,
                           m_extraNameBox, m_extraGroupBox, m_extraNumbersBox, m_extraPrizeBox}) {
        box->clear();
    }
    for (QLineEdit* box : m_prizeBoxes) {
        box->clear();
    }
    m_extraDigitsBox->setValue(4);
    m_extras.clear();
    showExtraClasses();
    m_firstBox->setFocus();
    if (exec() != ResultOk) {
        return std::nullopt;
    }
    QString fault;
    QWidget* faultBox = nullptr;
    return typedDraw(fault, faultBox);
}

PostcardDraw PostcardEntryDialog::typedDraw(QString& fault, QWidget*& faultBox) const
{
    PostcardDraw draw;
    draw.year = m_yearBox->value();
    draw.first = m_firstBox->text().trimmed().toStdString();
    draw.second = m_secondBox->text().trimmed().toStdString();
    draw.third = NumbersOf(m_thirdBox);
    for (std::size_t i = 0; i < m_prizeBoxes.size(); ++i) {
        draw.prizes[i] = m_prizeBoxes[i]->text().trimmed().toStdString();
    }
    draw.extras = m_extras;
    // The period before the check of the draw, which judges it too.
    QString claimFault;
    const bool claimRead = m_claimBoxes->read(draw.claim, claimFault);
    fault.clear();
    faultBox = nullptr;
    if (const std::optional<PostcardFault> drawFault = PostcardDrawFault(draw, Utf8ToCp932)) {
        fault = QString::fromStdString(drawFault->message);
        // A class in the list is no longer in the boxes below it.
        faultBox = drawFault->extraClass ? m_extraList : boxOf(drawFault->field);
    } else if (!claimRead) {
        fault = claimFault;
        faultBox = m_claimBoxes->faultBox();
    }
    return draw;
}

QWidget* PostcardEntryDialog::boxOf(PostcardField field) const
{
    switch (field) {
    case PostcardField::Year:
        break;
    case PostcardField::First:
        return m_firstBox;
    case PostcardField::Second:
        return m_secondBox;
    case PostcardField::Third:
        return m_thirdBox;
    case PostcardField::ExtraCount:
    case PostcardField::ExtraName:
        return m_extraNameBox;
    case PostcardField::ExtraDigits:
        return m_extraDigitsBox;
    case PostcardField::ExtraNumbers:
        return m_extraNumbersBox;
    case PostcardField::ExtraGroup:
        return m_extraGroupBox;
    case PostcardField::ExtraPrize:
        return m_extraPrizeBox;
    case PostcardField::FirstPrize:
        return m_prizeBoxes[0];
    case PostcardField::SecondPrize:
        return m_prizeBoxes[1];
    case PostcardField::ThirdPrize:
        return m_prizeBoxes[2];
    case PostcardField::ClaimEnd:
        return m_claimToBox;
    }
    return m_yearBox;
}

void PostcardEntryDialog::showPreview()
{
    const int year = m_yearBox->value();
    m_reiwaLabel->setText(QStringLiteral(u"（令和%1年）").arg(ReiwaYear(year)));
    QString fault;
    QWidget* faultBox = nullptr;
    const PostcardDraw draw = typedDraw(fault, faultBox);
    QStringList lines{QString::fromStdString(PostcardTitle(year))};
    for (const PrizeListClass& cls : PostcardPrizeList(draw)) {
        lines.append(PrizeListPreviewLine(cls));
    }
    m_preview->setText(lines.join(QLatin1Char('\n')));
}

void PostcardEntryDialog::confirm()
{
    QString fault;
    QWidget* faultBox = nullptr;
    typedDraw(fault, faultBox);
    if (!fault.isEmpty()) {
        MessageBox::Warn(this, fault);
        faultBox->setFocus();
        return;
    }
    accept();
}

void PostcardEntryDialog::addExtraClass()
{
    PostcardExtraClass extra;
    extra.name = m_extraNameBox->text().trimmed().toStdString();
    extra.digits = m_extraDigitsBox->value();
    extra.numbers = NumbersOf(m_extraNumbersBox);
    const QString group = m_extraGroupBox->text().trimmed();
    extra.group = group.isEmpty() ? std::string("*") : group.toStdString();
    extra.prize = m_extraPrizeBox->text().trimmed().toStdString();
    PostcardDraw draw;
    draw.extras = m_extras;
    if (const std::optional<PostcardFault> fault =
            PostcardExtraClassFault(extra, draw, Utf8ToCp932)) {
        MessageBox::Warn(this, QString::fromStdString(fault->message));
        boxOf(fault->field)->setFocus();
        return;
    }
    m_extras.push_back(std::move(extra));
    for (QLineEdit* box : {m_extraNameBox, m_extraGroupBox, m_extraNumbersBox, m_extraPrizeBox}) {
        box->clear();
    }
    showExtraClasses();
    m_extraList->setCurrentRow(m_extraList->count() - 1);
    m_extraNameBox->setFocus();
}

void PostcardEntryDialog::removeExtraClass()
{
    const int row = m_extraList->currentRow();
    if (row < 0 || row >= static_cast<int>(m_extras.size())) {
        return;
    }
    m_extras.erase(m_extras.begin() + row);
    showExtraClasses();
    m_extraList->setCurrentRow(std::min(row, m_extraList->count() - 1));
    m_extraList->setFocus();
}

void PostcardEntryDialog::showExtraClasses()
{
    m_extraList->clear();
    for (const PostcardExtraClass& extra : m_extras) {
        QStringList numbers;
        for (const std::string& number : extra.numbers) {
            numbers.append(QString::fromStdString(number));
        }
        QString item =
            QStringLiteral(u"%1　下%2けた　%3　組 %4")
                .arg(QString::fromStdString(extra.name))
                .arg(extra.digits)
                .arg(numbers.join(QLatin1Char(' ')), QString::fromStdString(extra.group));
        if (!extra.prize.empty()) {
            item += QStringLiteral(u"　") + QString::fromStdString(extra.prize);
        }
        m_extraList->addItem(item);
    }
    m_removeExtraButton->setEnabled(!m_extras.empty());
    showPreview();
}

} // namespace kasuberu
