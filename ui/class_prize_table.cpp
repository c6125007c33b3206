/*
 * Shows one row per class, its name fixed and its prize editable, and turns the typed cells into
 * ClassPrize values. setClasses creates the items of both columns, and read relies on them being
 * there. The names go back to the caller from the first column, so no separate list of them is
 * kept.
 */
#include "ui/class_prize_table.h"

#include "draws/draw_prizes.h"

#include <QHeaderView>

namespace kasuberu {

ClassPrizeTable::ClassPrizeTable(QWidget* parent) : QTableWidget(parent)
{
    setObjectName(QStringLiteral("classPrizeTable"));
    setColumnCount(2);
    setHorizontalHeaderLabels({QStringLiteral(u"賞"), QStringLiteral(u"賞金・賞品")});
    verticalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    // Tab then moves on to the dialog's next control instead of the next cell.
    setTabKeyNavigation(false);
    // Typing in a cell starts editing it, as in a spreadsheet.
    setEditTriggers(QAbstractItemView::AllEditTriggers);
}

void ClassPrizeTable::setClasses(const std::vector<std::string>& names)
{
    setRowCount(static_cast<int>(names.size()));
    for (int row = 0; row < rowCount(); ++row) {
        auto* name =
            new QTableWidgetItem(QString::fromStdString(names[static_cast<std::size_t>(row)]));
        // Enabled alone leaves out the editable and selectable flags, so the name cannot be typed
        // over.
        name->setFlags(Qt::ItemIsEnabled);
        setItem(row, 0, name);
        // A new empty item replaces the old one, so prizes typed for an earlier draw do not carry
        // over.
        setItem(row, 1, new QTableWidgetItem);
    }
    setCurrentCell(0, 1);
}

bool ClassPrizeTable::read(std::vector<ClassPrize>& prizes, std::string& fault)
{
    prizes.clear();
    for (int row = 0; row < rowCount(); ++row) {
        const std::string typed = item(row, 1)->text().trimmed().toStdString();
        if (typed.empty()) {
            // Blank rows are skipped, so prizes can be shorter than the table and its indexes are
            // not row numbers.
            continue;
        }
        const ClassPrize prize{item(row, 0)->text().toStdString(), TypedPrize(typed)};
        if (const char* prizeFault = ClassPrizeFault(prize)) {
            fault = "「" + prize.className + "」の賞金・賞品：" + prizeFault + "。";
            setCurrentCell(row, 1);
            // On this return prizes already holds the rows above the faulty one.
            return false;
        }
        prizes.push_back(prize);
    }
    return true;
}

} // namespace kasuberu
