#include "ui/main_window.h"

#include "report/messages.h"
#include "report/result_columns.h"
#include "store/records.h"
#include "ui/about_box.h"
#include "ui/draw_picker_dialog.h"
#include "ui/lottery_entry_dialog.h"
#include "ui/postcard_entry_dialog.h"
#include "ui/quick_check_dialog.h"
#include "ui/search_entry_dialog.h"
#include "ui/tally_dialog.h"
#include "ui/toolkit/app_titles.h"
#include "ui/toolkit/cp932_table_model.h"
#include "ui/toolkit/cp932_text.h"
#include "ui/toolkit/event_hooks.h"
#include "ui/toolkit/program_look.h"
#include "ui/toolkit/report_list.h"
#include "ui/winning_entry_dialog.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTreeView>

#include <algorithm>
#include <array>

namespace kasuberu {
namespace {

// The window's outer size at creation and its smallest outer size.
constexpr QSize kMinimumOuterSize(538, 304);
// Layout of the right-hand column, in pixels from the outer width and the panel's top.
constexpr int kRightColumnFromRight = 146;
constexpr int kRightColumnWidth = 121;
constexpr int kPanelWidthMargin = 9;
constexpr int kPanelHeightMargin = 63;
constexpr int kResultListWidthMargin = 171;
constexpr int kStatusBarHeight = 17;
// The layout rules are stated for the outer size of a window whose borders, title bar and menu
// bar take 8 pixels of its width and 46 of its height. Window managers draw frames of their own,
// or none, and the menu bar's height follows the font; so the outer size is reckoned from the area
// between the menu bar and the status bar, with that classic frame and the status bar added.
// Every size, the first included, then lays out by one rule whatever the frame, and the panel
// always reaches down to the status bar.
constexpr QSize kAroundPanelArea(8, 46 + kStatusBarHeight);
constexpr QSize kSmallestPanelArea = kMinimumOuterSize - kAroundPanelArea;

// The result columns' widths in the list, in pixels, in the order of ResultColumn.
constexpr std::array<int, kResultColumnCount> kResultColumnWidths = {40, 100, 50, 70, 80};
static_assert(std::ranges::find(kResultColumnWidths, 0) == kResultColumnWidths.end(),
              "every column has its width");

// The result list's columns, under the same captions as the CSV's and the printed list's.
QList<ListColumn> ResultListColumns()
{
    QList<ListColumn> columns;
    for (const ResultColumn column : kResultColumns) {
        const std::string_view caption = ResultColumnCaption(column);
        columns.append({QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())),
                        kResultColumnWidths[static_cast<std::size_t>(column)]});
    }
    // Row numbers run up to the table's capacity.
    columns[static_cast<qsizetype>(ResultColumn::RowNumber)].widestText =
        QString::number(kSearchCapacity);
    return columns;
}

} // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(WindowTitle());
    ApplyProgramLook(this);
    createControls();
    createClaimStatus();
    createMenus();
    // The smallest window is the one whose panel area is the smallest; its menu bar and status
    // bar come on top of that.
    resize(minimumSizeHint());
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                    screen()->availableGeometry()));
    createDialogs();
}

