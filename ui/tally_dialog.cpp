/*
 * Shows two linked lists: counts of tickets by the ending of their number, and the tickets behind
 * one count. runTally() stores the tail length before exec(), because prepareForOpening() builds
 * the count rows from it and showTicketsOfRow() needs the same length to look up a row's tickets.
 * A selection change in the first list drives the second, which is built afresh from
 * TallyTickets() each time.
 */
#include "ui/tally_dialog.h"

#include "report/tally.h"
#include "ui/toolkit/cp932_table_model.h"
#include "ui/toolkit/dialog_controls.h"
#include "ui/toolkit/report_list.h"

#include <QItemSelection>
#include <QPushButton>
#include <QTreeView>

namespace kasuberu {
namespace {

QTreeView* AddList(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* view = new QTreeView(parent);
    view->setObjectName(QLatin1String(name));
    view->setGeometry(geometry);
    return view;
}

} // namespace

TallyDialog::TallyDialog(QWidget* parent) : ActivatedDialog(parent)
{
    setObjectName(QStringLiteral("tallyDialog"));
    setWindowTitle(QStringLiteral(u"指定番号本数チェック"));
    cancelOnEscape();
    SetFixedDialogFrame(this, 391, 185);

    m_tallyList = AddList(this, "tallyList", {16, 16, 113, 153});
    // Has to come before the selectionChanged connection below, as a view gets its selection model
    // along with its model.
    m_tallyModel =
        SetUpReportList(m_tallyList, {{QStringLiteral(u"番号"), 40}, {QStringLiteral(u"本数"), 52}},
                        QStringLiteral(u"本数一覧"));
    QTreeView* ticketList = AddList(this, "ticketList", {144, 16, 233, 121});
    m_ticketModel = SetUpReportList(ticketList,
                                    {{QStringLiteral(u"番号"), 50},
                                     {QStringLiteral(u"組"), 50},
                                     {QStringLiteral(u"名前"), 112}},
                                    QStringLiteral(u"該当データ一覧"));
    QPushButton* closeButton =
        AddButton(this, "closeButton", QStringLiteral(u"終了"), {296, 144, 81, 25});
    SetTabOrder({m_tallyList, ticketList, closeButton});

    connect(closeButton, &QPushButton::clicked, this, &TallyDialog::accept);
    // Every change of a row's selection is an event for that row, deselection included, in
    // the order the rows left and then joined the selection.
    connect(m_tallyList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected, const QItemSelection& deselected) {
                for (const QModelIndex& index : deselected.indexes()) {
                    // A selected row can bring one index per column, so only column 0 counts and
                    // the row is handled once. Moving from row 3 to row 7 lists row 3's tickets
                    // first and then row 7's, which stay on show.
                    if (index.column() == 0) {
                        showTicketsOfRow(index.row());
                    }
                }
                for (const QModelIndex& index : selected.indexes()) {
                    if (index.column() == 0) {
                        showTicketsOfRow(index.row());
                    }
                }
            });
}

int TallyDialog::runTally(int tailLength)
{
    m_tailLength = tailLength;
    return exec();
}

void TallyDialog::prepareForOpening()
{
    m_tallyModel->clear();
    m_ticketModel->clear();
    std::vector<std::string> cells;
    for (TallyRow& row : TallyRows(m_tailLength)) {
        // The cells form one flat list, row after row: row r has its caption at 2r and its count
        // at 2r + 1, matching the two columns set up in the constructor.
        cells.push_back(std::move(row.caption));
        cells.push_back(std::move(row.countText));
    }
    m_tallyModel->setRows(std::move(cells));
    m_tallyList->setFocus();
}

void TallyDialog::showTicketsOfRow(int row)
{
    m_ticketModel->clear();
    std::vector<std::string> cells;
    for (TallyTicket& ticket : TallyTickets(m_tailLength, row)) {
        // Three cells per ticket, in the column order 番号, 組, 名前; a row without tickets leaves the
        // list empty.
        cells.push_back(std::move(ticket.number));
        cells.push_back(std::move(ticket.group));
        cells.push_back(std::move(ticket.name));
    }
    m_ticketModel->setRows(std::move(cells));
}

} // namespace kasuberu
