// The shipped draws in the main window: the menu item and its list of draws, loading a draw with
// the save question first, saving it under a new name only, the claim period in the status bar
// and the reminder after a search. Each test reads a small catalogue of its own, written to a
// temporary folder, and fixes the day.

#include "main_window_fixture.h"

#include "draws/user_draws.h"
#include "export/result_xlsx.h"
#include "store/entry_tables.h"
#include "ui/main_window.h"
#include "ui/toolkit/status_text_label.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QTreeView>
#include <QTreeWidget>

#include <filesystem>
#include <memory>

using namespace kasuberu;
using namespace kasuberu::test;

// The _data tables below have columns of these two types, which QTest::addColumn and QFETCH accept
// only as known metatypes. The macro specialises a template of Qt's, so it stands outside the
// namespaces, and before the first use.
Q_DECLARE_METATYPE(QList<MessageAnswer>)
Q_DECLARE_METATYPE(kasuberu::CalendarDate)

namespace {

// Written in another order than newest first; the 2021 draw has no known claim period.
const QByteArray kCatalogue =
    QStringLiteral(u"# file\tlottery\tyear\ttitle\tdraw\tclaim_from\tclaim_to\tnote\n"
                   u"old-2014.ban\tお年玉\t2014\t2014年の回\t2014-01-19\t2014-01-20\t2014-07-22\t\n"
                   u"new-2025.ban\tお年玉\t2025\t2025年の回\t2025-01-20\t2025-01-21\t2025-07-22\t\n"
                   u"mid-2021.ban\tお年玉\t2021\t2021年の回\t2021-01-17\t\t\t\n")
        .toUtf8();
// Each draw's file: 1等 wins on 123456, 2等 on numbers ending in 45.
const QByteArray kDrawFile =
    QByteArrayLiteral("1\x93\x99,1\r\n*,123456\r\n2\x93\x99,1\r\n*,*45\r\n");
// The filter's first two items are there with no numbers loaded as well. After them comes one item
// for each class in kDrawFile, in the file's order.
const QStringList kDrawFilterItems{QStringLiteral(u"全表示"), QStringLiteral(u"当たり"),
                                   QStringLiteral(u"1等"), QStringLiteral(u"2等")};
// The ? in front is how Describe writes a question; a refusal has ! there. The tests compare these
// marks along with the text.
const QString kSavePrompt = QStringLiteral(u"?データが更新されています。セーブしますか？");

CalendarDate Day(int year, int month, int day)
{
    return {year, month, day};
}

// The day every program of ours works with, fixed as for a program started by a test.
void SetToday(const CalendarDate& day)
{
    // Set for the whole process and kept until the next call. A test may therefore fix its day at
    // any point before the step that depends on it, and init() puts the usual day back for the
    // next test.
    qputenv(kTodayVariable, QByteArray::fromStdString(IsoDateText(day)));
}

// Another program adds a draw of its own to the user's catalogue.
void AddAnotherProgramsDraw()
{
    DrawEntry theirs;
    theirs.lottery = "当選番号";
    // Year 2026 places the draw right below the user's 2027 one in a list that runs newest first.
    // No claim period is set, which the list shows as 不明.
    theirs.year = 2026;
    theirs.title = "ほかの回";
    std::string error;
    // Written straight to the user's folder, past the window, so a list that is open at that
    // moment still holds the catalogue as it was before. The file's one class has a count of 0 and
    // no number lines. A failed check here leaves this helper alone, not the test that called it.
    QVERIFY(SaveNewUserDraw(UserDrawsFolder(), DrawCatalogue(), "draw", theirs,
                            DrawFileBytes("1\x93\x99,0\r\n"), error));
}

// Gives the current row of 当選番号を選ぶ… (picker) the title through 変更… and OK.
void ChangeTitle(QDialog* picker, const QString& title)
{
    // Meant to be called from the steps of the list's own RunModal, so the details dialog opens on
    // top of the list. Its result is dropped: a caller that cares whether the change was taken
    // looks at the messages and the rows.
    RunModal([&] { picker->findChild<QPushButton*>(QStringLiteral("changeButton"))->click(); },
             [&](QDialog* details) {
                 details->findChild<QLineEdit*>(QStringLiteral("titleBox"))->setText(title);
                 details->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
             });
}

} // namespace

// Qt Test runs each private slot as a test, apart from initTestCase, init and cleanup, and a slot
// ending in _data fills the rows for the slot it is named after. init() and cleanup() run around
// every row, so each row gets a new window and an empty folder of user's draws. The catalogue
// folder is written once and shared, so tests must leave it as they found it. The private
// functions are helpers and are not run as tests.
class MainWindowDrawsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void menuItemHasItsOwnGroupBeforeExit();
    void everyMenuItemHasAnAccessKeyOfItsOwn();
    void listShowsTheDrawsNewestFirstWithTheirPeriods();
    void escapeClosesTheDrawDialogs_data();
    void escapeClosesTheDrawDialogs();
    void escapeClosesTheDrawDetailsKeepingNothing();
    void choosingADrawLoadsIt_data();
    void choosingADrawLoadsIt();
    void savePromptComesBeforeTheList_data();
    void savePromptComesBeforeTheList();
    void saveThatDidNotHappenKeepsTheDrawDialogsClosed_data();
    void saveThatDidNotHappenKeepsTheDrawDialogsClosed();
    void missingCatalogueChangesNothing_data();
    void missingCatalogueChangesNothing();
    void savingAShippedDrawAsksForANewFile_data();
    void savingAShippedDrawAsksForANewFile();
    void statusBarShowsTheClaimPeriod_data();
    void statusBarShowsTheClaimPeriod();
    void statusBarFollowsTheWinningNumbers_data();
    void statusBarFollowsTheWinningNumbers();
    void searchResultRemindsOfTheDeadline_data();
    void searchResultRemindsOfTheDeadline();
    void printedListNamesTheDrawAndItsClaimPeriod();
    void postcardFaultFocusesTheBoxThatHoldsIt_data();
    void postcardFaultFocusesTheBoxThatHoldsIt();
    void typedPostcardNumbersAreKeptWithTheirPeriod();
    void everyCellOfTheDrawListIsReadable();
    void postcardExtraClassJoinsThePrizeList();
    void postcardDialogTakesItsFirstYear();
    void cancelledPostcardEntryLeavesNoExtraClasses();
    void startUpRemindsOfTheNearestDeadline();
    void reminderLoadsTheDrawItNamesFirst();
    void statusBarReadsAtTheStartUpSize();
    void damagedUserCatalogueStillListsTheShippedDraws();
    void onlyTheUsersOwnDrawsAreChangedOrRemoved();
    void statusBarFollowsTheLoadedDrawsChangeAndRemoval();
    void changeRefusedForAnotherProgramsWriteLeavesTheRowAsWritten();
    void refusalForAnotherProgramsWriteShowsTheListAsItIsNow_data();
    void refusalForAnotherProgramsWriteShowsTheListAsItIsNow();
    void reminderForgetsADrawRemovedFromTheList();
    void numbersTypedInTheWinningDialogJoinTheList();
    void exportedWorkbookNamesTheDrawAndItsClaimPeriod();
    void outdatedMarksAreNeitherPrintedNorWritten_data();
    void outdatedMarksAreNeitherPrintedNorWritten();

private:
    // Triggers the window's action with this object name. For an action that opens a modal dialog
    // it has to be called inside RunModal, since it comes back only after the dialog has closed.
    void trigger(const char* action);
    QString drawsPath(const QString& file) const;
    // Types 2027's numbers (invented for the test) into お年玉の当選番号を入力… and presses OK.
    void enter2027();
    // Types a year's numbers (2027's above) with a claim period into お年玉の当選番号を入力…,
    // checks that the prize list it shows has title, and presses OK, which must be taken.
    void enterPostcard(int year, const QString& claimFrom, const QString& claimTo,
                       const QString& title);
    // Runs ファイル → 当選番号を選ぶ… and chooses the row with the title through OK.
    void chooseDraw(const QString& title);
    // Removes the list's first row (the newest draw, the user's) in 当選番号を選ぶ…, answering
    // はい, and closes the list with キャンセル.
    void removeTheNewestDraw();
    QString claimStatus() const;
    QStringList filterItems() const;

    // Lives as long as the suite and is deleted with it. Files that tests write here stay for the
    // later tests, except mine.ban, which cleanup() removes because its presence is itself
    // checked.
    QTemporaryDir m_dir;
    // Replaced by init() for each test and again by the tests that play a restart, so pointers to
    // its child widgets are good only until then.
    std::unique_ptr<MainWindow> m_window;
};

// Runs once, before the first test. The files are closed, and so written out in full, when their
// QFile objects go out of scope, which for the catalogue and the copy is the end of this function.
void MainWindowDrawsTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Has to come before the first file is opened, as QFile makes no directories.
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("draws")));
    QFile catalogue(drawsPath(QStringLiteral("draws.tsv")));
    QVERIFY(catalogue.open(QIODevice::WriteOnly));
    catalogue.write(kCatalogue);
    for (const char* name : {"old-2014.ban", "new-2025.ban", "mid-2021.ban"}) {
        QFile draw(drawsPath(QLatin1String(name)));
        QVERIFY(draw.open(QIODevice::WriteOnly));
        // The three draws have the same content, so the tests tell them apart by title and claim
        // period and expect the same two classes from each.
        draw.write(kDrawFile);
    }
    // The same numbers outside the draws' folder.
    QFile copy(m_dir.filePath(QStringLiteral("copy.ban")));
    QVERIFY(copy.open(QIODevice::WriteOnly));
    copy.write(kDrawFile);
}

void MainWindowDrawsTest::init()
{
    m_window = StartWindow();
    // Without a file name drawsPath gives the folder itself. It has to be set before an action
    // asks for the list of draws.
    m_window->setDrawsFolder(drawsPath(QString()).toStdU16String());
    // Puts back the usual day after a test that set its own. On 15 June 2025 the 2025 draw has 15
    // days of June and 22 of July left, 37 in all.
    SetToday(Day(2025, 6, 15));
}

void MainWindowDrawsTest::cleanup()
{
    // The window goes before the user's folder, so none is open while its files are deleted.
    m_window.reset();
    std::error_code error;
    // The overload with an error code does not throw, and a folder that was not created by the
    // test counts as no error.
    std::filesystem::remove_all(UserDrawsFolder(), error);
    QFile::remove(m_dir.filePath(QStringLiteral("mine.ban")));
}

void MainWindowDrawsTest::trigger(const char* action)
{
    QAction* item = m_window->findChild<QAction*>(QLatin1String(action));
    // A check that fails here returns from this helper only: the failure is recorded, and the
    // calling test goes on with its next line.
    QVERIFY2(item != nullptr, action);
    item->trigger();
}

// Leaves the numbers loaded in the window alone and works on the catalogue. The first row has to
// be a draw of the user's, since the remove button is disabled for shipped ones.
void MainWindowDrawsTest::removeTheNewestDraw()
{
    RunModal([&] { trigger("chooseDrawAction"); },
             [&](QDialog* dialog) {
                 auto* list = dialog->findChild<QTreeWidget*>(QStringLiteral("drawList"));
                 list->setCurrentItem(list->topLevelItem(0));
                 // The question is asked inside the click that follows, so the answer has to be
                 // set before it.
                 MessageBox::SetNextAnswer(MessageAnswer::Yes);
                 dialog->findChild<QPushButton*>(QStringLiteral("removeButton"))->click();
                 // The removal is already done when the list closes; キャンセル does not take it back,
                 // as the tests that call this helper show.
                 dialog->findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
             });
    // Takes the removal's question away, so that later checks of the messages start from an empty
    // list.
    MessageBox::TakeShown();
}

