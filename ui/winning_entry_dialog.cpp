#include "ui/winning_entry_dialog.h"

#include "draws/listed_draws.h"
#include "report/cp932_codec.h"
#include "report/slot_number.h"
#include "store/entry_tables.h"
#include "store/records.h"
#include "store/winning_file.h"
#include "ui/draw_details_dialog.h"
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

#include <algorithm>
#include <utility>
#include <vector>

namespace kasuberu {
namespace {

// Whether the prize table holds a class called name (UTF-8).
bool InPrizeTable(const std::string& name)
{
    PrizeClass cls{};
    for (int n = 1; n <= PrizeCount(); ++n) {
        if (GetPrizeClass(n, cls) == 0 && Cp932ToUtf8(cls.name) == name) {
            return true;
        }
    }
    return false;
}

} // namespace

WinningEntryDialog::WinningEntryDialog(QWidget* parent) : ActivatedDialog(parent)
{
    setObjectName(QStringLiteral("winningEntryDialog"));
    setWindowTitle(QStringLiteral(u"当たり番号登録"));
    cancelOnEscape();
    SetFixedDialogFrame(this, 377, 241);

    // Created in tab order: the pair list, the buttons, then the boxes.
    m_pairList = new QTreeView(this);
    m_pairList->setObjectName(QStringLiteral("pairList"));
    m_pairList->setGeometry(16, 88, 241, 105);
    m_pairModel =
        SetUpReportList(m_pairList, {{QStringLiteral(u"組"), 50}, {QStringLiteral(u"番号"), 104}},
                        QStringLiteral(u"組番号一覧"));
    QPushButton* previousButton =
        AddButton(this, "previousButton", QStringLiteral("<"), {272, 26, 41, 25});
    QPushButton* nextButton = AddButton(this, "nextButton", QStringLiteral(">"), {320, 26, 41, 25});
    m_addPairButton =
        AddButton(this, "addPairButton", QStringLiteral(u"組番号登録"), {272, 57, 89, 25});
    m_cancelButton = AddButton(this, "cancelButton", QStringLiteral(u"ｷｬﾝｾﾙ"), {272, 136, 89, 25});
    QPushButton* commitButton =
        AddButton(this, "commitButton", QStringLiteral(u"登録"), {272, 168, 89, 25});
    QPushButton* addToListButton =
        AddButton(this, "addToDrawListButton", QStringLiteral(u"当選番号の一覧に加える(&L)…"),
                  {16, 208, 241, 25});
    addToListButton->setAutoDefault(false);
    m_detailsDialog = new DrawDetailsDialog(this);
    QLabel* nameLabel = AddLabel(this, "nameLabel", QStringLiteral(u"種別名称"), {16, 10, 60, 12});
    m_classNumberBox = AddBox(this, "classNumberBox", 2, {16, 26, 25, 21}, nullptr);
    m_classNumberBox->setAccessibleName(QStringLiteral(u"種別番号"));
    m_nameBox = AddBox(this, "nameBox", kNameLimit, {48, 26, 209, 21}, nameLabel);
    QLabel* groupLabel = AddLabel(this, "groupLabel", QStringLiteral(u"組"), {16, 61, 16, 12});
    m_groupBox = AddBox(this, "groupBox", kGroupLimit, {36, 57, 73, 21}, groupLabel);
    QLabel* numberLabel = AddLabel(this, "numberLabel", QStringLiteral(u"番号"), {120, 61, 28, 12});
    m_numberBox = AddBox(this, "numberBox", kNumberLimit, {152, 57, 105, 21}, numberLabel);
    // The order the dialog has always had, then the button added since.
    SetTabOrder({m_pairList, previousButton, nextButton, m_addPairButton, m_cancelButton,
                 commitButton, m_classNumberBox, m_nameBox, m_groupBox, m_numberBox,
                 addToListButton});

    connect(previousButton, &QPushButton::clicked, this, &WinningEntryDialog::showPreviousClass);
    connect(nextButton, &QPushButton::clicked, this, &WinningEntryDialog::showNextClass);
    connect(m_addPairButton, &QPushButton::clicked, this, &WinningEntryDialog::addPair);
    connect(m_cancelButton, &QPushButton::clicked, this, &WinningEntryDialog::reject);
    connect(commitButton, &QPushButton::clicked, this, &WinningEntryDialog::commit);
    connect(addToListButton, &QPushButton::clicked, this, &WinningEntryDialog::addToDrawList);
    OnDoubleClick(m_pairList, [this] { takeBackSelectedPair(); });
    OnEnterKey(m_pairList, [this] { editSelectedPair(); });
    OnEnterKey(m_classNumberBox, [this] { jumpToClass(); });
    OnEnterKey(m_nameBox, [this] { m_groupBox->setFocus(); });
    OnEnterKey(m_groupBox, [this] { m_numberBox->setFocus(); });
    OnEnterKey(m_numberBox, [this] { m_addPairButton->setFocus(); });

    m_classNumberBox->setText(QStringLiteral("1"));
}

void WinningEntryDialog::prepareForOpening()
{
    showSlot(m_copy.Open());
    m_cancelButton->setFocus();
}

void WinningEntryDialog::showPreviousClass()
{
    if (const std::optional<int> number = StrictToInt(this, m_classNumberBox->text())) {
        showSlot(m_copy.StepBack(*number, m_nameBox->bytes()));
    }
}

void WinningEntryDialog::showNextClass()
{
    if (const std::optional<int> number = StrictToInt(this, m_classNumberBox->text())) {
        showSlot(m_copy.StepForward(*number, m_nameBox->bytes()));
    }
}

void WinningEntryDialog::addPair()
{
    const std::optional<int> number = StrictToInt(this, m_classNumberBox->text());
    if (!number) {
        return;
    }
    switch (m_copy.AddPair(*number, m_groupBox->bytes(), m_numberBox->bytes())) {
    case PairAddResult::Added:
        showPairs(m_copy.Shown());
        break;
    case PairAddResult::Full:
        MessageBox::Warn(this, QStringLiteral(u"これ以上、組番号登録はできません"));
        break;
    case PairAddResult::NotAdded:
        break;
    }
    m_groupBox->clear();
    m_numberBox->clear();
}

void WinningEntryDialog::commit()
{
    if (const std::optional<int> number = StrictToInt(this, m_classNumberBox->text())) {
        m_copy.Commit(*number, m_nameBox->bytes());
        accept();
    }
}

void WinningEntryDialog::addToDrawList()
{
    const std::optional<int> number = StrictToInt(this, m_classNumberBox->text());
    if (!number) {
        return;
    }
    std::string title;
    std::optional<ClaimPeriod> claim;
    // Each class as the dialog holds it, the one on display with the name in its box.
    std::vector<ClassPrize> prizes;
    for (int slot = 0; slot < std::max(m_copy.Count(), m_copy.Shown() + 1); ++slot) {
        const std::string name = slot == m_copy.Shown() ? Cp932ToUtf8(m_nameBox->bytes())
                                                        : Cp932ToUtf8(m_copy.Slot(slot).name);
        if (!name.empty()) {
            prizes.push_back(ClassPrize{name, {}});
        }
    }
    if (!m_detailsDialog->edit(QStringLiteral(u"当選番号の一覧に加える"), title, claim, &prizes)) {
        return;
    }
    // Registered as 登録 does, then kept as a draw of the user's: the numbers stay in the table
    // even when the list cannot be written.
    m_copy.Commit(*number, m_nameBox->bytes());
    const std::filesystem::path folder = UserDrawsFolder();
    std::string error;
    DrawEntry entry;
    entry.lottery = "当選番号";
    entry.year = claim ? claim->from.year : Today().year;
    entry.title = title;
    entry.claim = claim;
    // Only the prizes of classes the table took (a class without pairs is not kept).
    std::erase_if(prizes, [](const ClassPrize& prize) { return !InPrizeTable(prize.className); });
    entry.prizes = std::move(prizes);
    const auto saveNumbers = [](const std::filesystem::path& path) {
        return SaveWinningFile(path) == 0;
    };
    const ListedDraws draws = LoadListedDraws(m_shippedDrawsFolder, folder);
    if (SaveNewUserDraw(folder, draws.shipped, "draw", entry, saveNumbers, error)) {
        m_addedDraw = folder / entry.file;
        accept();
        return;
    }
    MessageBox::Warn(this, QStringLiteral(u"当選番号の一覧に加えられません。\n") +
                               QString::fromStdString(error));
    accept();
}

std::filesystem::path WinningEntryDialog::takeAddedDraw()
{
    return std::exchange(m_addedDraw, std::filesystem::path());
}

void WinningEntryDialog::setShippedDrawsFolder(const std::filesystem::path& folder)
{
    m_shippedDrawsFolder = folder;
}

bool WinningEntryDialog::takeBackSelectedPair()
{
    const std::optional<int> number = StrictToInt(this, m_classNumberBox->text());
    if (!number) {
        return false;
    }
    if (const std::optional<TakenPair> taken = m_copy.TakeBack(*number, selectedRow())) {
        m_groupBox->setBytes(taken->group);
        m_numberBox->setBytes(taken->number);
        showPairs(m_copy.Shown());
    }
    return true;
}

void WinningEntryDialog::editSelectedPair()
{
    if (takeBackSelectedPair()) {
        m_groupBox->setFocus();
    }
}

void WinningEntryDialog::jumpToClass()
{
    const QString text = m_classNumberBox->text();
    if (!text.isEmpty()) {
        showSlot(m_copy.Jump(LeadingNumber(text.toStdString())));
    }
    m_nameBox->setFocus();
}

void WinningEntryDialog::showSlot(int slot)
{
    m_classNumberBox->setText(QString::number(slot + 1));
    m_nameBox->setBytes(m_copy.Slot(slot).name);
    m_groupBox->clear();
    m_numberBox->clear();
    showPairs(slot);
}

void WinningEntryDialog::showPairs(int slot)
{
    const PrizeClass& cls = m_copy.Slot(slot);
    std::vector<std::string> cells;
    cells.reserve(static_cast<std::size_t>(cls.pairCount) * 2);
    for (int k = 0; k < cls.pairCount; ++k) {
        cells.emplace_back(cls.groupPatterns[k]);
        cells.emplace_back(cls.numberPatterns[k]);
    }
    m_pairModel->setRows(std::move(cells));
}

int WinningEntryDialog::selectedRow() const
{
    const QModelIndexList rows = m_pairList->selectionModel()->selectedRows();
    return rows.size() == 1 ? rows.front().row() : -1;
}

} // namespace kasuberu