void MainWindow::createControls()
{
    auto* central = new QWidget(this);
    central->setMinimumSize(kSmallestPanelArea);
    setCentralWidget(central);
    OnResize(central, [this] { layOutControls(); });

    m_panel = new QFrame(central);
    m_panel->setObjectName(QStringLiteral("panel"));
    m_panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_panel->setGeometry(0, 0, 529, 241);

    m_resultList = new QTreeView(m_panel);
    m_resultList->setObjectName(QStringLiteral("resultList"));
    m_resultList->setGeometry(0, 0, 377, 241);
    m_resultModel = SetUpReportList(m_resultList, ResultListColumns(), QStringLiteral(u"結果一覧"));
    // Anywhere in the list, as the old list view did: a double-click below the rows opens the
    // selected row, and does nothing only when no row is selected.
    OnDoubleClick(m_resultList, [this] { editSelectedTicket(); });

    m_filterBox = new QComboBox(m_panel);
    m_filterBox->setObjectName(QStringLiteral("filterBox"));
    m_filterBox->setGeometry(392, 24, kRightColumnWidth, m_filterBox->sizeHint().height());
    m_filterBox->setEditable(false);
    m_filterBox->setAccessibleName(QStringLiteral(u"表示の絞り込み"));
    m_filterBox->addItem(FromCp932(kFilterAll));
    m_filterBox->addItem(FromCp932(kFilterWinners));
    m_filterBox->setCurrentIndex(0);
    // activated comes from the user's choice only; a selection set from code stays silent.
    connect(m_filterBox, &QComboBox::activated, this, &MainWindow::applyFilter);

    m_winningListLabel = new QLabel(QStringLiteral(u"当たり番号一覧"), m_panel);
    m_winningListLabel->setObjectName(QStringLiteral("winningListLabel"));
    m_winningListLabel->move(392, 64);

    m_winningList = new QTreeView(m_panel);
    m_winningList->setObjectName(QStringLiteral("winningList"));
    m_winningList->setGeometry(392, 80, kRightColumnWidth, 145);
    m_winningModel =
        SetUpReportList(m_winningList, {{QStringLiteral(u"組"), 40}, {QStringLiteral(u"番号"), 60}},
                        QStringLiteral(u"当たり番号一覧"));
    m_winningListLabel->setBuddy(m_winningList);

    setTabOrder(m_resultList, m_filterBox);
    setTabOrder(m_filterBox, m_winningList);

    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("statusBar"));
    bar->setFixedHeight(kStatusBarHeight);
    bar->setSizeGripEnabled(true);
}

QMenu* MainWindow::addMenu(QMenu* parent, const char* name, const QString& caption)
{
    QMenu* menu = parent != nullptr ? parent->addMenu(caption) : menuBar()->addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    menu->menuAction()->setObjectName(QLatin1String(name));
    return menu;
}

QAction* MainWindow::addMenuItem(QMenu* menu, const char* name, const QString& caption,
                                 void (MainWindow::*handler)())
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    connect(action, &QAction::triggered, this, handler);
    return action;
}

