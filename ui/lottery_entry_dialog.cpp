#include "ui/lottery_entry_dialog.h"

#include "draws/yen_amount.h"
#include "report/cp932_codec.h"
#include "ui/claim_period_boxes.h"
#include "ui/lottery_class_row.h"
#include "ui/made_class_boxes.h"
#include "ui/prize_list_preview.h"
#include "ui/toolkit/cp932_line_edit.h"
#include "ui/toolkit/dialog_controls.h"
#include "ui/toolkit/message_box.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace kasuberu {
namespace {

constexpr int kTitleBytes = 100;

// The header of a column of the class rows, above the list.
void AddColumnHead(QWidget* parent, const char* name, const QString& caption, int x)
{
    AddLabel(parent, name, caption, {x, 112, 130, 18});
}

} // namespace

LotteryEntryDialog::LotteryEntryDialog(QWidget* parent) : ModalResultDialog(parent)
{
    setObjectName(QStringLiteral("lotteryEntryDialog"));
    setWindowTitle(QStringLiteral(u"宝くじの当せん番号を入力"));
    cancelOnEscape();
    SetFixedDialogFrame(this, 640, 590);

    QLabel* titleLabel =
        AddLabel(this, "titleLabel", QStringLiteral(u"くじの名前(&T)"), {8, 12, 100, 20});
    m_titleBox = AddBox(this, "titleBox", kTitleBytes, {110, 10, 330, 24}, titleLabel);
    m_titleBox->setAccessibleName(QStringLiteral(u"くじの名前"));
    AddLabel(this, "titleHint", QStringLiteral(u"例: 第1082回 年末ジャンボ宝くじ"),
             {448, 12, 190, 20});
    QLabel* dateLabel =
        AddLabel(this, "drawDateLabel", QStringLiteral(u"抽せん日(&W)"), {8, 44, 100, 20});
    m_drawDateBox = new QLineEdit(this);
    m_drawDateBox->setObjectName(QStringLiteral("drawDateBox"));
    m_drawDateBox->setMaxLength(10);
    m_drawDateBox->setPlaceholderText(QStringLiteral("YYYY-MM-DD"));
    m_drawDateBox->setGeometry(110, 42, 110, 24);
    dateLabel->setBuddy(m_drawDateBox);
    QLabel* claimLabel =
        AddLabel(this, "claimLabel", QStringLiteral(u"引換期間(&P)"), {8, 76, 100, 20});
    m_claimBoxes = std::make_unique<ClaimPeriodBoxes>(this, claimLabel, 110, 74);
    AddLabel(this, "claimHint", QStringLiteral(u"わかるときだけ"), {360, 76, 120, 20});

    m_classesLabel = AddLabel(this, "classesLabel", QStringLiteral(u"賞(&C)"), {8, 112, 40, 18});
    AddColumnHead(this, "classNameHead", QStringLiteral(u"賞の名前"), 60);
    AddColumnHead(this, "classPrizeHead", QStringLiteral(u"賞金"), 127);
    AddColumnHead(this, "classFormHead", QStringLiteral(u"形"), 211);
    AddColumnHead(this, "classNumbersHead", QStringLiteral(u"番号"), 345);
    m_classArea = new QScrollArea(this);
    m_classArea->setObjectName(QStringLiteral("classArea"));
    m_classArea->setGeometry(8, 132, 624, 176);
    m_classArea->setFocusPolicy(Qt::NoFocus);
    auto* rowsHolder = new QWidget;
    m_classLayout = new QVBoxLayout(rowsHolder);
    m_classLayout->setContentsMargins(4, 4, 4, 4);
    m_classLayout->setSpacing(2);
    m_classLayout->addStretch(1);
    m_classArea->setWidget(rowsHolder);
    m_classArea->setWidgetResizable(true);
    m_addClassButton =
        AddButton(this, "addClassButton", QStringLiteral(u"賞を追加(&A)"), {8, 314, 110, 25});
    m_addClassButton->setAutoDefault(false);
    AddLabel(this, "numbersHint",
             QStringLiteral(u"番号はいくつでも空白で区切る。組のある形は 22組146504 のように書く"),
             {124, 316, 508, 20});

    m_neighbours = std::make_unique<MadeClassBoxes>(
        this, QStringLiteral(u"前後賞(&B)"), "neighboursCheck", "neighboursPrizeBox", 8, 346);
    m_otherGroups = std::make_unique<MadeClassBoxes>(
        this, QStringLiteral(u"組違い賞(&G)"), "otherGroupsCheck", "otherGroupsPrizeBox", 240, 346);
    AddLabel(this, "madeClassHint", QStringLiteral(u"1 番目の賞が組と番号のとき"),
             {472, 348, 160, 20});

    QLabel* previewLabel =
        AddLabel(this, "previewLabel", QStringLiteral(u"作る当たり番号(&V)"), {8, 380, 200, 20});
    m_preview = new QPlainTextEdit(this);
    m_preview->setObjectName(QStringLiteral("prizeListPreview"));
    m_preview->setReadOnly(true);
    m_preview->setGeometry(8, 400, 624, 150);
    m_preview->setAccessibleName(QStringLiteral(u"作る当たり番号"));
    previewLabel->setBuddy(m_preview);

    m_okButton = AddButton(this, "okButton", QStringLiteral("OK"), {464, 558, 81, 25});
    m_cancelButton =
        AddButton(this, "cancelButton", QStringLiteral(u"キャンセル"), {551, 558, 81, 25});
    m_okButton->setDefault(true);

    connect(m_addClassButton, &QPushButton::clicked, this, &LotteryEntryDialog::addClassRow);
    connect(m_okButton, &QPushButton::clicked, this, &LotteryEntryDialog::confirm);
    connect(m_cancelButton, &QPushButton::clicked, this, &LotteryEntryDialog::reject);
    for (QLineEdit* box : {m_titleBox, m_drawDateBox, m_claimBoxes->from(), m_claimBoxes->to(),
                           m_neighbours->prize(), m_otherGroups->prize()}) {
        connect(box, &QLineEdit::textChanged, this, &LotteryEntryDialog::showPreview);
    }
    for (QCheckBox* check : {m_neighbours->check(), m_otherGroups->check()}) {
        connect(check, &QCheckBox::toggled, this, &LotteryEntryDialog::showPreview);
    }
}