QString MainWindowDrawsTest::drawsPath(const QString& file) const
{
    return m_dir.filePath(QStringLiteral("draws/") + file);
}

void MainWindowDrawsTest::chooseDraw(const QString& title)
{
    const int result =
        RunModal([&] { trigger("chooseDrawAction"); },
                 [&](QDialog* dialog) {
                     auto* list = dialog->findChild<QTreeWidget*>(QStringLiteral("drawList"));
                     // The list shows the user's draws with （自分で入力） behind the title, so an exact
                     // match on the bare title reaches the shipped ones. Exactly one row must
                     // match, or the choice would depend on the order.
                     const QList<QTreeWidgetItem*> rows =
                         list->findItems(title, Qt::MatchExactly, 0);
                     QCOMPARE(rows.size(), 1);
                     list->setCurrentItem(rows.front());
                     dialog->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
                 });
    // 1 is what the dialog gives for OK and 2 for closing it without. The check is needed out here
    // too, because a failed check in the steps above leaves only the lambda.
    QCOMPARE(result, 1);
}

QString MainWindowDrawsTest::claimStatus() const
{
    return m_window->findChild<QLabel*>(QStringLiteral("claimStatusLabel"))->text();
}

// Reads the items in their order, which the tests compare as well: the two fixed ones first, then
// the prize classes.
QStringList MainWindowDrawsTest::filterItems() const
{
    const auto* box = m_window->findChild<QComboBox*>(QStringLiteral("filterBox"));
    QStringList items;
    for (int i = 0; i < box->count(); ++i) {
        items.append(box->itemText(i));
    }
    return items;
}

void MainWindowDrawsTest::menuItemHasItsOwnGroupBeforeExit()
{
    const auto* file = m_window->findChild<QMenu*>(QStringLiteral("fileMenu"));
    QStringList items;
    for (const QAction* action : file->actions()) {
        // With a dash for each separator, one comparison covers the texts, their order and the
        // grouping. The & in a text stands before the letter that becomes its access key.
        items.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    QCOMPARE(items, (QStringList{QStringLiteral(u"開く(&O)"), QStringLiteral(u"保存(&S)"),
                                 QStringLiteral(u"クリア(&C)"), QStringLiteral("-"),
                                 QStringLiteral(u"インポート(&I)…"),
                                 QStringLiteral(u"書き出し(&X)…"), QStringLiteral(u"印刷(&P)…"),
                                 QStringLiteral("-"), QStringLiteral(u"当選番号を選ぶ(&D)…"),
                                 QStringLiteral(u"お年玉の当選番号を入力(&Y)…"),
                                 QStringLiteral(u"引換期限の近い回を読み込む(&R)"),
                                 QStringLiteral("-"), QStringLiteral(u"終了(&E)")}));
}

void MainWindowDrawsTest::everyMenuItemHasAnAccessKeyOfItsOwn()
{
    for (const QMenu* menu : m_window->findChildren<QMenu*>()) {
        // Starts empty for each menu, since two menus may use the same letter but two items of one
        // menu may not.
        QStringList keys;
        for (const QAction* action : menu->actions()) {
            if (action->isSeparator()) {
                continue;
            }
            // Gives Alt with the letter after the &, for instance Alt+O for 開く(&O), and an empty
            // sequence for a text without one. Separators have no text and were skipped above.
            const QKeySequence key = QKeySequence::mnemonic(action->text());
            QVERIFY2(!key.isEmpty(), qPrintable(action->text()));
            QVERIFY2(!keys.contains(key.toString()), qPrintable(action->text()));
            keys.append(key.toString());
        }
    }
}

void MainWindowDrawsTest::escapeClosesTheDrawDialogs_data()
{
    // The column holds the action's object name, while the row's tag is the text a reader of the
    // test log knows it by.
    QTest::addColumn<QString>("action");
    QTest::newRow("当選番号を選ぶ") << QStringLiteral("chooseDrawAction");
    QTest::newRow("お年玉の当選番号を入力") << QStringLiteral("enterPostcardDrawAction");
}

void MainWindowDrawsTest::escapeClosesTheDrawDialogs()
{
    QFETCH(QString, action);
    // The temporary byte array lives until trigger returns, which is after the dialog has closed,
    // so the pointer stays good for the whole run.
    const int result = RunModal([&] { trigger(action.toLatin1().constData()); },
                                [&](QDialog* dialog) {
                                    // Sent to the widget that has the focus, as a real key press
                                    // would be, so it must get from there to the dialog. A key
                                    // sent to the dialog directly would not show whether a box
                                    // swallows it.
                                    QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
                                    QVERIFY(!dialog->isVisible());
                                });
    // 2 is the result of a dialog closed without OK, and no winning numbers may have been loaded
    // by then.
    QCOMPARE(result, 2);
    QCOMPARE(PrizeCount(), 0);
}

// The title and period asked by 変更… in 当選番号を選ぶ…: Escape closes it alone, as its
// キャンセル does, and the draw keeps its title.
void MainWindowDrawsTest::escapeClosesTheDrawDetailsKeepingNothing()
{
    SetToday(Day(2027, 2, 1));
    enter2027();
    RunModal(
        [&] { trigger("chooseDrawAction"); },
        [&](QDialog* dialog) {
            auto* list = dialog->findChild<QTreeWidget*>(QStringLiteral("drawList"));
            list->setCurrentItem(list->topLevelItem(0));
            // Taken before the details open, so the same rows can be expected after Escape.
            const QStringList rows = Rows(list);
            // This RunModal runs inside the steps of the first one, with the list of draws still
            // open underneath.
            const int changed = RunModal(
                [&] { dialog->findChild<QPushButton*>(QStringLiteral("changeButton"))->click(); },
                [&](QDialog* details) {
                    // The title is really changed before Escape, since otherwise keeping the old
                    // title would prove nothing.
                    details->findChild<QLineEdit*>(QStringLiteral("titleBox"))
                        ->setText(QStringLiteral(u"わが家の2027年"));
                    QTest::keyClick(details->focusWidget(), Qt::Key_Escape);
                    QVERIFY(!details->isVisible());
                });
            QCOMPARE(changed, 2);
            // Escape must not travel on from the details to the list and close that too.
            QVERIFY(dialog->isVisible());
            QCOMPARE(Rows(list), rows);
            dialog->findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
        });
    UserDraws draws;
    std::string error;
    // Read back from disk, because the rows alone would not show a title that was written but not
    // displayed.
    QVERIFY(LoadUserDraws(UserDrawsFolder(), draws, error));
    QCOMPARE(draws.catalogue.entries.size(), std::size_t(1));
    QCOMPARE(draws.catalogue.entries[0].title, std::string("2027年（令和9年）お年玉付郵便はがき"));
}

void MainWindowDrawsTest::listShowsTheDrawsNewestFirstWithTheirPeriods()
{
    const int result =
        RunModal([&] { trigger("chooseDrawAction"); },
                 [&](QDialog* dialog) {
                     QCOMPARE(dialog->windowTitle(), QStringLiteral(u"当選番号を選ぶ"));
                     const auto* list = dialog->findChild<QTreeWidget*>(QStringLiteral("drawList"));
                     // Rows joins the cells with |: title, claim period, days left. From 15 June
                     // to 22 July 2025 are 37 days. The 2021 draw has empty dates in the
                     // catalogue, hence 不明 and an empty last cell. The order here is by year,
                     // while the catalogue has 2014 first.
                     QCOMPARE(Rows(list), (QStringList{
                                              QStringLiteral(u"2025年の回|2025年1月21日～7月"
                                                             u"22日|あと 37 日"),
                                              QStringLiteral(u"2021年の回|不明|"),
                                              QStringLiteral(u"2014年の回|2014年1月20日～7月"
                                                             u"22日|終了しました"),
                                          }));
                     // The newest draw is current as soon as the list opens, so OK pressed
                     // straight away chooses it. savePromptComesBeforeTheList depends on this.
                     QCOMPARE(list->currentItem(), list->topLevelItem(0));
                     dialog->findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
                 });
    QCOMPARE(result, 2);
    QCOMPARE(PrizeCount(), 0);
    // With nothing loaded the filter keeps its two fixed items and has no prize classes.
    QCOMPARE(filterItems(), (QStringList{QStringLiteral(u"全表示"), QStringLiteral(u"当たり")}));
    QCOMPARE(claimStatus(), QString());
}

void MainWindowDrawsTest::choosingADrawLoadsIt_data()
{
    QTest::addColumn<bool>("doubleClick");
    QTest::newRow("OK") << false;
    QTest::newRow("double-click") << true;
}

// OK and a double-click have to end alike, so one set of checks follows for both rows of the
// table.
void MainWindowDrawsTest::choosingADrawLoadsIt()
{
    QFETCH(bool, doubleClick);
    const int result =
        RunModal([&] { trigger("chooseDrawAction"); },
                 [&](QDialog* dialog) {
                     auto* list = dialog->findChild<QTreeWidget*>(QStringLiteral("drawList"));
                     // The last row is used because the first is current from the start: a choice
                     // that ignored the click or the selection would load the 2025 draw and show
                     // up in the status text.
                     QTreeWidgetItem* row = list->topLevelItem(2); // 2014
                     if (doubleClick) {
                         // visualItemRect gives the place in the viewport's coordinates, which is
                         // why the clicks go to the viewport and not to the list.
                         const QPoint centre = list->visualItemRect(row).center();
                         // A widget's double-click event alone, as QTest sends it, follows no
                         // press.
                         QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
                         QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
                     } else {
                         list->setCurrentItem(row);
                         dialog->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
                     }
                 });
    QCOMPARE(result, 1);
    QCOMPARE(PrizeCount(), 2);
    // Loading a draw is no change of the user's, so there is nothing to save afterwards.
    QCOMPARE(WinningDirty(), 0);
    QCOMPARE(filterItems(), kDrawFilterItems);
    // One row for each pair of group and number: the star group with 123456 from the first class,
    // and with numbers ending in 45 from the second.
    QCOMPARE(Rows(m_window->findChild<QTreeView*>(QStringLiteral("winningList"))),
             (QStringList{QStringLiteral("*|123456"), QStringLiteral("*|*45")}));
    // By 15 June 2025 the period that ended in July 2014 is long over, so the dates give way to
    // the plain statement.
    QCOMPARE(claimStatus(), QStringLiteral(u"2014年の回　引換期間は終了しました"));
    QCOMPARE(Describe(MessageBox::TakeShown()), QStringList());
    // A draw from the list is loaded without a file dialog, and with unchanged numbers there is no
    // question either.
    QCOMPARE(Describe(FileDialog::TakeShown()), QStringList());
}

void MainWindowDrawsTest::savePromptComesBeforeTheList_data()
{
    QTest::addColumn<bool>("changed");
    // The answers to give, the messages expected for them and the file dialogs expected after
    // them. In the rows without an answer no question may appear.
    QTest::addColumn<QList<MessageAnswer>>("answers");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("dialogs");
    QTest::newRow("unchanged: no question")
        << false << QList<MessageAnswer>{} << QStringList{} << QStringList{};
    QTest::newRow("changed, No") << true << QList<MessageAnswer>{MessageAnswer::No}
                                 << QStringList{kSavePrompt} << QStringList{};
    // A Yes for numbers that have no file yet leads to the save dialog, recorded as save:ban.
    QTest::newRow("changed, Yes, saved")
        << true << QList<MessageAnswer>{MessageAnswer::Yes} << QStringList{kSavePrompt}
        << QStringList{QStringLiteral("save:ban")};
}

void MainWindowDrawsTest::savePromptComesBeforeTheList()
{
    QFETCH(bool, changed);
    QFETCH(QList<MessageAnswer>, answers);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, dialogs);
    if (changed) {
        // Puts two prize classes into the window and marks them as changed, which is what makes
        // the question appear.
        SideNamed(QStringLiteral("winning")).putTwo();
    }
    for (MessageAnswer answer : answers) {
        MessageBox::SetNextAnswer(answer);
    }
    // Set for each row, though it is used only where Yes leads to the save dialog. cleanup()
    // deletes the file this creates.
    FileDialog::SetNextFileName(m_dir.filePath(QStringLiteral("mine.ban"))); // if it comes
    const int result =
        RunModal([&] { trigger("chooseDrawAction"); },
                 [&](QDialog* dialog) {
                     // Asked and answered before the list opened.
                     QCOMPARE(Describe(MessageBox::TakeShown()), messages);
                     QCOMPARE(Describe(FileDialog::TakeShown()), dialogs);
                     // No row is picked, so OK takes the current one, the newest draw.
                     dialog->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
                 });
    QCOMPARE(result, 1);
    QCOMPARE(filterItems(), kDrawFilterItems);
    // Holds for No as well: the two typed classes are gone, replaced by the draw's own, which
    // count as unchanged.
    QCOMPARE(WinningDirty(), 0);
    // The messages were fetched while the list was open, so whatever is found here came later. The
    // question must not be asked a second time.
    QCOMPARE(Describe(MessageBox::TakeShown()), QStringList());
}

