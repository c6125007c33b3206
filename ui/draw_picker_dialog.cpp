#include "ui/draw_picker_dialog.h"

#include "draws/claim_texts.h"
#include "ui/draw_details_dialog.h"
#include "ui/toolkit/dialog_controls.h"
#include "ui/toolkit/message_box.h"
#include "ui/toolkit/report_list.h"

#include <QHeaderView>
#include <QPushButton>
#include <QSet>
#include <QTreeWidget>

#include <algorithm>
#include <utility>

namespace kasuberu {

DrawPickerDialog::DrawPickerDialog(QWidget* parent) : ModalResultDialog(parent)
{
    setObjectName(QStringLiteral("drawPickerDialog"));
    setWindowTitle(QStringLiteral(u"当選番号を選ぶ"));
    cancelOnEscape();
    SetFixedDialogFrame(this, 640, 225);

    m_drawList = new QTreeWidget(this);
    m_drawList->setObjectName(QStringLiteral("drawList"));
    m_drawList->setGeometry(8, 8, 624, 176);
    m_drawList->setHeaderLabels(
        {QStringLiteral(u"くじ"), QStringLiteral(u"引換期間"), QStringLiteral(u"残り")});
    SetReportListStyle(m_drawList, QStringLiteral(u"当選番号の一覧"));
    // The title takes what the period and the days left, sized to their rows, leave.
    m_drawList->header()->setSectionResizeMode(0, QHeaderView::Stretch);

    m_changeButton =
        AddButton(this, "changeButton", QStringLiteral(u"変更(&M)…"), {8, 192, 81, 25});
    m_removeButton =
        AddButton(this, "removeButton", QStringLiteral(u"削除(&R)"), {95, 192, 81, 25});
    m_detailsDialog = new DrawDetailsDialog(this);
    QPushButton* okButton = AddButton(this, "okButton", QStringLiteral("OK"), {464, 192, 81, 25});
    QPushButton* cancelButton =
        AddButton(this, "cancelButton", QStringLiteral(u"キャンセル"), {551, 192, 81, 25});
    // Enter in the list chooses the selected draw, as OK does.
    okButton->setDefault(true);
    SetTabOrder({m_drawList, m_changeButton, m_removeButton, okButton, cancelButton});
    // A button that takes the focus would leave Enter to it: OK stays the default.
    for (QPushButton* button : {m_changeButton, m_removeButton}) {
        button->setAutoDefault(false);
    }

    connect(okButton, &QPushButton::clicked, this, &DrawPickerDialog::chooseSelected);
    connect(cancelButton, &QPushButton::clicked, this, &DrawPickerDialog::reject);
    connect(m_drawList, &QTreeWidget::itemDoubleClicked, this, &DrawPickerDialog::chooseSelected);
    connect(m_drawList, &QTreeWidget::currentItemChanged, this,
            &DrawPickerDialog::enableOwnButtons);
    connect(m_changeButton, &QPushButton::clicked, this, &DrawPickerDialog::changeOwnDraw);
    connect(m_removeButton, &QPushButton::clicked, this, &DrawPickerDialog::removeOwnDraw);
}

const DrawEntry* DrawPickerDialog::choose(const DrawCatalogue& shipped, UserDraws& user,
                                          const CalendarDate& today)
{
    m_shipped = &shipped;
    m_user = &user;
    m_today = today;
    fillRows();
    if (exec() != ResultOk) {
        return nullptr;
    }
    const QList<QTreeWidgetItem*> selected = m_drawList->selectedItems();
    const int row = selected.isEmpty() ? -1 : m_drawList->indexOfTopLevelItem(selected.front());
    return row >= 0 ? m_rowEntries[static_cast<std::size_t>(row)] : nullptr;
}

const DrawEntry* DrawPickerDialog::currentEntry() const
{
    const int row = m_drawList->indexOfTopLevelItem(m_drawList->currentItem());
    return row >= 0 ? m_rowEntries[static_cast<std::size_t>(row)] : nullptr;
}

void DrawPickerDialog::enableOwnButtons()
{
    const DrawEntry* entry = currentEntry();
    const bool own = entry != nullptr && entry->own;
    m_changeButton->setEnabled(own);
    m_removeButton->setEnabled(own);
}

void DrawPickerDialog::changeOwnDraw()
{
    const DrawEntry* entry = currentEntry();
    if (entry == nullptr || !entry->own) {
        return;
    }
    const std::string name = entry->name;
    std::string title = entry->title;
    std::optional<ClaimPeriod> claim = entry->claim;
    if (!m_detailsDialog->edit(QStringLiteral(u"自分で入力した回の変更"), title, claim)) {
        return;
    }
    std::string error;
    if (!ChangeUserDraw(*m_user, name, title, claim, error)) {
        showRefusal(error);
    }
    fillRows();
}

void DrawPickerDialog::removeOwnDraw()
{
    const DrawEntry* entry = currentEntry();
    if (entry == nullptr || !entry->own ||
        !MessageBox::Ask(this, QStringLiteral(u"「%1」を一覧から削除します。")
                                   .arg(QString::fromStdString(entry->title)))) {
        return;
    }
    std::string error;
    if (!RemoveUserDraw(*m_user, entry->name, error)) {
        showRefusal(error);
    }
    fillRows();
}

void DrawPickerDialog::showRefusal(const std::string& error)
{
    MessageBox::Warn(this, QString::fromStdString(error));
    // A write is refused mostly because another program wrote the catalogue since it was read:
    // read it again, so that the list shows it and the user's next change starts from it.
    UserDraws now;
    std::string readError;
    if (LoadUserDraws(m_user->catalogue.folder, now, readError)) {
        *m_user = std::move(now);
    }
}

void DrawPickerDialog::fillRows()
{
    const CalendarDate& today = m_today;
    m_rowEntries.clear();
    for (const DrawCatalogue* catalogue :
         {m_shipped, static_cast<const DrawCatalogue*>(&m_user->catalogue)}) {
        for (const DrawEntry& entry : catalogue->entries) {
            m_rowEntries.push_back(&entry);
        }
    }
    // Newest first whatever order the catalogues were written in; draws of one year keep it,
    // the shipped ones before the user's.
    std::stable_sort(m_rowEntries.begin(), m_rowEntries.end(),
                     [](const DrawEntry* a, const DrawEntry* b) { return a->year > b->year; });
    m_drawList->clear();
    // Added to the list at once, so that a long list of the user's draws is laid out once.
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(m_rowEntries.size()));
    for (const DrawEntry* entry : m_rowEntries) {
        const std::string period = ClaimPeriodText(*entry);
        items.append(new QTreeWidgetItem(
            QStringList{QString::fromStdString(entry->title) +
                            (entry->own ? QStringLiteral(u"（自分で入力）") : QString()),
                        period.empty() ? QStringLiteral(u"不明") : QString::fromStdString(period),
                        QString::fromStdString(DaysLeftText(*entry, today))}));
    }
    m_drawList->addTopLevelItems(items);
    // The period and the days left whole, whatever their length ("33 日後に始まります"),
    // each different text measured once: the view's own measure of its rows costs many times
    // more.
    for (const int column : {1, 2}) {
        QSet<QString> texts{m_drawList->headerItem()->text(column)};
        for (const QTreeWidgetItem* item : items) {
            texts.insert(item->text(column));
        }
        int width = 0;
        for (const QString& text : texts) {
            width = std::max(width, CellWidth(*m_drawList, text));
        }
        m_drawList->setColumnWidth(column, width);
    }
    if (m_drawList->topLevelItemCount() > 0) {
        m_drawList->setCurrentItem(m_drawList->topLevelItem(0));
    }
    enableOwnButtons();
    m_drawList->setFocus();
}

// OK with no row selected does nothing: the dialog closes only with a draw or by cancelling.
void DrawPickerDialog::chooseSelected()
{
    if (!m_drawList->selectedItems().isEmpty()) {
        accept();
    }
}

} // namespace kasuberu
