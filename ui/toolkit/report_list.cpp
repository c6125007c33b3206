#include "ui/toolkit/report_list.h"

#include "ui/toolkit/cp932_table_model.h"

#include <QHeaderView>
#include <QTreeView>

namespace kasuberu {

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
        view->setColumnWidth(i, columns[i].width);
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