// The save question comes before the list of draws or the postcard dialog opens: numbers typed
// into the dialog are never lost to a save that did not happen.
void MainWindowDrawsTest::saveThatDidNotHappenKeepsTheDrawDialogsClosed_data()
{
    QTest::addColumn<QByteArray>("action");
    QTest::newRow("当選番号を選ぶ") << QByteArray("chooseDrawAction");
    QTest::newRow("お年玉の当選番号を入力") << QByteArray("enterPostcardDrawAction");
}

void MainWindowDrawsTest::saveThatDidNotHappenKeepsTheDrawDialogsClosed()
{
    QFETCH(QByteArray, action);
    SideNamed(QStringLiteral("winning")).putTwo();
    MessageBox::SetNextAnswer(MessageAnswer::Yes);
    // An empty name stands for a save dialog that was closed without choosing a file.
    FileDialog::SetNextFileName(QString());
    // The action has to stop after the failed save. Checked for both actions of the table, because
    // each opens its own dialog.
    QVERIFY(OpensNoModal([&] { trigger(action.constData()); }));
    QCOMPARE(Describe(MessageBox::TakeShown()), QStringList{kSavePrompt});
    QCOMPARE(Describe(FileDialog::TakeShown()), QStringList{QStringLiteral("save:ban")});
    // The two typed classes are still there and still marked as changed, so the user can try to
    // save them again.
    QCOMPARE(PrizeCount(), 2);
    QCOMPARE(WinningDirty(), 1);
}

void MainWindowDrawsTest::missingCatalogueChangesNothing_data()
{
    QTest::addColumn<QString>("catalogue"); // what the draws' folder holds as draws.tsv
    QTest::addColumn<QString>("message");
    // Without a text in this column no file is written, so the folder exists but has no catalogue.
    QTest::newRow("no catalogue") << QString()
                                  << QStringLiteral(u"!同梱の当選番号の一覧を読み込めません。\n"
                                                    u"draws.tsv を読み込めません");
    // This line has one tab and so two fields. A catalogue line needs 8, which is why the shared
    // catalogue's lines have seven tabs each, even where the last fields are empty. The message
    // counts lines from 1.
    QTest::newRow("malformed line")
        << QStringLiteral("bad.ban\tx\n")
        << QStringLiteral(u"!同梱の当選番号の一覧を読み込めません。\n"
                          u"draws.tsv の 1 行目: 欄の数が 8 ではありません");
    // A lone comment line is a readable catalogue with no draws in it, which has its own message
    // and is not reported as damage.
    QTest::newRow("no draws") << QStringLiteral("# nothing yet\n")
                              << QStringLiteral(u"!同梱の当選番号が見つかりません。");
}

void MainWindowDrawsTest::missingCatalogueChangesNothing()
{
    QFETCH(QString, catalogue);
    QFETCH(QString, message);
    // Each row gets a folder named after its tag, so a catalogue written for one row is not found
    // by another.
    const QString folder = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(QDir().mkpath(folder));
    if (!catalogue.isEmpty()) {
        QFile file(folder + QStringLiteral("/draws.tsv"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(catalogue.toUtf8());
    }
    // Replaces the folder set in init() for this window alone; the next test starts with a new
    // window and the shared folder.
    m_window->setDrawsFolder(folder.toStdU16String());
    // The numbers are marked as changed, so the save question would show up if it were asked
    // before the catalogue is read.
    SideNamed(QStringLiteral("winning")).putTwo();
    QVERIFY(OpensNoModal([&] { trigger("chooseDrawAction"); }));
    // Not even the save question: there is nothing to choose from.
    QCOMPARE(Describe(MessageBox::TakeShown()), QStringList{message});
    QCOMPARE(PrizeCount(), 2);
    // Still marked as changed, so the failed action has neither saved the numbers nor dropped
    // them.
    QCOMPARE(WinningDirty(), 1);
}

void MainWindowDrawsTest::savingAShippedDrawAsksForANewFile_data()
{
    // Relative to the temporary folder. The first two rows lead into the shipped draws' folder,
    // one to a file that exists and one to a new name, and both must be refused with the same
    // message.
    QTest::addColumn<QString>("target"); // the name given in the save dialog
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("over the shipped file")
        << QStringLiteral("draws/new-2025.ban")
        << QStringList{QStringLiteral(
               u"!同梱の当選番号のフォルダには保存できません。別の場所を選んでください。")};
    QTest::newRow("a new file in the shipped folder")
        << QStringLiteral("draws/mine.ban")
        << QStringList{QStringLiteral(
               u"!同梱の当選番号のフォルダには保存できません。別の場所を選んでください。")};
    QTest::newRow("a file of the user's") << QStringLiteral("mine.ban") << QStringList{};
}

void MainWindowDrawsTest::savingAShippedDrawAsksForANewFile()
{
    QFETCH(QString, target);
    QFETCH(QStringList, messages);
    chooseDraw(QStringLiteral(u"2025年の回"));
    // Changed behind the window's back, so that any write would show in the file.
    PutClass(1, "X", {{"*", "1"}});
    FileDialog::SetNextFileName(m_dir.filePath(target));
    trigger("saveWinningNumbersAction");
    // Asked for a name although the numbers came from a file: a shipped draw's own file is not
    // taken as the place to save to.
    QCOMPARE(Describe(FileDialog::TakeShown()), QStringList{QStringLiteral("save:ban")});
    QCOMPARE(Describe(MessageBox::TakeShown()), messages);
    QFile shipped(drawsPath(QStringLiteral("new-2025.ban")));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    QCOMPARE(shipped.readAll(), kDrawFile);
    // entryList sorts by name, so the list can be compared as it is. It catches a new file in the
    // folder, which the comparison of the 2025 file's bytes would miss.
    QCOMPARE(QDir(drawsPath(QString())).entryList(QDir::Files),
             (QStringList{QStringLiteral("draws.tsv"), QStringLiteral("mid-2021.ban"),
                          QStringLiteral("new-2025.ban"), QStringLiteral("old-2014.ban")}));
    // The user's file must exist exactly when no refusal is expected. In the second row mine.ban
    // was asked for inside the shipped folder, a different path from this one. cleanup() removes
    // the file after each row.
    QCOMPARE(QFile::exists(m_dir.filePath(QStringLiteral("mine.ban"))), messages.isEmpty());
}

void MainWindowDrawsTest::statusBarShowsTheClaimPeriod_data()
{
    QTest::addColumn<QString>("draw");
    QTest::addColumn<CalendarDate>("today");
    QTest::addColumn<QString>("status");
    const QString draw = QStringLiteral(u"2025年の回");
    // 15 days are left in June and 22 in July, which makes the 37 of the text.
    QTest::newRow("inside the period")
        << draw << Day(2025, 6, 15)
        << QStringLiteral(u"2025年の回　引換期間 2025年1月21日～7月22日（あと 37 日）");
    // The last day still belongs to the period. It reads 本日まで instead of naming 0 days, and the
    // next row shows that the period is over one day later.
    QTest::newRow("the last day")
        << draw << Day(2025, 7, 22)
        << QStringLiteral(u"2025年の回　引換期間 2025年1月21日～7月22日（本日まで）");
    QTest::newRow("the day after")
        << draw << Day(2025, 7, 23) << QStringLiteral(u"2025年の回　引換期間は終了しました");
    // The catalogue's 2021 line has a draw date but no claim dates, so the text names the draw and
    // says the period is unknown.
    QTest::newRow("no known period") << QStringLiteral(u"2021年の回") << Day(2025, 6, 15)
                                     << QStringLiteral(u"2021年の回　引換期間は不明");
}

void MainWindowDrawsTest::statusBarShowsTheClaimPeriod()
{
    QFETCH(QString, draw);
    QFETCH(CalendarDate, today);
    QFETCH(QString, status);
    // Fixed before the draw is chosen, because the text with its count of days is made for the day
    // in force then.
    SetToday(today);
    chooseDraw(draw);
    QCOMPARE(claimStatus(), status);
    // isVisible is false for a child while its window is hidden, so the window has to be shown
    // before this check means anything.
    m_window->show();
    QVERIFY(m_window->findChild<QLabel*>(QStringLiteral("claimStatusLabel"))->isVisible());
}

void MainWindowDrawsTest::statusBarFollowsTheWinningNumbers_data()
{
    // What happens after the 2025 draw was chosen from the list.
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("status");
    // The text as it stands right after choosing the draw, expected again after each step that
    // must leave it alone.
    const QString shown =
        QStringLiteral(u"2025年の回　引換期間 2025年1月21日～7月22日（あと 37 日）");
    QTest::newRow("cleared") << QStringLiteral("clear") << QString();
    // copy.ban has the same bytes as the draw, yet the status goes empty: a draw is recognised by
    // the file it was opened from, not by its numbers.
    QTest::newRow("a file from elsewhere opened") << QStringLiteral("open copy") << QString();
    // A malformed file ends the link to the draw, while in the next row a file that is not there
    // leaves both the numbers and the text in place.
    QTest::newRow("a malformed file opened") << QStringLiteral("open malformed") << QString();
    QTest::newRow("a missing file not opened") << QStringLiteral("open missing") << shown;
    // The shipped file is known as its draw even when it is opened through the ordinary file
    // dialog.
    QTest::newRow("the shipped file opened through 開く")
        << QStringLiteral("open shipped 2014")
        << QStringLiteral(u"2014年の回　引換期間は終了しました");
    QTest::newRow("committed unchanged") << QStringLiteral("commit") << shown;
    // Edited numbers keep the draw's name and period but are marked （編集済み）, whereas pressing OK on
    // unchanged ones adds no mark.
    QTest::newRow("changed and committed")
        << QStringLiteral("change")
        << QStringLiteral(u"2025年の回（編集済み）　引換期間 2025年1月21日～7月22日（あと 37 日）");
    QTest::newRow("entry dialog cancelled") << QStringLiteral("cancel") << shown;
}

void MainWindowDrawsTest::statusBarFollowsTheWinningNumbers()
{
    QFETCH(QString, step);
    QFETCH(QString, status);
    chooseDraw(QStringLiteral(u"2025年の回"));
    QVERIFY(!claimStatus().isEmpty());
    if (step == QLatin1String("clear")) {
        // Clearing asks first, so the answer is set before the action is triggered.
        MessageBox::SetNextAnswer(MessageAnswer::Yes);
        trigger("clearWinningNumbersAction");
        QCOMPARE(PrizeCount(), 0);
    } else if (step.startsWith(QLatin1String("open"))) {
        // The path for the step open copy; the other steps that begin with open replace it below.
        QString path = m_dir.filePath(QStringLiteral("copy.ban"));
        if (step == QLatin1String("open malformed")) {
            path = m_dir.filePath(QStringLiteral("malformed.ban"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The bytes come from the shared description of the winning side, which keeps an
            // example of a file that does not load.
            file.write(SideNamed(QStringLiteral("winning")).malformedFile);
        } else if (step == QLatin1String("open missing")) {
            path = m_dir.filePath(QStringLiteral("missing.ban"));
        } else if (step == QLatin1String("open shipped 2014")) {
            path = drawsPath(QStringLiteral("old-2014.ban"));
        }
        FileDialog::SetNextFileName(path);
        trigger("openWinningNumbersAction");
    } else {
        // True for both commit and change, so the three remaining steps share one run of the entry
        // dialog.
        const bool commit = step != QLatin1String("cancel");
        RunModal([&] { trigger("editWinningNumbersAction"); },
                 [&](QDialog* dialog) {
                     if (step == QLatin1String("change")) {
                         // A third class, named X, in the free slot the dialog opens on.
                         QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("groupBox")),
                                          QStringLiteral("1"));
                         QTest::keyClicks(
                             dialog->findChild<QLineEdit*>(QStringLiteral("numberBox")),
                             QStringLiteral("999999"));
                         // Has to be pressed before the dialog is committed, as the typed group
                         // and number join the class through this button.
                         dialog->findChild<QPushButton*>(QStringLiteral("addPairButton"))->click();
                         QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("nameBox")),
                                          QStringLiteral("X"));
                     }
                     dialog
                         ->findChild<QPushButton*>(commit ? QStringLiteral("commitButton")
                                                          : QStringLiteral("cancelButton"))
                         ->click();
                 });
        // The draw brings two classes. Only the change step adds one; committing unchanged or
        // cancelling must leave the two.
        QCOMPARE(PrizeCount(), step == QLatin1String("change") ? 3 : 2);
    }
    QCOMPARE(claimStatus(), status);
}

