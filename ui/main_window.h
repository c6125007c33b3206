#pragma once
// The main window: the result list on the left, the filter box and the winning-number list on
// the right, and the menu bar that carries every command of the program. It owns the program's
// dialogs, created once with it and kept until it goes. The window holds no data: the tables
// live in the store, and the lists show what the report layer reads.

#include "draws/calendar_date.h"
#include "draws/draw_catalogue.h"
#include "draws/listed_draws.h"
#include "report/result_view.h"
#include "report/ticket_prizes.h"
#include "report/winning_rows.h"

#include <QMainWindow>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QTreeView;

namespace kasuberu {

class AboutBox;
class Cp932TableModel;
class DrawPickerDialog;
class LotteryEntryDialog;
class PostcardEntryDialog;
class QuickCheckDialog;
class SearchEntryDialog;
class StatusTextLabel;
class TallyDialog;
class WinningEntryDialog;

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);

    // Refills the result list with view, which the export and the print then take out too.
    // Returns the number of rows with a class text (every ticket) or of rows (the others).
    int fillResultList(const ResultView& view);
    // Rebuilds the filter box and the winning-number list for a filter index and selects it
    // (or "全表示" when it showed nothing). Never runs applyFilter.
    void fillWinningList(int selection);
    // The 0-based table slot of the ticket shown in result row row, or -1.
    int resultTicketSlot(int row) const;

    // Menu commands.
    void openSearchData();
    void openWinningNumbers();
    void saveSearchData();
    void saveWinningNumbers();
    void clearSearchData();
    void clearWinningNumbers();
    void importTickets();
    void exportResults();
    void printWinners();
    void chooseDraw();
    void enterPostcardDraw();
    void enterLotteryDraw();
    // Keeps a draw typed in among the user's draws (its file named from stem) and gives the path
    // of its winning-number file, or tells why not and gives an empty path.
    std::filesystem::path keepTypedDraw(DrawEntry& entry, const char* stem, std::string bytes);
    // Loads the draw the start-up reminder names first (its menu item, or a double-click on it).
    void loadRemindedDraw();
    void exitProgram();
    void editSearchData();
    void editWinningNumbers();
    void findWinners();
    void openQuickCheck();
    void tallyLastDigit();
    void tallyLastTwoDigits();
    void showHelp();
    void showAbout();
    // The filter box's change, run only when the user picks an item.
    void applyFilter(int index);
    // Double-click on the result list: the selected row's ticket in the search-data entry dialog.
    void editSelectedTicket();

    // The folder of the shipped draws (found beside the program unless set; tests set it).
    // Claim periods are told from Today(), whose day tests fix as they do for every program.
    void setDrawsFolder(const std::filesystem::path& folder);
    // Names in the status bar the draws, shipped or the user's, whose claim period ends soon or
    // has just started; run once at start-up.
    void showDeadlineReminder();
    // The winning numbers now hold what was loaded from file; an empty path means they are no
    // file's (cleared, typed in, or a failed load). While file is a shipped draw, the status bar
    // shows its claim period and a search with winners may remind the user of it.
    void setWinningSource(const std::filesystem::path& file);
    // Whether path lies in the shipped draws' folder, which the program never writes.
    bool isInDrawsFolder(const std::filesystem::path& path) const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void createMenus();
    void createDialogs();
    QMenu* addMenu(QMenu* parent, const char* name, const QString& caption);
    QAction* addMenuItem(QMenu* menu, const char* name, const QString& caption,
                         void (MainWindow::*handler)());
    void openTally(int tailLength);
    // The open command for the winning numbers with its save question, where choose gives the
    // file to load (empty: nothing is loaded).
    void openWinningNumbersFrom(const std::function<std::filesystem::path()>& choose);
    void createClaimStatus();
    std::filesystem::path drawsFolder() const;
    // Reads the shipped draws and the user's own.
    ListedDraws loadDraws() const;
    // Why the shipped list offers no draw, for the user, or empty when it does.
    static QString shippedListFault(const ListedDraws& draws);
    // The entry (shipped or the user's) whose file is file, or nothing.
    std::optional<DrawEntry> findListedDraw(const std::filesystem::path& file) const;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showClaimStatus();
    // One text at a time in the status bar, so that it can be read at the smallest window: the
    // reminder stands there until a draw is loaded.
    void showOneStatusText();
    // The loaded draw as the user's list now has it, after its title or period was changed
    // there or it was removed (its numbers stay loaded, no longer as that listed draw).
    void followUserDrawChanges(const UserDraws& user);
    // The loaded shipped draw as the window names it: its title marked when the user has
    // changed its numbers since; none when no shipped draw is loaded.
    std::optional<DrawEntry> shownDraw() const;
    // The reminder of the loaded draw's claim period for a search result, or empty.
    QString claimReminder() const;
    // Whether the result list shows the marks of a search whose prize list has changed since:
    // they must not be printed or written out under the winning numbers loaded now.
    bool marksOutdated() const;
    // Says so in the status bar while it is the case.
    void showWhetherMarksAreOutdated();
    // The prizes of the loaded classes, by class name, from the listed draw they were loaded
    // from; none when they are no listed draw's or it has no prizes.
    ClassPrizes loadedClassPrizes() const;
    // What the searched tickets won, in the status bar beside the claim period, while the list
    // shows a search's marks that are not outdated and the loaded classes have prizes.
    void showPrizeTotal();
    // Tells the user to search again when the marks are outdated, and returns whether it did.
    bool refuseOutdatedMarks();
    // The save question before closing; false when a save the user asked for did not happen.
    bool offerToSaveBeforeClosing();
    void layOutControls();

    QFrame* m_panel = nullptr;
    QTreeView* m_resultList = nullptr;
    QComboBox* m_filterBox = nullptr;
    QLabel* m_winningListLabel = nullptr;
    QTreeView* m_winningList = nullptr;
    StatusTextLabel* m_claimStatus = nullptr;
    QLabel* m_searchAgainNote = nullptr;
    QLabel* m_prizeTotal = nullptr;
    StatusTextLabel* m_deadlineReminder = nullptr;
    QAction* m_loadRemindedAction = nullptr;
    // The file of the draw the reminder names first.
    std::filesystem::path m_remindedDraw;
    Cp932TableModel* m_resultModel = nullptr;
    Cp932TableModel* m_winningModel = nullptr;
    // What the result list shows, as last given to fillResultList.
    ResultView m_shownView;
    // The prize list the last search read.
    PrizeList m_searchedPrizeList;

    // Children of the window, hidden until a command shows one modally.
    AboutBox* m_aboutBox = nullptr;
    SearchEntryDialog* m_searchEntryDialog = nullptr;
    WinningEntryDialog* m_winningEntryDialog = nullptr;
    QuickCheckDialog* m_quickCheckDialog = nullptr;
    TallyDialog* m_tallyDialog = nullptr;
    DrawPickerDialog* m_drawPicker = nullptr;
    PostcardEntryDialog* m_postcardEntryDialog = nullptr;
    LotteryEntryDialog* m_lotteryEntryDialog = nullptr;

    std::filesystem::path m_drawsFolder;
    // The draw (shipped or the user's) the winning numbers were loaded from, until other numbers
    // are loaded or they are cleared, and its numbers as loaded.
    std::optional<DrawEntry> m_loadedDraw;
    WinningRows m_loadedDrawNumbers;
};

} // namespace kasuberu
