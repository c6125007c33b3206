#include "ui/toolkit/report_list.h"

#include "ui/toolkit/cp932_table_model.h"

#include <QHeaderView>
#include <QStyle>
#include <QTreeView>

#include <algorithm>

namespace kasuberu {

int CellWidth(const QTreeView& view, const QString& text)
{
    // The item delegate keeps a margin of the focus frame's width plus one pixel on either side
    // of the text.
    const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    return view.fontMetrics().horizontalAdvance(text) + 2 * margin;
}

Cp932TableModel* SetUpReportList(QTreeView* view, const QList<ListColumn>& columns,
                                 const QString& accessibleName)
{
    QStringList captions;
    for (const ListColumn& column : columns) {
        captions.append(column.caption);
    }
    auto* model = new Cp932TableModel(captions, view);
    view->setModel(model);
    SetReportListStyle(view, accessibleName);
    for (int i = 0; i < columns.size(); ++i) {
        const ListColumn& column = columns[i];
        view->setColumnWidth(i, column.widestText.isEmpty()
                                    ? column.width
                                    : std::max(column.width, CellWidth(*view, column.widestText)));
    }
    return model;
}

void SetReportListStyle(QTreeView* view, const QString& accessibleName)
{
    view->setRootIsDecorated(false);
    view->setItemsExpandable(false);
    view->setUniformRowHeights(true);
    view->setAllColumnsShowFocus(true);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setAccessibleName(accessibleName);
    QHeaderView* header = view->header();
    header->setSectionsClickable(false);
    header->setSectionsMovable(false);
    header->setStretchLastSection(false);
}

} // namespace kasuberu