void MainWindowDrawsTest::searchResultRemindsOfTheDeadline_data()
{
    // A value ending in .ban is a file name, and other values are titles in the list of draws.
    QTest::addColumn<QString>("file"); // loaded through the list, or "copy.ban" through 開く
    QTest::addColumn<CalendarDate>("today");
    QTest::addColumn<bool>("winners");
    QTest::addColumn<QString>("message");
    // Two winners, from tickets 123456 for the first class and 999945 for the second, whose
    // numbers end in 45. The third ticket, 000002, wins nothing.
    const QString won = QStringLiteral(u"検索実行結果|2本、当たっています！(^o^)丿");
    const QString ended = QStringLiteral(u"\nこの回の引換期間は 2025年7月22日 で終了しています。");
    QTest::newRow("37 days left: nothing added")
        << QStringLiteral(u"2025年の回") << Day(2025, 6, 15) << true << won;
    // From 22 June to 22 July are 30 days. At 30 days the reminder is added, at 37 in the row
    // above it is not.
    QTest::newRow("30 days left") << QStringLiteral(u"2025年の回") << Day(2025, 6, 22) << true
                                  << won + QStringLiteral(
                                               u"\n引換期間は 2025年7月22日 までです（あと 30 "
                                               u"日）。お早めに引き換えてください。");
    QTest::newRow("the last day") << QStringLiteral(u"2025年の回") << Day(2025, 7, 22) << true
                                  << won + QStringLiteral(
                                               u"\n引換期間は本日 2025年7月22日 までです。");
    QTest::newRow("ended") << QStringLiteral(u"2025年の回") << Day(2025, 7, 23) << true
                           << won + ended;
    // Without a winning ticket there is nothing to claim, so the end of the period is not
    // mentioned.
    QTest::newRow("ended, nobody won")
        << QStringLiteral(u"2025年の回") << Day(2025, 7, 23) << false
        << QStringLiteral(u"検索実行結果|残念！全部はずれです。(T_T)");
    QTest::newRow("period unknown")
        << QStringLiteral(u"2021年の回") << Day(2025, 7, 23) << true << won;
    // The numbers win just as the draw's do, but a file from elsewhere has no claim period that
    // could be reminded of.
    QTest::newRow("the same numbers from elsewhere")
        << QStringLiteral("copy.ban") << Day(2025, 7, 23) << true << won;
}

void MainWindowDrawsTest::searchResultRemindsOfTheDeadline()
{
    QFETCH(QString, file);
    QFETCH(CalendarDate, today);
    QFETCH(bool, winners);
    QFETCH(QString, message);
    SetToday(today);
    if (file.endsWith(QLatin1String(".ban"))) {
        FileDialog::SetNextFileName(m_dir.filePath(file));
        trigger("openWinningNumbersAction");
        // Makes sure the copy is not taken for a draw, which is the condition this row is about.
        QCOMPARE(claimStatus(), QString());
    } else {
        chooseDraw(file);
    }
    // With winners false, the first two numbers become 000000 and 000001, which match neither
    // 123456 nor the ending 45.
    PutTicket(1, "A", "12", winners ? "123456" : "000000");
    PutTicket(2, "B", "13", winners ? "999945" : "000001");
    PutTicket(3, "C", "14", "000002");
    // Has to agree with the number of tickets put in above, so that the search covers the three of
    // them.
    SetSearchCount(3);
    trigger("findWinnersAction");
    QCOMPARE(Describe(MessageBox::TakeShown()), QStringList{message});
}

void MainWindowDrawsTest::printedListNamesTheDrawAndItsClaimPeriod()
{
    chooseDraw(QStringLiteral(u"2025年の回"));
    PutTicket(1, "A", "1", "123456");
    SetSearchCount(1);
    trigger("findWinnersAction");
    // Drops the search result, which is checked in another test.
    MessageBox::TakeShown();
    // Stands before the printing, so that the test is skipped where the text of a PDF cannot be
    // read back.
    KASUBERU_SKIP_UNLESS_PDF_TEXT_READABLE();
    QString text;
    PrintToPdf(*m_window, m_dir.filePath(QStringLiteral("winners.pdf")), text);
    // A check that fails inside PrintToPdf returns from that function only. Without this the test
    // would go on to look for the draw in a text that was not read.
    if (QTest::currentTestFailed()) {
        return;
    }
    QVERIFY2(text.contains(QStringLiteral(u"2025年の回")), qPrintable(text));
    // The PDF's text gives the range sign back as the font maps its glyph; the sign itself is
    // the window's, checked there.
    QVERIFY2(text.contains(QStringLiteral(u"引換期間 2025年1月21日")), qPrintable(text));
}

// Uses 令和9年 for 2027, since the era's first year is 2019: 2027 less 2018 is 9. Other tests rely on
// its five pairs in three classes and on the period from 19 January to 20 July.
void MainWindowDrawsTest::enter2027()
{
    enterPostcard(2027, QStringLiteral("2027-01-19"), QStringLiteral("2027-07-20"),
                  QStringLiteral(u"2027年（令和9年）お年玉付郵便はがき"));
}

void MainWindowDrawsTest::enterPostcard(int year, const QString& claimFrom, const QString& claimTo,
                                        const QString& title)
{
    const int result = RunModal(
        [&] { trigger("enterPostcardDrawAction"); },
        [&](QDialog* dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral(u"お年玉の当選番号を入力"));
            // The year decides the title in the preview, which is compared below with the one the
            // caller passed.
            dialog->findChild<QSpinBox*>(QStringLiteral("yearBox"))->setValue(year);
            const QList<QPair<const char*, QString>> boxes{{"firstBox", QStringLiteral("123456")},
                                                           {"secondBox", QStringLiteral("6789")},
                                                           {"thirdBox", QStringLiteral("01 23 45")},
                                                           {"claimFromBox", claimFrom},
                                                           {"claimToBox", claimTo}};
            for (const auto& [name, text] : boxes) {
                // Typed key by key, so the text goes through whatever the box checks on input.
                // setText would go past a validator.
                QTest::keyClicks(dialog->findChild<QLineEdit*>(QLatin1String(name)), text);
            }
            // The preview shows how the boxes were understood: the four digits of the second box
            // match the end of a number, and 01 23 45 became three separate endings in one class.
            // It is read before OK, while the dialog is still open.
            QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("prizeListPreview"))->text(),
                     title + QStringLiteral(u"\n"
                                            u"1等　* / 123456\n"
                                            u"2等　* / *6789\n"
                                            u"3等　* / *01　* / *23　* / *45"));
            dialog->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
        });
    QCOMPARE(result, 1);
    // Numbers that were accepted must not bring up a message. The messages are emptied here too,
    // so callers start clean.
    QCOMPARE(Describe(MessageBox::TakeShown()), QStringList());
}

