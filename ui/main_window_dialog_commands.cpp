// The main window's commands that open the entry, quick check and tally dialogs, and the
// double-click on the result list.

#include "ui/main_window.h"

#include "report/messages.h"
#include "store/entry_tables.h"
#include "ui/forms.h"
#include "ui/quick_check_dialog.h"
#include "ui/search_entry_dialog.h"
#include "ui/tally_dialog.h"
#include "ui/toolkit/cp932_text.h"
#include "ui/toolkit/message_box.h"
#include "ui/winning_entry_dialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTreeView>

namespace kasuberu {
namespace {

// Opens the tally with the tail length in its hidden box, while there are tickets to count.
void OpenTally(QWidget* parent, int tailLength)
{
    if (SearchCount() == 0) {
        MessageBox::Warn(parent, FromCp932(kEnterSearchData));
        return;
    }
    Form6->Edit1()->setText(QString::number(tailLength));
    Form6->exec();
}

} // namespace

void TForm1::D4Click()
{
    if (Form3->exec() == ModalResultDialog::ResultOk) {
        FillResultList(0, 0);
        m_comboBox1->setCurrentIndex(0);
    }
    m_comboBox1->setFocus();
}

void TForm1::N5Click()
{
    if (Form4->exec() == ModalResultDialog::ResultOk) {
        FillWinningList(0);
    }
    m_comboBox1->setFocus();
}

void TForm1::E1Click()
{
    Form5->exec();
}

void TForm1::O1Click()
{
    OpenTally(this, 1);
}

void TForm1::T1Click()
{
    OpenTally(this, 2);
}

void TForm1::ListView1DblClick()
{
    const QModelIndexList rows = m_listView1->selectionModel()->selectedRows();
    if (rows.isEmpty()) {
        return;
    }
    // The row's own ticket, also in the lists of winners, whose rows are numbered apart from
    // the table.
    SetEditCursor(ResultTicketSlot(rows.front().row()));
    if (Form3->exec() == ModalResultDialog::ResultOk) {
        FillResultList(0, 0);
        m_comboBox1->setCurrentIndex(0);
    }
    SetEditCursor(-1);
}

} // namespace kasuberu