LotteryEntryDialog::~LotteryEntryDialog() = default;

std::optional<LotteryDraw> LotteryEntryDialog::ask()
{
    for (QLineEdit* box : {m_titleBox, m_drawDateBox}) {
        box->clear();
    }
    m_claimBoxes->set(std::nullopt);
    m_neighbours->clear();
    m_otherGroups->clear();
    while (!m_rows.empty()) {
        delete m_rows.back();
        m_rows.pop_back();
    }
    addClassRow();
    m_titleBox->setFocus();
    if (exec() != ResultOk) {
        return std::nullopt;
    }
    QString fault;
    QWidget* faultBox = nullptr;
    return typedDraw(fault, faultBox);
}

LotteryDraw LotteryEntryDialog::typedDraw(QString& fault, QWidget*& faultBox) const
{
    LotteryDraw draw;
    draw.title = m_titleBox->text().trimmed().toStdString();
    // A date that does not read stays the empty date, which the draw's check refuses.
    if (!ParseIsoDate(m_drawDateBox->text().trimmed().toStdString(), draw.drawDate)) {
        draw.drawDate = CalendarDate{};
    }
    QString claimFault;
    const bool claimRead = m_claimBoxes->read(draw.claim, claimFault);
    for (const LotteryClassRow* row : m_rows) {
        draw.classes.push_back(row->lotteryClass());
    }
    draw.neighbours = m_neighbours->read();
    draw.otherGroups = m_otherGroups->read();
    fault.clear();
    faultBox = nullptr;
    const std::optional<LotteryFault> drawFault = LotteryDrawFault(draw, Utf8ToCp932);
    // The boxes are told of in their order on the dialog: the period's come after the date's.
    const bool beforeClaim = drawFault && (drawFault->field == LotteryField::Title ||
                                           drawFault->field == LotteryField::DrawDate);
    if (!claimRead && !beforeClaim) {
        fault = claimFault;
        faultBox = m_claimBoxes->faultBox();
    } else if (drawFault) {
        fault = QString::fromStdString(drawFault->message);
        faultBox = boxOf(*drawFault);
    }
    return draw;
}