void MainWindow::createMenus()
{
    menuBar()->setObjectName(QStringLiteral("menuBar"));

    QMenu* file = addMenu(nullptr, "fileMenu", QStringLiteral(u"ファイル(&F)"));
    QMenu* open = addMenu(file, "openMenu", QStringLiteral(u"開く(&O)"));
    addMenuItem(open, "openSearchDataAction", QStringLiteral(u"検索データ(&D)"),
                &MainWindow::openSearchData);
    addMenuItem(open, "openWinningNumbersAction", QStringLiteral(u"当たり番号(&N)"),
                &MainWindow::openWinningNumbers);
    QMenu* save = addMenu(file, "saveMenu", QStringLiteral(u"保存(&S)"));
    addMenuItem(save, "saveSearchDataAction", QStringLiteral(u"検索データ(&D)"),
                &MainWindow::saveSearchData);
    addMenuItem(save, "saveWinningNumbersAction", QStringLiteral(u"当たり番号(&N)"),
                &MainWindow::saveWinningNumbers);
    QMenu* clear = addMenu(file, "clearMenu", QStringLiteral(u"クリア(&C)"));
    addMenuItem(clear, "clearSearchDataAction", QStringLiteral(u"検索データ(&D)"),
                &MainWindow::clearSearchData);
    addMenuItem(clear, "clearWinningNumbersAction", QStringLiteral(u"当たり番号(&N)"),
                &MainWindow::clearWinningNumbers);
    // Tickets in from other programs, results out to them.
    file->addSeparator();
    addMenuItem(file, "importAction", QStringLiteral(u"インポート(&I)…"),
                &MainWindow::importTickets);
    addMenuItem(file, "exportAction", QStringLiteral(u"書き出し(&X)…"), &MainWindow::exportResults);
    addMenuItem(file, "printAction", QStringLiteral(u"印刷(&P)…"), &MainWindow::printWinners);
    file->addSeparator();
    // The shipped draws, apart from the file commands above and before 終了, which stays last.
    addMenuItem(file, "chooseDrawAction", QStringLiteral(u"当選番号を選ぶ(&D)…"),
                &MainWindow::chooseDraw);
    addMenuItem(file, "enterPostcardDrawAction", QStringLiteral(u"お年玉の当選番号を入力(&Y)…"),
                &MainWindow::enterPostcardDraw);
    addMenuItem(file, "enterLotteryDrawAction", QStringLiteral(u"宝くじの当せん番号を入力(&L)…"),
                &MainWindow::enterLotteryDraw);
    m_loadRemindedAction = addMenuItem(file, "loadRemindedDrawAction",
                                       QStringLiteral(u"引換期限の近い回を読み込む(&R)"),
                                       &MainWindow::loadRemindedDraw);
    m_loadRemindedAction->setEnabled(false);
    file->addSeparator();
    addMenuItem(file, "exitAction", QStringLiteral(u"終了(&E)"), &MainWindow::exitProgram);

    QMenu* edit = addMenu(nullptr, "editMenu", QStringLiteral(u"編集(&E)"));
    addMenuItem(edit, "editSearchDataAction", QStringLiteral(u"検索データ(&D)"),
                &MainWindow::editSearchData);
    addMenuItem(edit, "editWinningNumbersAction", QStringLiteral(u"当たり番号(&N)"),
                &MainWindow::editWinningNumbers);

    QMenu* run = addMenu(nullptr, "runMenu", QStringLiteral(u"実行(&X)"));
    addMenuItem(run, "findWinnersAction", QStringLiteral(u"当たり番号検索(&S)"),
                &MainWindow::findWinners);
    addMenuItem(run, "quickCheckAction", QStringLiteral(u"簡易チェック(&E)"),
                &MainWindow::openQuickCheck);
    addMenuItem(run, "lastDigitTallyAction", QStringLiteral(u"下１桁本数確認(&O)"),
                &MainWindow::tallyLastDigit);
    addMenuItem(run, "lastTwoDigitsTallyAction", QStringLiteral(u"下２桁本数確認(&T)"),
                &MainWindow::tallyLastTwoDigits);

    QMenu* help = addMenu(nullptr, "helpMenu", QStringLiteral(u"ヘルプ(&H)"));
    addMenuItem(help, "helpAction", QStringLiteral(u"カスベルヘルプ(&H)"), &MainWindow::showHelp);
    addMenuItem(help, "aboutAction", QStringLiteral(u"カスベルについて(&A)"),
                &MainWindow::showAbout);
}

// In the order the program has always created them, after the main window itself.
void MainWindow::createDialogs()
{
    m_aboutBox = new AboutBox(this);
    m_searchEntryDialog = new SearchEntryDialog(this);
    m_winningEntryDialog = new WinningEntryDialog(this);
    m_quickCheckDialog = new QuickCheckDialog(this);
    m_tallyDialog = new TallyDialog(this);
    m_drawPicker = new DrawPickerDialog(this);
    m_postcardEntryDialog = new PostcardEntryDialog(this);
    m_lotteryEntryDialog = new LotteryEntryDialog(this);
}

int MainWindow::resultTicketSlot(int row) const
{
    const int position = m_resultModel->rowKey(row);
    return position > 0 ? position - 1 : -1;
}

void MainWindow::exitProgram()
{
    close();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // A save that did not happen keeps the window, and with it the unsaved records.
    if (offerToSaveBeforeClosing()) {
        event->accept();
    } else {
        event->ignore();
    }
}

void MainWindow::layOutControls()
{
    const QSize outer = centralWidget()->size() + kAroundPanelArea;
    const int w = outer.width();
    const int h = outer.height();
    const int panelHeight = h - kPanelHeightMargin;
    m_panel->resize(w - kPanelWidthMargin, panelHeight);
    m_resultList->resize(w - kResultListWidthMargin, panelHeight);
    const int rightLeft = w - kRightColumnFromRight;
    m_filterBox->move(rightLeft, m_filterBox->y());
    m_winningList->move(rightLeft, m_winningList->y());
    m_winningListLabel->move(rightLeft, m_winningListLabel->y());
}

} // namespace kasuberu