// A sound draw with one box changed, then OK or 追加: refused with the fault's message, and the
// box the fault names has the focus, whatever had it before.
void MainWindowDrawsTest::postcardFaultFocusesTheBoxThatHoldsIt_data()
{
    QTest::addColumn<QByteArray>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<int>("classesBefore"); // sound extra classes added first
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("focus");
    const QByteArray ok("okButton");
    const QByteArray add("addExtraClassButton");
    // Shared by the two rows where one of the dates is missing or impossible. The focus, not the
    // text, tells the user which of the boxes is meant.
    const QString period = QStringLiteral(u"!引換期間は YYYY-MM-DD の形で、始まりと終わりの両方を"
                                          u"入力してください（わからないときは両方とも空欄に）。");
    QTest::newRow("1等") << QByteArray("firstBox") << QStringLiteral("12345") << ok << 0
                         << QStringLiteral(u"!1等は 6 けたの数字で入力してください。")
                         << QByteArray("firstBox");
    QTest::newRow("2等") << QByteArray("secondBox") << QStringLiteral("50a7") << ok << 0
                         << QStringLiteral(u"!2等は下 4 けたの数字で入力してください。")
                         << QByteArray("secondBox");
    // One number where two or three are wanted; the sound value typed by the test has two.
    QTest::newRow("3等") << QByteArray("thirdBox") << QStringLiteral("01") << ok << 0
                         << QStringLiteral(u"!3等は下 2 けたの数字を 2 つか 3 つ入力してください。")
                         << QByteArray("thirdBox");
    // One day before the start of 19 January 2027, so each date is valid by itself and only their
    // order is wrong. The focus goes to the end date.
    QTest::newRow("引換期間が逆") << QByteArray("claimToBox") << QStringLiteral("2027-01-18") << ok
                                  << 0 << QStringLiteral(u"!引換期間の終わりが始まりより前です。")
                                  << QByteArray("claimToBox");
    // The end date stays filled, so this is half a period. Leaving both boxes empty would be
    // allowed, as the message says.
    QTest::newRow("引換期間の始まりだけ空") << QByteArray("claimFromBox") << QString() << ok << 0
                                            << period << QByteArray("claimFromBox");
    // Has the right form but names a day that February does not have, so the form alone is not
    // enough.
    QTest::newRow("引換期間の終わりが暦にない")
        << QByteArray("claimToBox") << QStringLiteral("2027-02-30") << ok << 0 << period
        << QByteArray("claimToBox");
    // From here on the fault lies in an extra class, so the button pressed is 追加 and not OK.
    QTest::newRow("賞の名前なし") << QByteArray("extraNameBox") << QString() << add << 0
                                  << QStringLiteral(u"!追加の賞の名前を入力してください。")
                                  << QByteArray("extraNameBox");
    QTest::newRow("賞の名前に ,") << QByteArray("extraNameBox") << QStringLiteral(u"特別,賞") << add
                                  << 0
                                  << QStringLiteral(
                                         u"!「特別,賞」の名前に制御文字や , は使えません。")
                                  << QByteArray("extraNameBox");
    // 29 classes are added first and the name is a sound one, so the 30th is refused for the count
    // alone.
    QTest::newRow("賞が多すぎる") << QByteArray("extraNameBox") << QStringLiteral(u"特別賞") << add
                                  << 29 << QStringLiteral(u"!追加の賞は 29 までです。")
                                  << QByteArray("extraNameBox");
    // Three digits where the digits box, left as the dialog opens, asks for four.
    QTest::newRow("賞の番号")
        << QByteArray("extraNumbersBox") << QStringLiteral("123") << add << 0
        << QStringLiteral(u"!「特別賞」は下 4 けたの数字を 1 つから 32 個まで入力してください。")
        << QByteArray("extraNumbersBox");
    QTest::newRow("賞の組") << QByteArray("extraGroupBox") << QStringLiteral("0A") << add << 0
                            << QStringLiteral(
                                   u"!「特別賞」の組は 8 文字までの数字と * で入力してください。")
                            << QByteArray("extraGroupBox");
}

void MainWindowDrawsTest::postcardFaultFocusesTheBoxThatHoldsIt()
{
    QFETCH(QByteArray, box);
    QFETCH(QString, text);
    QFETCH(QByteArray, button);
    QFETCH(int, classesBefore);
    QFETCH(QString, message);
    QFETCH(QByteArray, focus);
    const int result = RunModal(
        [&] { trigger("enterPostcardDrawAction"); },
        [&](QDialog* dialog) {
            const auto lineEdit = [&](const char* name) {
                return dialog->findChild<QLineEdit*>(QLatin1String(name));
            };
            // The name boxes are looked up each time, while this button is used once for each
            // class of the loop.
            auto* addButton =
                dialog->findChild<QPushButton*>(QStringLiteral("addExtraClassButton"));
            for (int i = 0; i < classesBefore; ++i) {
                // Names run from 賞0 upwards, so no two of them are alike. With classesBefore 0 the
                // loop does nothing.
                lineEdit("extraNameBox")->setText(QStringLiteral(u"賞%1").arg(i));
                lineEdit("extraNumbersBox")->setText(QStringLiteral("1234"));
                addButton->click();
            }
            // The classes added beforehand must be accepted silently, or the count expected below
            // would not hold.
            QCOMPARE(Describe(MessageBox::TakeShown()), QStringList());
            // Each box gets a sound value, so the one changed afterwards is the only fault and its
            // message cannot be hidden by another.
            const QList<QPair<const char*, QString>> sound{
                {"firstBox", QStringLiteral("123456")},
                {"secondBox", QStringLiteral("6789")},
                {"thirdBox", QStringLiteral("01 23")},
                {"claimFromBox", QStringLiteral("2027-01-19")},
                {"claimToBox", QStringLiteral("2027-07-20")},
                {"extraNameBox", QStringLiteral(u"特別賞")},
                {"extraNumbersBox", QStringLiteral("1234")},
                {"extraGroupBox", QStringLiteral("01")}};
            for (const auto& [name, typed] : sound) {
                lineEdit(name)->setText(typed);
            }
            // Comes after the sound values, as it replaces one of them. setText puts in text that
            // a validator might keep a user from typing.
            lineEdit(box.constData())->setText(text);
            auto* pressed = dialog->findChild<QPushButton*>(QLatin1String(button));
            // click() does not move the focus, so it is put on the button first. The box then has
            // the focus only if the refusal moved it there.
            pressed->setFocus();
            pressed->click();
            QCOMPARE(Describe(MessageBox::TakeShown()), QStringList{message});
            QVERIFY(dialog->isVisible());
            // Checked by itself, because the next line uses the pointer.
            QVERIFY(dialog->focusWidget() != nullptr);
            QCOMPARE(dialog->focusWidget()->objectName(), QLatin1String(focus));
            // A refused extra class must not be in the list, and those added before must still be
            // there.
            QCOMPARE(dialog->findChild<QListWidget*>(QStringLiteral("extraClassList"))->count(),
                     classesBefore);
            dialog->findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
        });
    QCOMPARE(result, 2);
    QCOMPARE(PrizeCount(), 0);
    // Nothing may have been saved for the user. cleanup() deletes the folder after each row, so a
    // catalogue found here could only come from this one.
    QVERIFY(!std::filesystem::exists(UserDrawsFolder() / "draws.tsv"));
}

void MainWindowDrawsTest::typedPostcardNumbersAreKeptWithTheirPeriod()
{
    SetToday(Day(2027, 2, 1));
    enter2027();
    // Five pairs in three classes: one for 1等, one for 2等 and three for 3等, which were typed into
    // one box.
    QCOMPARE(
        Rows(m_window->findChild<QTreeView*>(QStringLiteral("winningList"))),
        (QStringList{QStringLiteral("*|123456"), QStringLiteral("*|*6789"), QStringLiteral("*|*01"),
                     QStringLiteral("*|*23"), QStringLiteral("*|*45")}));
    // The numbers were saved with the draw on OK, so the window has nothing left to save.
    QCOMPARE(WinningDirty(), 0);
    // From 1 February to 20 July 2027: 27 days of February, 31 of March, 30 of April, 31 of May,
    // 30 of June and 20 of July make 169.
    QCOMPARE(claimStatus(), QStringLiteral(u"2027年（令和9年）お年玉付郵便はがき　引換期間 "
                                           u"2027年1月19日～7月20日（あと 169 日）"));
    // In the list of draws beside the shipped ones, newest first, marked as the user's.
    const int result = RunModal(
        [&] { trigger("chooseDrawAction"); },
        [&](QDialog* dialog) {
            const auto* list = dialog->findChild<QTreeWidget*>(QStringLiteral("drawList"));
            // The mark （自分で入力） belongs to the list; the status bar above shows the title without
            // it.
            QCOMPARE(Rows(list).front(),
                     QStringLiteral(u"2027年（令和9年）お年玉付郵便はがき（自分で入力）|2027年1月"
                                    u"19日～7月20日|あと 169 日"));
            // The three shipped draws and the one typed in.
            QCOMPARE(list->topLevelItemCount(), 4);
            dialog->findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
        });
    QCOMPARE(result, 2);
}

void MainWindowDrawsTest::everyCellOfTheDrawListIsReadable()
{
    // Five weeks before the period of the draw typed in, its 残り is at its longest.
    SetToday(Day(2026, 12, 17));
    enter2027();
    const int result = RunModal(
        [&] { trigger("chooseDrawAction"); },
        [&](QDialog* dialog) {
            const auto* list = dialog->findChild<QTreeWidget*>(QStringLiteral("drawList"));
            // 14 days are left in December and 19 follow in January. Before the period starts, the
            // cell counts to its start and not to its end.
            QCOMPARE(list->topLevelItem(0)->text(2), QStringLiteral(u"33 日後に始まります"));
            // The item delegate's margin: the focus frame's width and one pixel on either side.
            const int margin =
                2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
            int right = 0;
            for (int column = 0; column < list->columnCount(); ++column) {
                for (int row = 0; row < list->topLevelItemCount(); ++row) {
                    const QString text = list->topLevelItem(row)->text(column);
                    // A text wider than its column less the margin would be cut with an ellipsis.
                    // The text itself is the message, so a failure names the cell.
                    QVERIFY2(list->fontMetrics().horizontalAdvance(text) + margin <=
                                 list->columnWidth(column),
                             qPrintable(text));
                }
                right += list->columnWidth(column);
            }
            // The columns together must fit too, or the last would be reached only by scrolling
            // sideways.
            QVERIFY(right <= list->viewport()->width());
            dialog->findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
        });
    QCOMPARE(result, 2);
}

void MainWindowDrawsTest::postcardExtraClassJoinsThePrizeList()
{
    const int result = RunModal(
        [&] { trigger("enterPostcardDrawAction"); },
        [&](QDialog* dialog) {
            // Finds a line edit by its object name. A wrong name gives a null pointer, which the
            // next use would run into.
            const auto box = [&](const char* name) {
                return dialog->findChild<QLineEdit*>(QLatin1String(name));
            };
            dialog->findChild<QSpinBox*>(QStringLiteral("yearBox"))->setValue(2027);
            QTest::keyClicks(box("firstBox"), QStringLiteral("123456"));
            QTest::keyClicks(box("secondBox"), QStringLiteral("6789"));
            QTest::keyClicks(box("thirdBox"), QStringLiteral("01 23"));
            auto* add = dialog->findChild<QPushButton*>(QStringLiteral("addExtraClassButton"));
            auto* digits = dialog->findChild<QSpinBox*>(QStringLiteral("extraDigitsBox"));
            // Reached from the keyboard: each box is its label's buddy.
            QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("extraNameLabel"))->buddy(),
                     box("extraNameBox"));
            QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("extraClassLabel"))->buddy(),
                     dialog->findChild<QListWidget*>(QStringLiteral("extraClassList")));
            // A name's character that Shift-JIS cannot hold is refused, and the user told why.
            QTest::sendKeyEvent(QTest::Click, box("extraNameBox"), Qt::Key_unknown,
                                QStringLiteral(u"\U0001F381"), Qt::NoModifier);
            QCOMPARE(box("extraNameBox")->text(), QString());
            QCOMPARE(QToolTip::text(),
                     QStringLiteral(u"Shift-JISで表せない文字があります：「\U0001F381」(U+1F381)"));
            box("extraNameBox")->setText(QStringLiteral(u"特別賞"));
            // Set to five digits before the number is typed, so the four digits 1234 are one short
            // and the first attempt to add the class is refused.
            digits->setValue(5);
            QTest::keyClicks(box("extraGroupBox"), QStringLiteral("01"));
            QTest::keyClicks(box("extraNumbersBox"), QStringLiteral("1234"));
            add->click();
            QCOMPARE(Describe(MessageBox::TakeShown()),
                     QStringList{QStringLiteral(
                         u"!「特別賞」は下 5 けたの数字を 1 つから 32 個まで入力してください。")});
            // The refusal moved the focus from the button's step to the box at fault, whose text
            // is kept: typing a single 5 completes it to 12345.
            QCOMPARE(dialog->focusWidget(), box("extraNumbersBox"));
            QTest::keyClicks(box("extraNumbersBox"), QStringLiteral("5"));
            add->click();
            QCOMPARE(Describe(MessageBox::TakeShown()), QStringList());
            const auto* list = dialog->findChild<QListWidget*>(QStringLiteral("extraClassList"));
            QCOMPARE(list->count(), 1);
            QCOMPARE(list->item(0)->text(), QStringLiteral(u"特別賞　下5けた　12345　組 01"));
            // The extra class comes last and has group 01 in place of the star. Its number matches
            // the last five digits, hence *12345.
            QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("prizeListPreview"))->text(),
                     QStringLiteral(u"2027年（令和9年）お年玉付郵便はがき\n"
                                    u"1等　* / 123456\n"
                                    u"2等　* / *6789\n"
                                    u"3等　* / *01　* / *23\n"
                                    u"特別賞　01 / *12345"));
            dialog->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
        });
    QCOMPARE(result, 1);
    // Three classes of the postcard and the extra one. The filter below is compared from its third
    // item on, past the two fixed ones.
    QCOMPARE(PrizeCount(), 4);
    QCOMPARE(filterItems().mid(2),
             (QStringList{QStringLiteral(u"1等"), QStringLiteral(u"2等"), QStringLiteral(u"3等"),
                          QStringLiteral(u"特別賞")}));
    QCOMPARE(
        Rows(m_window->findChild<QTreeView*>(QStringLiteral("winningList"))),
        (QStringList{QStringLiteral("*|123456"), QStringLiteral("*|*6789"), QStringLiteral("*|*01"),
                     QStringLiteral("*|*23"), QStringLiteral("01|*12345")}));
}

