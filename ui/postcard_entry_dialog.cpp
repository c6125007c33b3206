#include "ui/postcard_entry_dialog.h"

#include "ui/claim_period_boxes.h"
#include "ui/toolkit/dialog_controls.h"
#include "ui/toolkit/message_box.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>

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

} // namespace

PostcardEntryDialog::PostcardEntryDialog(QWidget* parent) : ModalResultDialog(parent)
{
    setObjectName(QStringLiteral("postcardEntryDialog"));
    setWindowTitle(QStringLiteral(u"お年玉の当選番号を入力"));
    SetFixedDialogFrame(this, 460, 330);

    QLabel* yearLabel = AddLabel(this, "yearLabel", QStringLiteral(u"年(&Y)"), {8, 12, 110, 20});
    m_yearBox = new QSpinBox(this);
    m_yearBox->setObjectName(QStringLiteral("yearBox"));
    m_yearBox->setRange(2019, 2099);
    m_yearBox->setGeometry(120, 10, 80, 24);
    yearLabel->setBuddy(m_yearBox);
    m_reiwaLabel = AddLabel(this, "reiwaLabel", QString(), {208, 12, 120, 20});

    QLabel* firstLabel =
        AddLabel(this, "firstLabel", QStringLiteral(u"1等（6けた）(&1)"), {8, 44, 110, 20});
    m_firstBox = AddDigitsBox(this, "firstBox", 6, {120, 42, 90, 24}, firstLabel);
    QLabel* secondLabel =
        AddLabel(this, "secondLabel", QStringLiteral(u"2等（下4けた）(&2)"), {8, 76, 110, 20});
    m_secondBox = AddDigitsBox(this, "secondBox", 4, {120, 74, 90, 24}, secondLabel);
    QLabel* thirdLabel =
        AddLabel(this, "thirdLabel", QStringLiteral(u"3等（下2けた）(&3)"), {8, 108, 110, 20});
    m_thirdBox = AddDigitsBox(this, "thirdBox", 20, {120, 106, 140, 24}, thirdLabel);
    AddLabel(this, "thirdHint", QStringLiteral(u"2つか3つ、空白で区切る"), {268, 108, 150, 20});

    QLabel* claimLabel =
        AddLabel(this, "claimLabel", QStringLiteral(u"引換期間(&P)"), {8, 140, 110, 20});
    m_claimBoxes = std::make_unique<ClaimPeriodBoxes>(this, claimLabel, 120, 138);
    m_claimFromBox = m_claimBoxes->from();
    m_claimToBox = m_claimBoxes->to();
    AddLabel(this, "claimHint", QStringLiteral(u"わかるときだけ"), {370, 140, 86, 20});

    AddLabel(this, "previewLabel", QStringLiteral(u"作る当たり番号"), {8, 172, 200, 20});
    m_preview = AddLabel(this, "prizeListPreview", QString(), {8, 192, 444, 96});
    m_preview->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_preview->setTextInteractionFlags(Qt::TextSelectableByMouse);

    QPushButton* okButton = AddButton(this, "okButton", QStringLiteral("OK"), {284, 297, 81, 25});
    QPushButton* cancelButton =
        AddButton(this, "cancelButton", QStringLiteral(u"キャンセル"), {371, 297, 81, 25});
    okButton->setDefault(true);
    SetTabOrder({m_yearBox, m_firstBox, m_secondBox, m_thirdBox, m_claimFromBox, m_claimToBox,
                 okButton, cancelButton});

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
    for (QLineEdit* box : {m_firstBox, m_secondBox, m_thirdBox, m_claimFromBox, m_claimToBox}) {
        box->clear();
    }
    showPreview();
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
    const QStringList third = m_thirdBox->text().split(
        QRegularExpression(QStringLiteral(u"[\\s,、，　]+")), Qt::SkipEmptyParts);
    for (const QString& number : third) {
        draw.third.push_back(number.toStdString());
    }
    fault = QString::fromStdString(PostcardDrawFault(draw));
    const QString text = fault;
    faultBox = text.startsWith(QStringLiteral(u"1等"))   ? static_cast<QWidget*>(m_firstBox)
               : text.startsWith(QStringLiteral(u"2等")) ? static_cast<QWidget*>(m_secondBox)
               : text.startsWith(QStringLiteral(u"3等")) ? static_cast<QWidget*>(m_thirdBox)
                                                         : static_cast<QWidget*>(m_yearBox);
    QString claimFault;
    if (!m_claimBoxes->read(draw.claim, claimFault) && fault.isEmpty()) {
        fault = claimFault;
        faultBox = m_claimBoxes->faultBox();
    }
    return draw;
}

void PostcardEntryDialog::showPreview()
{
    const int year = m_yearBox->value();
    m_reiwaLabel->setText(QStringLiteral(u"（令和%1年）").arg(year - 2018));
    QString fault;
    QWidget* faultBox = nullptr;
    const PostcardDraw draw = typedDraw(fault, faultBox);
    QStringList lines{QString::fromStdString(PostcardTitle(year))};
    for (const PrizeListClass& cls : PostcardPrizeList(draw)) {
        QStringList pairs;
        for (const auto& [group, number] : cls.pairs) {
            pairs.append(QString::fromStdString(group) + QStringLiteral(" / ") +
                         QString::fromStdString(number));
        }
        lines.append(QString::fromStdString(cls.name) + QStringLiteral(u"　") +
                     pairs.join(QStringLiteral(u"　")));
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

} // namespace kasuberu
