#include "ui/tally_dialog.h"

#include "report/slot_number.h"
#include "report/tally.h"
#include "ui/toolkit/cp932_table_model.h"
#include "ui/toolkit/dialog_controls.h"
#include "ui/toolkit/report_list.h"

#include <QItemSelection>
#include <QLineEdit>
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

TForm6::TForm6(QWidget* parent) : ActivatedDialog(parent)
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral(u"指定番号本数チェック"));
    SetFixedDialogFrame(this, 391, 185);

    m_listView1 = AddList(this, "ListView1", {16, 16, 113, 153});
    m_tallyModel =
        SetUpReportList(m_listView1, {{QStringLiteral(u"番号"), 40}, {QStringLiteral(u"本数"), 52}},
                        QStringLiteral(u"本数一覧"));
    QTreeView* listView2 = AddList(this, "ListView2", {144, 16, 233, 121});
    m_ticketModel = SetUpReportList(listView2,
                                    {{QStringLiteral(u"番号"), 50},
                                     {QStringLiteral(u"組"), 50},
                                     {QStringLiteral(u"名前"), 112}},
                                    QStringLiteral(u"該当データ一覧"));
    QPushButton* button1 = AddButton(this, "Button1", QStringLiteral(u"終了"), {296, 144, 81, 25});
    m_edit1 = new QLineEdit(this);
    m_edit1->setObjectName(QStringLiteral("Edit1"));
    m_edit1->setGeometry(144, 152, 33, 20);
    m_edit1->setVisible(false);
    m_edit1->setAccessibleName(QStringLiteral(u"桁数"));
    SetTabOrder({m_listView1, listView2, button1, m_edit1});

    connect(button1, &QPushButton::clicked, this, &TForm6::Button1Click);
    // Every change of a row's selection is an event for that row, deselection included, in
    // the order the rows left and then joined the selection.
    connect(m_listView1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected, const QItemSelection& deselected) {
                for (const QModelIndex& index : deselected.indexes()) {
                    if (index.column() == 0) {
                        ListView1SelectItem(index.row(), false);
                    }
                }
                for (const QModelIndex& index : selected.indexes()) {
                    if (index.column() == 0) {
                        ListView1SelectItem(index.row(), true);
                    }
                }
            });
}

void TForm6::FormActivate()
{
    m_tallyModel->Clear();
    m_ticketModel->Clear();
    std::vector<std::string> cells;
    for (TallyRow& row : TallyRows(TailLength())) {
        cells.push_back(std::move(row.caption));
        cells.push_back(std::move(row.countText));
    }
    m_tallyModel->SetRows(std::move(cells));
    m_listView1->setFocus();
}

void TForm6::ListView1SelectItem(int row, bool /*selected*/)
{
    m_ticketModel->Clear();
    std::vector<std::string> cells;
    for (TallyTicket& ticket : TallyTickets(TailLength(), row)) {
        cells.push_back(std::move(ticket.number));
        cells.push_back(std::move(ticket.group));
        cells.push_back(std::move(ticket.name));
    }
    m_ticketModel->SetRows(std::move(cells));
}

void TForm6::Button1Click()
{
    accept();
}

int TForm6::TailLength() const
{
    return static_cast<int>(LeadingNumber(m_edit1->text().toStdString()));
}

} // namespace kasuberu