QWidget* LotteryEntryDialog::boxOf(const LotteryFault& fault) const
{
    switch (fault.field) {
    case LotteryField::Title:
        return m_titleBox;
    case LotteryField::DrawDate:
        return m_drawDateBox;
    case LotteryField::ClaimEnd:
        return m_claimBoxes->to();
    case LotteryField::NeighboursPrize:
        return m_neighbours->prize();
    case LotteryField::OtherGroupsPrize:
        return m_otherGroups->prize();
    default:
        break;
    }
    if (fault.lotteryClass && *fault.lotteryClass < m_rows.size()) {
        return m_rows[*fault.lotteryClass]->boxOf(fault.field);
    }
    // Too many classes, or none: the last row, to remove, or the button that adds one.
    return m_rows.empty() ? static_cast<QWidget*>(m_addClassButton)
                          : m_rows.back()->boxOf(LotteryField::ClassName);
}

void LotteryEntryDialog::addClassRow()
{
    auto* row = new LotteryClassRow;
    // Above the stretch that keeps the rows at the top.
    m_classLayout->insertWidget(m_classLayout->count() - 1, row);
    m_rows.push_back(row);
    connect(row, &LotteryClassRow::changed, this, &LotteryEntryDialog::showPreview);
    connect(row, &LotteryClassRow::removeRequested, this, &LotteryEntryDialog::removeClassRow);
    arrangeRows();
    QWidget* nameBox = row->boxOf(LotteryField::ClassName);
    m_classArea->ensureWidgetVisible(row);
    nameBox->setFocus();
}

void LotteryEntryDialog::removeClassRow(LotteryClassRow* row)
{
    const auto place = std::find(m_rows.begin(), m_rows.end(), row);
    if (place == m_rows.end()) {
        return;
    }
    const auto index = static_cast<std::size_t>(place - m_rows.begin());
    m_rows.erase(place);
    // Deleted once its button's click is over; nameless meanwhile, so that no search finds it.
    row->setObjectName(QString());
    row->hide();
    row->deleteLater();
    arrangeRows();
    if (m_rows.empty()) {
        m_addClassButton->setFocus();
    } else {
        m_rows[std::min(index, m_rows.size() - 1)]->boxOf(LotteryField::ClassName)->setFocus();
    }
}

void LotteryEntryDialog::arrangeRows()
{
    QList<QWidget*> order{m_titleBox, m_drawDateBox, m_claimBoxes->from(), m_claimBoxes->to()};
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        m_rows[i]->setPlace(static_cast<int>(i) + 1);
        order.append(m_rows[i]->boxes());
    }
    order.append({m_addClassButton, m_neighbours->check(), m_neighbours->prize(),
                  m_otherGroups->check(), m_otherGroups->prize(), m_preview, m_okButton,
                  m_cancelButton});
    for (qsizetype i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
    m_classesLabel->setBuddy(m_rows.empty() ? static_cast<QWidget*>(m_addClassButton)
                                            : m_rows.front()->boxOf(LotteryField::ClassName));
    showPreview();
}

void LotteryEntryDialog::showPreview()
{
    QString fault;
    QWidget* faultBox = nullptr;
    const LotteryDraw draw = typedDraw(fault, faultBox);
    // 前後賞 and 組違い賞 belong to a first class of 組と番号 only.
    const bool madeClasses =
        !m_rows.empty() && draw.classes.front().form == LotteryForm::GroupAndNumber;
    for (const MadeClassBoxes* made : {m_neighbours.get(), m_otherGroups.get()}) {
        made->check()->setEnabled(madeClasses);
        made->prize()->setEnabled(madeClasses && made->check()->isChecked());
    }
    const std::map<std::string, std::int64_t> prizes = LotteryPrizes(draw);
    QStringList lines{QString::fromStdString(draw.title)};
    for (const PrizeListClass& cls : LotteryPrizeList(draw)) {
        const auto prize = prizes.find(cls.name);
        lines.append(PrizeListPreviewLine(
            cls,
            prize != prizes.end() ? QString::fromStdString(FormatYen(prize->second)) : QString()));
    }
    m_preview->setPlainText(lines.join(QLatin1Char('\n')));
}

void LotteryEntryDialog::confirm()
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