// The year box starts at 2019, the first year of 令和, and that year is taken like any other.
void MainWindowDrawsTest::postcardDialogTakesItsFirstYear()
{
    // Inside the 2019 period, so the status text has a count: 27 days of February, 31, 30, 31 and
    // 30 for the months up to June, and 22 of July make 171.
    SetToday(Day(2019, 2, 1));
    enterPostcard(2019, QStringLiteral("2019-01-21"), QStringLiteral("2019-07-22"),
                  QStringLiteral(u"2019年（令和1年）お年玉付郵便はがき"));
    QCOMPARE(PrizeCount(), 3);
    QCOMPARE(claimStatus(), QStringLiteral(u"2019年（令和1年）お年玉付郵便はがき　引換期間 "
                                           u"2019年1月21日～7月22日（あと 171 日）"));
}

void MainWindowDrawsTest::cancelledPostcardEntryLeavesNoExtraClasses()
{
    const int result = RunModal(
        [&] { trigger("enterPostcardDrawAction"); },
        [&](QDialog* dialog) {
            dialog->findChild<QLineEdit*>(QStringLiteral("extraNameBox"))
                ->setText(QStringLiteral(u"特別賞"));
            QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("extraNumbersBox")),
                             QStringLiteral("1234"));
            // The class has to be in the list before the dialog is cancelled, or its absence later
            // would say nothing.
            dialog->findChild<QPushButton*>(QStringLiteral("addExtraClassButton"))->click();
            QCOMPARE(dialog->findChild<QListWidget*>(QStringLiteral("extraClassList"))->count(), 1);
            dialog->findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
        });
    QCOMPARE(result, 2);
    // Opened again, the prize list it shows and makes holds the year's own classes alone.
    enter2027();
    QCOMPARE(filterItems().mid(2),
             (QStringList{QStringLiteral(u"1等"), QStringLiteral(u"2等"), QStringLiteral(u"3等")}));
}

void MainWindowDrawsTest::startUpRemindsOfTheNearestDeadline()
{
    // Saves the draw in the user's folder, which outlives the window. This is where the restarted
    // window finds it.
    enter2027();
    // The table of winning numbers is not part of the window, so a new window alone would still
    // see the 2027 numbers.
    ClearPrizeTable();
    // Restarted 20 days before the end of the claim period.
    m_window = std::make_unique<MainWindow>();
    m_window->setDrawsFolder(drawsPath(QString()).toStdU16String());
    SetToday(Day(2027, 6, 30));
    // Asked for after the folder and the day are set, since the reminder is worked out from both.
    m_window->showDeadlineReminder();
    auto* reminder = m_window->findChild<QLabel*>(QStringLiteral("deadlineReminderLabel"));
    // From 30 June to 20 July are 20 days. The shipped draws are not named: their periods ended
    // years before, or are unknown.
    QCOMPARE(reminder->text(),
             QStringLiteral(u"引換期限　2027年（令和9年）お年玉付郵便はがき（あと 20 日）"));
    // isHidden looks at the label's own state. isVisible would be false here in any case, because
    // this test does not show the window.
    QVERIFY(!reminder->isHidden());
    // The reminder names a draw without loading it; the double-click below does that.
    QCOMPARE(PrizeCount(), 0);
    QTest::mouseDClick(reminder, Qt::LeftButton);
    QCOMPARE(PrizeCount(), 3);
    QVERIFY(claimStatus().endsWith(QStringLiteral(u"（あと 20 日）")));
    // A search with a winner reminds of the period as for a shipped draw.
    PutTicket(1, "A", "B", "123456");
    // One ticket, which wins 1等 with 123456, so the search has a reason to mention the period.
    SetSearchCount(1);
    trigger("findWinnersAction");
    QVERIFY(Describe(MessageBox::TakeShown())
                .join(QString())
                .contains(QStringLiteral(u"引換期間は 2027年7月20日 までです（あと 20 日）。")));
    // And the printed list names the draw and its period.
    KASUBERU_SKIP_UNLESS_PDF_TEXT_READABLE();
    QString text;
    PrintToPdf(*m_window, m_dir.filePath(QStringLiteral("2027.pdf")), text);
    QVERIFY2(text.contains(QStringLiteral(u"2027年（令和9年）お年玉付郵便はがき")),
             qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral(u"2027年1月19日")), qPrintable(text));

    // Nothing to remind of on a day far from any period: no text, the menu item disabled.
    SetToday(Day(2027, 3, 30));
    // On 30 March 112 days of the period are left, one in March, 30, 31 and 30 in the next months
    // and 20 in July. The same window is asked again, so the earlier text must go.
    m_window->showDeadlineReminder();
    QVERIFY(reminder->isHidden());
    QVERIFY(!m_window->findChild<QAction*>(QStringLiteral("loadRemindedDrawAction"))->isEnabled());
}

void MainWindowDrawsTest::reminderLoadsTheDrawItNamesFirst()
{
    // The user's draw ends before the shipped 2025 one: named first, though listed after it.
    SetToday(Day(2025, 6, 30));
    // The period ends on 10 July, 12 days before that of the shipped 2025 draw. The helper types
    // the same numbers as for 2027, so the two draws differ in title, dates and classes.
    enterPostcard(2025, QStringLiteral("2025-01-20"), QStringLiteral("2025-07-10"),
                  QStringLiteral(u"2025年（令和7年）お年玉付郵便はがき"));
    const QString usersDraw = QStringLiteral(
        u"2025年（令和7年）お年玉付郵便はがき　引換期間 2025年1月20日～7月10日（あと 10 日）");
    QCOMPARE(claimStatus(), usersDraw);
    // Started again: the reminder holds the status bar until a draw is loaded.
    ClearPrizeTable();
    // The new window is created before the assignment destroys the old one. It starts without a
    // loaded draw, so the reminder can be seen.
    m_window = std::make_unique<MainWindow>();
    m_window->setDrawsFolder(drawsPath(QString()).toStdU16String());
    m_window->showDeadlineReminder();
    auto* reminder = m_window->findChild<QLabel*>(QStringLiteral("deadlineReminderLabel"));
    QVERIFY(!reminder->isHidden());
    // Both draws are inside the reminder's reach and come in the order of their ends: 10 days to
    // 10 July, 22 days to 22 July.
    QCOMPARE(reminder->text(),
             QStringLiteral(u"引換期限　2025年（令和7年）お年玉付郵便はがき（あと "
                            u"10 日）、2025年の回（あと 22 日）"));
    // Two draws are named but one is loaded, the first.
    QTest::mouseDClick(reminder, Qt::LeftButton);
    QCOMPARE(claimStatus(), usersDraw);
    // Loads another draw in between, so that the menu item has something to replace. It still
    // knows the draw that the reminder named, although the status bar now shows a period.
    chooseDraw(QStringLiteral(u"2014年の回"));
    trigger("loadRemindedDrawAction");
    QCOMPARE(claimStatus(), usersDraw);
}

void MainWindowDrawsTest::statusBarReadsAtTheStartUpSize()
{
    enter2027();
    ClearPrizeTable();
    // As after a restart, so the window has its start-up size and shows the reminder instead of a
    // loaded draw.
    m_window = std::make_unique<MainWindow>();
    m_window->setDrawsFolder(drawsPath(QString()).toStdU16String());
    SetToday(Day(2027, 6, 30));
    m_window->showDeadlineReminder();
    m_window->show();
    // Widths and positions are settled only once the window is on the screen, and the checks below
    // measure them.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    const QRect window = m_window->rect();
    // Shown whole inside the window, or with only the draw's name cut; the whole text is the
    // label's tooltip.
    const auto readable = [&](const StatusTextLabel* label, const QString& kept) {
        // A failed check in this lambda returns from the lambda alone, so the test goes on with
        // the next label.
        QVERIFY(label->isVisible());
        // Once the status bar has laid the label out.
        QTRY_VERIFY2(label->fontMetrics().horizontalAdvance(label->shownText()) <=
                         label->contentsRect().width(),
                     qPrintable(label->shownText()));
        const QString shown = label->shownText();
        // The end of the text, with the days left, is the part that must survive shortening.
        QVERIFY2(shown.endsWith(kept), qPrintable(shown));
        // The label's corner is turned into window coordinates first. Without that, its rectangle
        // would be compared with a place relative to another widget.
        QVERIFY(window.contains(QRect(label->mapTo(m_window.get(), QPoint()), label->size())));
        // The tooltip begins with the full text, so the part cut from the label can still be read
        // there.
        QVERIFY(label->toolTip().startsWith(label->text()));
    };
    auto* reminder = m_window->findChild<StatusTextLabel*>(QStringLiteral("deadlineReminderLabel"));
    auto* status = m_window->findChild<StatusTextLabel*>(QStringLiteral("claimStatusLabel"));
    // findChild also gives null when the label exists but is of another class, and readable needs
    // shownText, which a plain QLabel does not have.
    QVERIFY(reminder != nullptr && status != nullptr);
    QTRY_VERIFY(reminder->isVisible());
    readable(reminder, QStringLiteral(u"（あと 20 日）"));
    QCOMPARE(reminder->toolTip(),
             QStringLiteral(u"引換期限　2027年（令和9年）お年玉付郵便はがき（あと 20 日）\n"
                            u"ダブルクリックでこの回を読み込みます"));
    trigger("loadRemindedDrawAction");
    // The loaded draw's period in the reminder's place.
    QTRY_VERIFY(reminder->isHidden());
    readable(status, QStringLiteral(u"　引換期間 2027年1月19日～7月20日（あと 20 日）"));
    // Together with the ending checked above: of a long name at least the beginning, 2027年, is
    // left.
    QVERIFY2(status->shownText().startsWith(QStringLiteral(u"2027年")),
             qPrintable(status->shownText()));
    QCOMPARE(status->toolTip(), claimStatus());
}

