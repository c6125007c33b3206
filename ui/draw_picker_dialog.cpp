#include "ui/draw_picker_dialog.h"

#include "draws/claim_texts.h"
#include "ui/toolkit/dialog_controls.h"
#include "ui/toolkit/report_list.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>

namespace kasuberu {

DrawPickerDialog::DrawPickerDialog(QWidget* parent) : ModalResultDialog(parent)
{
    setObjectName(QStringLiteral("drawPickerDialog"));
    setWindowTitle(QStringLiteral(u"当選番号を選ぶ"));
    SetFixedDialogFrame(this, 640, 225);

    m_drawList = new QTreeWidget(this);
    m_drawList->setObjectName(QStringLiteral("drawList"));
    m_drawList->setGeometry(8, 8, 624, 176);
    m_drawList->setHeaderLabels(
        {QStringLiteral(u"くじ"), QStringLiteral(u"引換期間"), QStringLiteral(u"残り")});
    SetReportListStyle(m_drawList, QStringLiteral(u"当選番号の一覧"));
    m_drawList->setColumnWidth(0, 290);
    m_drawList->setColumnWidth(1, 190);

    QPushButton* okButton = AddButton(this, "okButton", QStringLiteral("OK"), {464, 192, 81, 25});
    QPushButton* cancelButton =
        AddButton(this, "cancelButton", QStringLiteral(u"キャンセル"), {551, 192, 81, 25});
    // Enter in the list chooses the selected draw, as OK does.
    okButton->setDefault(true);
    SetTabOrder({m_drawList, okButton, cancelButton});

    connect(okButton, &QPushButton::clicked, this, &DrawPickerDialog::chooseSelected);
    connect(cancelButton, &QPushButton::clicked, this, &DrawPickerDialog::reject);
    connect(m_drawList, &QTreeWidget::itemDoubleClicked, this, &DrawPickerDialog::chooseSelected);
}

const DrawEntry* DrawPickerDialog::choose(const DrawCatalogue& catalogue, const CalendarDate& today)
{
    fillRows(catalogue, today);
    if (exec() != ResultOk) {
        return nullptr;
    }
    const QList<QTreeWidgetItem*> selected = m_drawList->selectedItems();
    const int row = selected.isEmpty() ? -1 : m_drawList->indexOfTopLevelItem(selected.front());
    return row >= 0 ? m_rowEntries[static_cast<std::size_t>(row)] : nullptr;
}

void DrawPickerDialog::fillRows(const DrawCatalogue& catalogue, const CalendarDate& today)
{
    m_rowEntries.clear();
    for (const DrawEntry& entry : catalogue.entries) {
        m_rowEntries.push_back(&entry);
    }
    // Newest first whatever order the catalogue was written in; draws of one year keep it.
    std::stable_sort(m_rowEntries.begin(), m_rowEntries.end(),
                     [](const DrawEntry* a, const DrawEntry* b) { return a->year > b->year; });
    m_drawList->clear();
    for (const DrawEntry* entry : m_rowEntries) {
        const std::string period = ClaimPeriodText(*entry);
        auto* item = new QTreeWidgetItem(m_drawList);
        item->setText(0, QString::fromStdString(entry->title));
        item->setText(1, period.empty() ? QStringLiteral(u"不明") : QString::fromStdString(period));
        item->setText(2, QString::fromStdString(DaysLeftText(*entry, today)));
    }
    if (m_drawList->topLevelItemCount() > 0) {
        m_drawList->setCurrentItem(m_drawList->topLevelItem(0));
    }
    m_drawList->setFocus();
}

void DrawPickerDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        reject();
        return;
    }
    ModalResultDialog::keyPressEvent(event);
}

// OK with no row selected does nothing: the dialog closes only with a draw or by cancelling.
void DrawPickerDialog::chooseSelected()
{
    if (!m_drawList->selectedItems().isEmpty()) {
        accept();
    }
}

} // namespace kasuberu
