// The main window's search command, the filter box, and the two lists they fill.

#include "ui/main_window.h"

#include "match/winning_search.h"
#include "report/messages.h"
#include "report/prize_texts.h"
#include "report/result_rows.h"
#include "report/winning_rows.h"
#include "store/entry_tables.h"
#include "ui/toolkit/cp932_table_model.h"
#include "ui/toolkit/cp932_text.h"
#include "ui/toolkit/message_box.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QStringList>

namespace kasuberu {
namespace {

const QString kSearchAgain =
    QStringLiteral(u"当たり番号が検索の後で変わりました。当たり番号検索をやり直してください。");

} // namespace

int MainWindow::fillResultList(const ResultView& view)
{
    ResultRows result = FillResultRows(view);
    m_shownView = view;
    std::vector<std::string> cells;
    std::vector<int> positions;
    cells.reserve(result.rows.size() * kResultColumnCount);
    positions.reserve(result.rows.size());
    for (ResultRow& row : result.rows) {
        for (const ResultColumn column : kResultColumns) {
            cells.push_back(std::move(row.Cell(column)));
        }
        positions.push_back(row.position);
    }
    m_resultModel->setRows(std::move(cells), std::move(positions));
    showWhetherMarksAreOutdated();
    showPrizeTotal();
    return result.count;
}

void MainWindow::fillWinningList(int selection)
{
    WinningRows result = FillWinningRows(selection);
    {
        const QSignalBlocker blocker(m_filterBox);
        m_filterBox->clear();
        for (const std::string& item : result.filterItems) {
            m_filterBox->addItem(FromCp932(item));
        }
        m_filterBox->setCurrentIndex(result.selection);
    }
    std::vector<std::string> cells;
    cells.reserve(result.rows.size() * 2);
    for (WinningRow& row : result.rows) {
        cells.push_back(std::move(row.groupPattern));
        cells.push_back(std::move(row.numberPattern));
    }
    m_winningModel->setRows(std::move(cells));
}

void MainWindow::findWinners()
{
    if (SearchCount() == 0) {
        MessageBox::Warn(this, FromCp932(kEnterSearchData));
        return;
    }
    if (PrizeCount() == 0) {
        MessageBox::Warn(this, FromCp932(kEnterWinningNumbers));
        return;
    }
    RunWinningSearch();
    m_searchedPrizeList = ReadPrizeList();
    const int filter = m_filterBox->currentIndex();
    if (filter < 0) {
        return;
    }
    // The days left change while the program runs.
    showClaimStatus();
    const ResultView view = ResultView::ForFilter(filter);
    const int winners = fillResultList(view);
    // Only the list of every ticket tells how many won.
    if (view.scope == ResultView::Scope::AllTickets) {
        QString message = FromCp932(SearchOutcomeMessage(winners));
        const QString reminder = winners > 0 ? claimReminder() : QString();
        if (!reminder.isEmpty()) {
            message += QLatin1Char('\n') + reminder;
        }
        MessageBox::Inform(this, QStringLiteral(u"検索実行結果"), message);
    }
}

bool MainWindow::marksOutdated() const
{
    // Only a search shows marks, and it keeps the prize list it read.
    return m_shownView.withClasses && ReadPrizeList() != m_searchedPrizeList;
}

void MainWindow::showWhetherMarksAreOutdated()
{
    m_searchAgainNote->setText(kSearchAgain);
    m_searchAgainNote->setVisible(marksOutdated());
}

ClassPrizes MainWindow::loadedClassPrizes() const
{
    const std::optional<DrawEntry> draw = shownDraw();
    return draw ? PrizesOfLoadedClasses(*draw) : ClassPrizes();
}

void MainWindow::showPrizeTotal()
{
    const ClassPrizes prizes = loadedClassPrizes();
    QStringList lines;
    if (m_shownView.withClasses && HasPrizes(prizes) && !marksOutdated()) {
        // Every winning ticket, whichever rows the list shows.
        const PrizeTotals totals = TotalPrizes(ResultView::Winners(), prizes);
        for (const std::string& line : PrizeTotalLines(totals.overall, prizes)) {
            lines.append(QString::fromStdString(line));
        }
    }
    m_prizeTotal->setText(lines.join(QStringLiteral(u"　")));
    m_prizeTotal->setToolTip(lines.join(QLatin1Char('\n')));
    m_prizeTotal->setVisible(!lines.isEmpty());
}

bool MainWindow::refuseOutdatedMarks()
{
    if (!marksOutdated()) {
        return false;
    }
    MessageBox::Warn(this, kSearchAgain);
    return true;
}

void MainWindow::applyFilter(int index)
{
    fillWinningList(index);
}

} // namespace kasuberu