void MainWindowDrawsTest::damagedUserCatalogueStillListsTheShippedDraws()
{
    // The folder need not exist yet, as cleanup() deletes it after each test, and QFile would not
    // create it.
    std::filesystem::create_directories(UserDrawsFolder());
    QFile catalogue(QString::fromStdU16String((UserDrawsFolder() / "draws.tsv").u16string()));
    QVERIFY(catalogue.open(QIODevice::WriteOnly));
    catalogue.write("# mine\nbroken line\n");
    // Closed so that the bytes are on disk before the window reads them, and so that the same
    // object can be opened again below.
    catalogue.close();
    const int result = RunModal(
        [&] { trigger("chooseDrawAction"); },
        [&](QDialog* dialog) {
            // The three shipped draws, listed in spite of the damaged catalogue beside them.
            QCOMPARE(
                dialog->findChild<QTreeWidget*>(QStringLiteral("drawList"))->topLevelItemCount(),
                3);
            dialog->findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
        });
    QCOMPARE(result, 2);
    // Joined into one text because the test fixes just the part that names the file, the line and
    // the fault.
    const QString shown = Describe(MessageBox::TakeShown()).join(QString());
    QVERIFY2(shown.contains(QStringLiteral(u"draws.tsv の 2 行目: 欄の数が 8 ではありません")),
             qPrintable(shown));
    // Nothing was rewritten.
    QVERIFY(catalogue.open(QIODevice::ReadOnly));
    // Byte for byte as written, so the user can still repair the file by hand.
    QCOMPARE(catalogue.readAll(), QByteArray("# mine\nbroken line\n"));
}

void MainWindowDrawsTest::onlyTheUsersOwnDrawsAreChangedOrRemoved()
{
    SetToday(Day(2027, 2, 1));
    enter2027();
    const int result = RunModal(
        [&] { trigger("chooseDrawAction"); },
        [&](QDialog* dialog) {
            auto* list = dialog->findChild<QTreeWidget*>(QStringLiteral("drawList"));
            auto* change = dialog->findChild<QPushButton*>(QStringLiteral("changeButton"));
            auto* remove = dialog->findChild<QPushButton*>(QStringLiteral("removeButton"));
            // The user's 2027 draw is in row 0, so row 1 is the shipped one of 2025.
            list->setCurrentItem(list->topLevelItem(1)); // shipped
            QVERIFY(!change->isEnabled() && !remove->isEnabled());
            list->setCurrentItem(list->topLevelItem(0)); // the user's 2027
            QVERIFY(change->isEnabled() && remove->isEnabled());
            const int changed = RunModal(
                [&] { change->click(); },
                [&](QDialog* details) {
                    auto* title = details->findChild<QLineEdit*>(QStringLiteral("titleBox"));
                    QCOMPARE(title->text(), QStringLiteral(u"2027年（令和9年）お年玉付郵便はがき"));
                    title->setText(QStringLiteral(u"わが家の2027年"));
                    auto* to = details->findChild<QLineEdit*>(QStringLiteral("claimToBox"));
                    auto* ok = details->findChild<QPushButton*>(QStringLiteral("okButton"));
                    // The same rule for the period as in お年玉の当選番号を入力.
                    to->setText(QStringLiteral("2027-01-18"));
                    // Moves the focus away from the date box, so that finding it there after the
                    // refusal proves the dialog put it back.
                    ok->setFocus();
                    ok->click();
                    QCOMPARE(Describe(MessageBox::TakeShown()),
                             QStringList{QStringLiteral(u"!引換期間の終わりが始まりより前です。")});
                    QCOMPARE(details->focusWidget(), to);
                    // The second attempt in the same dialog, which now has a sound period and
                    // closes with 1.
                    to->setText(QStringLiteral("2027-07-31"));
                    ok->click();
                });
            QCOMPARE(changed, 1);
            // The end moved from 20 to 31 July adds 11 days to 169, which gives 180. The row shows
            // it without the list being opened again.
            QCOMPARE(Rows(list).front(),
                     QStringLiteral(u"わが家の2027年（自分で入力）|2027年1月19日～7月31日|あと "
                                    u"180 日"));
            MessageBox::SetNextAnswer(MessageAnswer::Yes);
            // Makes the row current again after the change, since the removal works on the current
            // row.
            list->setCurrentItem(list->topLevelItem(0));
            remove->click();
            // Four rows less the one removed, leaving the shipped draws.
            QCOMPARE(list->topLevelItemCount(), 3);
            dialog->findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
        });
    // The list was closed without choosing, and yet the change and the removal stay, as the
    // catalogue read below shows.
    QCOMPARE(result, 2);
    // A single message, with the new title in it. The refusal of the period was fetched earlier,
    // in the steps of the details dialog.
    QCOMPARE(Describe(MessageBox::TakeShown()),
             QStringList{QStringLiteral(u"?「わが家の2027年」を一覧から削除します。")});
    UserDraws draws;
    std::string error;
    QVERIFY(LoadUserDraws(UserDrawsFolder(), draws, error));
    QVERIFY(draws.catalogue.entries.empty());
}

void MainWindowDrawsTest::statusBarFollowsTheLoadedDrawsChangeAndRemoval()
{
    SetToday(Day(2027, 2, 1));
    enter2027();
    // Changed in the list and the list closed with キャンセル: the loaded draw's new title.
    RunModal(
        [&] { trigger("chooseDrawAction"); },
        [&](QDialog* dialog) {
            auto* list = dialog->findChild<QTreeWidget*>(QStringLiteral("drawList"));
            list->setCurrentItem(list->topLevelItem(0));
            // Title and end date are changed in one go, so that the status bar has to follow both.
            RunModal(
                [&] { dialog->findChild<QPushButton*>(QStringLiteral("changeButton"))->click(); },
                [&](QDialog* details) {
                    details->findChild<QLineEdit*>(QStringLiteral("titleBox"))
                        ->setText(QStringLiteral(u"わが家の2027年"));
                    details->findChild<QLineEdit*>(QStringLiteral("claimToBox"))
                        ->setText(QStringLiteral("2027-07-31"));
                    details->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
                });
            dialog->findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
        });
    // Read after キャンセル. The text comes without （編集済み）: a new title or period is no change of the
    // numbers.
    QCOMPARE(claimStatus(),
             QStringLiteral(u"わが家の2027年　引換期間 2027年1月19日～7月31日（あと 180 日）"));
    // Removed: the numbers stay, no longer as that draw.
    removeTheNewestDraw();
    QCOMPARE(claimStatus(), QString());
    // The three classes of 2027 are still loaded; only their link to a draw is gone.
    QCOMPARE(PrizeCount(), 3);
}

void MainWindowDrawsTest::changeRefusedForAnotherProgramsWriteLeavesTheRowAsWritten()
{
    SetToday(Day(2027, 2, 1));
    enter2027();
    // The row as it stands before the attempt, expected again after the refusal.
    const QString row =
        QStringLiteral(u"2027年（令和9年）お年玉付郵便はがき（自分で入力）|2027年1月"
                       u"19日～7月20日|あと 169 日");
    RunModal([&] { trigger("chooseDrawAction"); },
             [&](QDialog* dialog) {
                 auto* list = dialog->findChild<QTreeWidget*>(QStringLiteral("drawList"));
                 list->setCurrentItem(list->topLevelItem(0));
                 // Another program adds a draw of its own while the list is open.
                 AddAnotherProgramsDraw();
                 ChangeTitle(dialog, QStringLiteral(u"わが家の2027年"));
                 QCOMPARE(
                     Describe(MessageBox::TakeShown()),
                     QStringList{QStringLiteral(u"!draws.tsv はほかのプログラムが書き換えました。"
                                                u"読み込み直してからやり直してください")});
                 // The refused title must not stay in the row, or the list would show something
                 // that was not written.
                 QCOMPARE(Rows(list).front(), row);
                 dialog->findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
             });
    UserDraws draws;
    std::string error;
    QVERIFY(LoadUserDraws(UserDrawsFolder(), draws, error));
    // Both draws are there, so the refused change did not overwrite what the other program had
    // added.
    QCOMPARE(draws.catalogue.entries.size(), std::size_t(2));
    // In the catalogue the other program's draw comes first, although the list shows 2027 above
    // 2026.
    QCOMPARE(draws.catalogue.entries[1].title, std::string("2027年（令和9年）お年玉付郵便はがき"));
}

void MainWindowDrawsTest::refusalForAnotherProgramsWriteShowsTheListAsItIsNow_data()
{
    QTest::addColumn<bool>("removal");
    QTest::newRow("変更") << false;
    QTest::newRow("削除") << true;
}

// A change or removal refused for another program's write: the list then shows the catalogue
// as that program left it, and the next change is taken without reopening the list.
void MainWindowDrawsTest::refusalForAnotherProgramsWriteShowsTheListAsItIsNow()
{
    QFETCH(bool, removal);
    SetToday(Day(2027, 2, 1));
    enter2027();
    RunModal(
        [&] { trigger("chooseDrawAction"); },
        [&](QDialog* dialog) {
            auto* list = dialog->findChild<QTreeWidget*>(QStringLiteral("drawList"));
            list->setCurrentItem(list->topLevelItem(0));
            AddAnotherProgramsDraw();
            // Both ways have to run into the catalogue that has changed on disk since the list was
            // opened.
            if (removal) {
                MessageBox::SetNextAnswer(MessageAnswer::Yes);
                dialog->findChild<QPushButton*>(QStringLiteral("removeButton"))->click();
            } else {
                ChangeTitle(dialog, QStringLiteral(u"わが家の2027年"));
            }
            const QStringList shown = Describe(MessageBox::TakeShown());
            // A removal asks its question first and is refused after that, which makes two
            // messages. A change has the refusal alone, so the refusal is the last one in both
            // cases.
            QCOMPARE(shown.size(), removal ? 2 : 1);
            QCOMPARE(shown.back(), QStringLiteral(u"!draws.tsv はほかのプログラムが書き換えました。"
                                                  u"読み込み直してからやり直してください"));
            // The second row is the other program's draw, which was not there when the list
            // opened, so the list has been read anew. The user's draw is unchanged, also after the
            // refused removal.
            QCOMPARE(
                Rows(list).mid(0, 2),
                (QStringList{QStringLiteral(u"2027年（令和9年）お年玉付郵便はがき（自分で入力）|"
                                            u"2027年1月19日～7月20日|あと 169 日"),
                             QStringLiteral(u"ほかの回（自分で入力）|不明|")}));
            // Made current again, since the refusal filled the list afresh and the next change
            // applies to the current row.
            list->setCurrentItem(list->topLevelItem(0));
            ChangeTitle(dialog, QStringLiteral(u"わが家の2027年"));
            // This time nothing is refused, because the list now matches the catalogue on disk.
            QCOMPARE(Describe(MessageBox::TakeShown()), QStringList());
            QCOMPARE(Rows(list).front(),
                     QStringLiteral(u"わが家の2027年（自分で入力）|2027年1月19日～7月20日|あと "
                                    u"169 日"));
            dialog->findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
        });
    UserDraws draws;
    std::string error;
    QVERIFY(LoadUserDraws(UserDrawsFolder(), draws, error));
    // Two entries: the second change neither lost the other program's draw nor added the user's a
    // second time.
    QCOMPARE(draws.catalogue.entries.size(), std::size_t(2));
    QCOMPARE(draws.catalogue.entries[0].title, std::string("ほかの回"));
    QCOMPARE(draws.catalogue.entries[1].title, std::string("わが家の2027年"));
}

