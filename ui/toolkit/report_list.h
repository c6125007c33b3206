#pragma once
// Report-style list views as the program uses them: read-only, whole-row selection, one row
// at a time, fixed column captions and widths, headers that cannot be clicked.

#include <QList>
#include <QString>

class QTreeView;

namespace kasuberu {

class Cp932TableModel;

struct ListColumn
{
    QString caption;
    int width;
    // A text the column must show whole in the list's font: the column is widened when width
    // is too narrow for it. Empty for none.
    QString widestText = {};
};

// The width a cell of view needs to show text whole.
int CellWidth(const QTreeView& view, const QString& text);

// Gives view, over whatever model it has, the behaviour of a report-style list.
void SetReportListStyle(QTreeView* view, const QString& accessibleName);

// Makes view a report-style list over a new model with the given columns (owned by the view)
// and returns the model. accessibleName is what screen readers and tests call the list.
Cp932TableModel* SetUpReportList(QTreeView* view, const QList<ListColumn>& columns,
                                 const QString& accessibleName);

} // namespace kasuberu
