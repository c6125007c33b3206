// The main window's commands that open the entry, quick check and tally dialogs, and the
// double-click on the result list.

#include "ui/main_window.h"

#include "report/messages.h"
#include "store/entry_tables.h"
#include "ui/quick_check_dialog.h"
#include "ui/search_entry_dialog.h"
#include "ui/tally_dialog.h"
#include "ui/toolkit/cp932_text.h"
#include "ui/toolkit/message_box.h"
#include "ui/winning_entry_dialog.h"

#include <QComboBox>
#include <QTreeView>

namespace kasuberu {

void MainWindow::editSearchData()
{
    if (m_searchEntryDialog->exec() == ModalResultDialog::ResultOk) {
        fillResultList(ResultView::AllTickets(false));
        m_filterBox->setCurrentIndex(0);
    }
    m_filterBox->setFocus();
}

void MainWindow::editWinningNumbers()
{
    m_winningEntryDialog->setShippedDrawsFolder(drawsFolder());
    if (m_winningEntryDialog->exec() == ModalResultDialog::ResultOk) {
        fillWinningList(0);
        // Numbers added to the list of draws are that draw's; otherwise a loaded draw stays,
        // marked as edited once its numbers differ.
        const std::filesystem::path added = m_winningEntryDialog->takeAddedDraw();
        if (added.empty()) {
            showClaimStatus();
        } else {
            setWinningSource(added);
        }
    }
    m_filterBox->setFocus();
}

void MainWindow::openQuickCheck()
{
    m_quickCheckDialog->exec();
}

void MainWindow::tallyLastDigit()
{
    openTally(1);
}

void MainWindow::tallyLastTwoDigits()
{
    openTally(2);
}

// The tally opens only while there are tickets to count.
void MainWindow::openTally(int tailLength)
{
    if (SearchCount() == 0) {
        MessageBox::Warn(this, FromCp932(kEnterSearchData));
        return;
    }
    m_tallyDialog->runTally(tailLength);
}

void MainWindow::editSelectedTicket()
{
    const QModelIndexList rows = m_resultList->selectionModel()->selectedRows();
    if (rows.isEmpty()) {
        return;
    }
    // The row's own ticket, also in the lists of winners, whose rows are numbered apart from
    // the table.
    SetEditCursor(resultTicketSlot(rows.front().row()));
    if (m_searchEntryDialog->exec() == ModalResultDialog::ResultOk) {
        fillResultList(ResultView::AllTickets(false));
        m_filterBox->setCurrentIndex(0);
    }
    SetEditCursor(-1);
}

} // namespace kasuberu