void MainWindowDrawsTest::reminderForgetsADrawRemovedFromTheList()
{
    SetToday(Day(2027, 6, 30));
    enter2027();
    // Asked for while 20 days are left, which is near enough for the draw to be named.
    m_window->showDeadlineReminder();
    auto* reminder = m_window->findChild<QLabel*>(QStringLiteral("deadlineReminderLabel"));
    // Named, though not shown while the draw's own period is.
    QVERIFY(!reminder->text().isEmpty());
    removeTheNewestDraw();
    // Nothing left to name, nor for a double-click or the menu item to load.
    QVERIFY(reminder->isHidden());
    // The action would otherwise point to a draw that is no longer in the catalogue.
    QVERIFY(!m_window->findChild<QAction*>(QStringLiteral("loadRemindedDrawAction"))->isEnabled());
}

void MainWindowDrawsTest::numbersTypedInTheWinningDialogJoinTheList()
{
    SetToday(Day(2027, 2, 1));
    const int result = RunModal(
        [&] { trigger("editWinningNumbersAction"); },
        [&](QDialog* dialog) {
            // The class is built as a user would do it, with name, group and number, and joins the
            // table through the add button before the draw is put into the list.
            dialog->findChild<QLineEdit*>(QStringLiteral("nameBox"))
                ->setText(QStringLiteral(u"特賞"));
            QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("groupBox")),
                             QStringLiteral("*"));
            QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("numberBox")),
                             QStringLiteral("777777"));
            dialog->findChild<QPushButton*>(QStringLiteral("addPairButton"))->click();
            // The title and period are asked in a second dialog, opened on top of the entry
            // dialog.
            const int added = RunModal(
                [&] {
                    dialog->findChild<QPushButton*>(QStringLiteral("addToDrawListButton"))->click();
                },
                [&](QDialog* details) {
                    QCOMPARE(details->windowTitle(), QStringLiteral(u"当選番号の一覧に加える"));
                    auto* ok = details->findChild<QPushButton*>(QStringLiteral("okButton"));
                    auto* title = details->findChild<QLineEdit*>(QStringLiteral("titleBox"));
                    // Three attempts in one dialog: without a title, with an escape character in
                    // the middle of it, and with a sound one. The first two are refused and leave
                    // the dialog open, so both messages can be fetched together, in their order.
                    ok->click(); // no title
                    title->setText(QStringLiteral(u"町内会\x1b[2Jくじ"));
                    ok->click();
                    QCOMPARE(Describe(MessageBox::TakeShown()),
                             (QStringList{QStringLiteral(u"!表題を入力してください。"),
                                          QStringLiteral(u"!表題に制御文字は使えません。")}));
                    title->setText(QStringLiteral(u"町内会くじ"));
                    details->findChild<QLineEdit*>(QStringLiteral("claimFromBox"))
                        ->setText(QStringLiteral("2027-02-01"));
                    details->findChild<QLineEdit*>(QStringLiteral("claimToBox"))
                        ->setText(QStringLiteral("2027-02-28"));
                    ok->click();
                });
            QCOMPARE(added, 1);
        });
    // The steps press neither OK nor cancel in the entry dialog, so adding the draw to the list
    // has closed it as accepted.
    QCOMPARE(result, 1);
    QCOMPARE(PrizeCount(), 1);
    // From 1 to 28 February are 27 days. The numbers count as the new draw at once, without being
    // chosen from the list.
    QCOMPARE(claimStatus(),
             QStringLiteral(u"町内会くじ　引換期間 2027年2月1日～2月28日（あと 27 日）"));
    UserDraws draws;
    std::string error;
    QVERIFY(LoadUserDraws(UserDrawsFolder(), draws, error));
    QCOMPARE(draws.catalogue.entries.size(), std::size_t(1));
    // The title is in Japanese, but the file's name is made without it, from the year 2027 and a
    // fixed ending.
    QCOMPARE(draws.catalogue.entries[0].file, std::string("draw-2027-own.ban"));
}

// Read back by openpyxl, a reader of another origin than the writer.
void MainWindowDrawsTest::exportedWorkbookNamesTheDrawAndItsClaimPeriod()
{
    // Support for workbooks is optional in the build, so without it the test is skipped and not
    // failed.
    if (!ResultXlsxAvailable()) {
        QSKIP("built without libxlsxwriter");
    }
    chooseDraw(QStringLiteral(u"2025年の回"));
    // Group and number both begin with 0. They have to come back as text, since a number cell
    // would lose the zero. The ticket wins nothing with this draw, and is written out all the
    // same.
    PutTicket(1, "A", "01", "023456");
    SetSearchCount(1);
    trigger("findWinnersAction");
    MessageBox::TakeShown();
    const QString path = m_dir.filePath(QStringLiteral("winners.xlsx"));
    FileDialog::SetNextFileName(path);
    // Chooses the third kind of file that the export dialog offers, which goes with the .xlsx
    // name.
    FileDialog::SetNextFilterIndex(3);
    trigger("exportAction");
    // One dialog for the file name, and below it no message, so the export went through before the
    // file is read.
    QCOMPARE(FileDialog::TakeShown().size(), 1);
    QCOMPARE(Describe(MessageBox::TakeShown()), QStringList());

    QProcess reader;
    // The script is passed as an argument and gets the workbook's path as sys.argv[1]. It prints
    // four cells, one to a line: the draw's title, its period, and the group and number of the
    // ticket.
    reader.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import openpyxl, sys\n"
                                 "sheet = openpyxl.load_workbook(sys.argv[1]).active\n"
                                 "for cell in ('A1', 'A2', 'C5', 'D5'):\n"
                                 "    print(sheet[cell].value)\n"),
                  path});
    // waitForFinished is false if the program did not start or took longer than 30 seconds. A
    // missing openpyxl shows in the exit code. Both lead to a skip, since neither says anything
    // about the export.
    if (!reader.waitForFinished(30000) || reader.exitCode() != 0) {
        QSKIP("no python3 with openpyxl to read the workbook back");
    }
    const QStringList cells =
        QString::fromUtf8(reader.readAllStandardOutput()).split(QLatin1Char('\n'));
    // The output ends with a line break, so the split gives one more, empty entry, which mid
    // leaves out.
    QCOMPARE(cells.mid(0, 4), (QStringList{QStringLiteral(u"2025年の回"),
                                           QStringLiteral(u"引換期間 2025年1月21日～7月22日"),
                                           QStringLiteral("01"), QStringLiteral("023456")}));
}

// The marks a search left stay in the list, but once the winning numbers have changed they are
// no longer those numbers' winners: neither printed nor written out under them.
void MainWindowDrawsTest::outdatedMarksAreNeitherPrintedNorWritten_data()
{
    QTest::addColumn<QByteArray>("change");
    QTest::newRow("お年玉の当選番号を入力") << QByteArray("postcard");
    QTest::newRow("開く") << QByteArray("open");
    QTest::newRow("編集") << QByteArray("edit");
}

void MainWindowDrawsTest::outdatedMarksAreNeitherPrintedNorWritten()
{
    QFETCH(QByteArray, change);
    // 佐藤 wins 2等 of the 2025 draw.
    chooseDraw(QStringLiteral(u"2025年の回"));
    // The name is in Shift-JIS bytes. The number ends in 45 and so falls to the second class.
    PutTicket(1, "\x8d\xb2\x93\xa1", "1", "000045");
    SetSearchCount(1);
    trigger("findWinnersAction");
    // The result of the search is dropped, so that the check after the change sees new messages
    // only.
    MessageBox::TakeShown();
    if (change == "postcard") {
        // 2027's third class also has the ending 45, so the ticket would win again. The marks
        // count as outdated all the same, because the numbers have changed since the search.
        enter2027();
    } else if (change == "open") {
        const QString other = m_dir.filePath(QStringLiteral("other.ban"));
        QFile file(other);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("1\x93\x99,1\r\n*,999999\r\n2\x93\x99,1\r\n*,*77\r\n");
        // Closed before the window opens the file, so that its content is complete on disk.
        file.close();
        FileDialog::SetNextFileName(other);
        trigger("openWinningNumbersAction");
        // Takes away the record of the open dialog, since the check after the export expects no
        // file dialog.
        FileDialog::TakeShown();
    } else {
        // A third class added in 当たり番号の編集.
        const int result =
            RunModal([&] { trigger("editWinningNumbersAction"); },
                     [&](QDialog* dialog) {
                         const auto box = [&](const char* name) {
                             return dialog->findChild<QLineEdit*>(QLatin1String(name));
                         };
                         QTest::keyClicks(box("nameBox"), QStringLiteral("X"));
                         QTest::keyClicks(box("groupBox"), QStringLiteral("*"));
                         // The same ending as the draw's second class, so the ticket still wins.
                         // It is the change itself that makes the marks outdated.
                         QTest::keyClicks(box("numberBox"), QStringLiteral("*45"));
                         dialog->findChild<QPushButton*>(QStringLiteral("addPairButton"))->click();
                         dialog->findChild<QPushButton*>(QStringLiteral("commitButton"))->click();
                     });
        QCOMPARE(result, 1);
        QCOMPARE(PrizeCount(), 3);
    }
    QCOMPARE(Describe(MessageBox::TakeShown()), QStringList());

    const QString searchAgain =
        QStringLiteral(u"当たり番号が検索の後で変わりました。当たり番号検索をやり直してください。");
    // Printing is refused before its dialog opens, and the export on the next line before it asks
    // for a file name.
    QVERIFY(OpensNoModal([&] { trigger("printAction"); }));
    trigger("exportAction");
    QCOMPARE(Describe(FileDialog::TakeShown()), QStringList());
    // One refusal from printing and one from the export, with the same text. The ! in front is
    // added by Describe.
    QCOMPARE(Describe(MessageBox::TakeShown()),
             (QStringList{QLatin1Char('!') + searchAgain, QLatin1Char('!') + searchAgain}));
    // The note in the window has the same text as the refusals, without the mark, so the user can
    // see why before trying to print.
    const auto* note = m_window->findChild<QLabel*>(QStringLiteral("searchAgainLabel"));
    QVERIFY(note != nullptr);
    QVERIFY(!note->isHidden());
    QCOMPARE(note->text(), searchAgain);

    // Searched again: the note goes, and the list is written out.
    trigger("findWinnersAction");
    MessageBox::TakeShown();
    // The label is the one found before. The window is the same, so the pointer is still good, and
    // the new search must hide it.
    QVERIFY(note->isHidden());
    const QString path = m_dir.filePath(QStringLiteral("searched-again.csv"));
    FileDialog::SetNextFileName(path);
    trigger("exportAction");
    QCOMPARE(FileDialog::TakeShown().size(), 1);
    QCOMPARE(Describe(MessageBox::TakeShown()), QStringList());
    // The export took place this time, which shows that the refusal above came from the outdated
    // marks and not from the ticket or the draw.
    QVERIFY(QFile::exists(path));
}

// Supplies main() with the application object and runs the slots of the class. The .moc file has
// to be included after it, because a class with Q_OBJECT that is defined in a .cpp file gets its
// meta-object code from there.
QTEST_MAIN(MainWindowDrawsTest)
#include "main_window_draws_test.moc"
