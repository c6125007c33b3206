// The main window driven by object name: the open, save and clear commands with their save
// prompts, the search and its messages, the filter box, help, about, close and the sizing rule.

#include "main_window_fixture.h"

#include "store/entry_tables.h"
#include "ui/main_window.h"
#include "ui/toolkit/help_file.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <functional>
#include <memory>

using namespace kasuberu;
using namespace kasuberu::test;

// The answers column of the test tables holds a list of this type. QtTest carries table values
// through the meta-type system, so addColumn and QFETCH depend on this declaration, which has to
// stand at global scope ahead of their use.
Q_DECLARE_METATYPE(QList<MessageAnswer>)

namespace {

// The expected texts are in the form Describe gives a box: those for warnings start with "!",
// those for questions with "?", and the search result has its title before a "|". The mark is part
// of the comparison.
const QString kShippedFolderRefused =
    QStringLiteral(u"!同梱の当選番号のフォルダには保存できません。別の場所を選んでください。");

// Keys({""}) is a list with one empty name, which stands for a dialog that is cancelled. That
// differs from an empty list, which queues nothing because no dialog is expected.
QStringList Keys(std::initializer_list<const char*> keys)
{
    QStringList list;
    for (const char* key : keys) {
        list.append(QString::fromUtf8(key));
    }
    return list;
}

// Columns shared by the open, save and clear tables.
//   state: "clean", "changed" (two records, marked changed), "changedEmpty" (marked changed,
//   no records), "saved" (two records, not marked changed)
void AddPromptColumns()
{
    // Rows are streamed by position, so each row has to give its values in this order and with
    // these types, while runPromptRow fetches them by name. A table that needs more columns, as
    // save_data does with "dirty", adds them after this call and puts their values last in the
    // row.
    QTest::addColumn<QString>("side");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QList<MessageAnswer>>("answers");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("dialogs");
    QTest::addColumn<int>("count");
}

// "clean" matches neither branch and leaves the side as StartWindow left it, with no records.
void SetState(const Side& side, const QString& state)
{
    // "saved" is saved by the test itself before the command.
    if (state == QLatin1String("changed") || state == QLatin1String("saved")) {
        side.putTwo();
    } else if (state == QLatin1String("changedEmpty")) {
        side.markEmptyChanged();
    }
}

} // namespace

// Each test works on a new window and follows one order: fill the tables, queue the answers and
// file names the boxes and dialogs will consume, trigger an action by its object name, then take
// what was shown and compare it. Queuing has to come before the trigger, because the command runs
// through its boxes and dialogs inside that call. The open, save and clear tests share
// runPromptRow and run each row for both kinds of data, the search data and the winning numbers.
class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init before and cleanup after every test function, and for a test with a _data
    // function around every row, so no row sees the window of another.
    void init();
    void cleanup();

    void startsWithEmptyListsAndTheTwoFilterItems();
    void openAfterThePrompt_data();
    void openAfterThePrompt();
    void save_data();
    void save();
    void clearAfterThePrompts_data();
    void clearAfterThePrompts();
    void closePrompt_data();
    void closePrompt();
    void fileDialogsOpenInTheLastFolderOfTheirFiles();
    void search_data();
    void search();
    void searchRefusedWithoutData_data();
    void searchRefusedWithoutData();
    void filterBoxChangesOnlyOnTheUsersChoice();
    void missingHelpFileGivesAWarning();
    void aboutBoxShowsTheIconAndClosesWithEnter();
    void sizingFollowsTheOuterSize();
    void rowNumbersShowWhole();

private:
    // Queues file names: "good", "malformed", "missing", "new" (a file to save), "unwritable"
    // (a path in a folder that does not exist), "shipped" (a new file in the shipped draws'
    // folder), "" (cancel).
    void queueFiles(const QStringList& keys, const Side& side);
    QTreeView* view(const char* name) const;
    QComboBox* filterBox() const;
    void putSearchTables();
    // The failed write's message, naming the file at relative in the test's folder.
    QString writeFailed(const QString& relative) const;
    // Runs the current row of an open, save or clear table: puts the side in its state, lets
    // prepare look at it, queues the answers and files, runs the command and compares the
    // boxes, the dialogs and the count.
    const Side& runPromptRow(const char* Side::*action,
                             const std::function<void(const Side&)>& prepare = {});

    // The folder lives as long as the test object, so files written by one row are still there for
    // later ones. The "missing" and "unwritable" keys work only while no test creates
    // missing.<suffix> or no-such-folder.
    QTemporaryDir m_dir;
    std::unique_ptr<MainWindow> m_window;
};

void MainWindowTest::init()
{
    // The tests count on an empty start: the "neither" row of searchRefusedWithoutData puts
    // nothing in and expects the message about missing search data.
    m_window = StartWindow();
}

void MainWindowTest::cleanup()
{
    // Destroying the window here means that it is gone before the next init. Left to the
    // assignment in init, the old window would live on until the new one had been built.
    m_window.reset();
}

QTreeView* MainWindowTest::view(const char* name) const
{
    // The search goes through all descendants and matches both type and object name, and gives
    // null when either differs. The names used in these tests are therefore part of what the
    // window has to keep.
    return m_window->findChild<QTreeView*>(QLatin1String(name));
}

QComboBox* MainWindowTest::filterBox() const
{
    return m_window->findChild<QComboBox*>(QStringLiteral("filterBox"));
}

// Names are queued in the order of the keys, and the first one answers the first dialog. With
// {"new", "good"} on the search side the save dialog gets saved.dat and the open dialog then gets
// good.dat. Files that have to exist are written here as their key is met.
void MainWindowTest::queueFiles(const QStringList& keys, const Side& side)
{
    for (const QString& key : keys) {
        // The path stays empty for the key "", and an empty name is how a cancelled dialog is
        // queued. A key that matches no branch would act as a cancel too.
        QString path;
        if (key == QLatin1String("good") || key == QLatin1String("malformed")) {
            path = m_dir.filePath(key + QLatin1Char('.') + side.suffix);
            // The file object ends with this branch, which flushes and closes the file before the
            // command reads it.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(key == QLatin1String("good") ? side.goodFile : side.malformedFile);
        } else if (key == QLatin1String("missing")) {
            path = m_dir.filePath(QStringLiteral("missing.") + side.suffix);
        } else if (key == QLatin1String("new")) {
            path = m_dir.filePath(QStringLiteral("saved.") + side.suffix);
        } else if (key == QLatin1String("unwritable")) {
            path = m_dir.filePath(QStringLiteral("no-such-folder/saved.") + side.suffix);
        } else if (key == QLatin1String("shipped")) {
            QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("draws")));
            // The window has to know this folder before the command runs, as the refusal expected
            // by the "shipped" rows depends on the chosen path lying in it. The folder itself
            // exists, so the refusal is not a failed write.
            m_window->setDrawsFolder(m_dir.filePath(QStringLiteral("draws")).toStdU16String());
            path = m_dir.filePath(QStringLiteral("draws/saved.") + side.suffix);
        }
        FileDialog::SetNextFileName(path);
    }
}

QString MainWindowTest::writeFailed(const QString& relative) const
{
    // The message shows the path with the platform's separators, while m_dir.filePath uses forward
    // slashes. The _data functions can call this because m_dir exists from the start; m_window is
    // null while they run, since init comes later.
    return QStringLiteral(u"!書き込みができません: ") +
           QDir::toNativeSeparators(m_dir.filePath(relative));
}

// Ticket 1 (group 12, number 345678) wins class 1 by its full number and class 3 by its group.
// Ticket 2 (group 13, number 111111) wins class 2, whose patterns ask for a group starting with 1
// and a number ending in 1. Ticket 3 wins nothing, and nobody has the group 99 of class 4. The
// expected rows of search_data and the line counts of the filter box test rest on these values.
void MainWindowTest::putSearchTables()
{
    PutTicket(1, {"A", "12", "345678"});
    PutTicket(2, {"B", "13", "111111"});
    PutTicket(3, {"C", "14", "222222"});
    // The counts are set apart from the records and have to match the highest number put in, here
    // three tickets and four classes.
    SetSearchCount(3);
    PutClass(1, "1等", {{"*", "345678"}});
    PutClass(2, "2等", {{"1*", "*1"}});
    PutClass(3, "3等", {{"12", "*"}, {"99", "*"}});
    PutClass(4, "4等", {{"99", "*"}});
    SetPrizeCount(4);
}

const Side& MainWindowTest::runPromptRow(const char* Side::*action,
                                         const std::function<void(const Side&)>& prepare)
{
    // QFETCH reads the row that is running, so it works in this helper as it does in the test
    // function itself. The names and types have to match those of AddPromptColumns.
    QFETCH(QString, side);
    QFETCH(QString, state);
    QFETCH(QList<MessageAnswer>, answers);
    QFETCH(QStringList, files);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, dialogs);
    QFETCH(int, count);
    const Side& s = SideNamed(side);
    SetState(s, state);
    // This runs before anything is queued for the command. The preparation of clearAfterThePrompts
    // makes a save of its own, which would otherwise use up the file name meant for the command.
    if (prepare) {
        prepare(s);
    }
    for (MessageAnswer answer : answers) {
        MessageBox::SetNextAnswer(answer);
    }
    queueFiles(files, s);
    Trigger(*m_window, s.*action);
    // A failed QCOMPARE leaves its function with a plain return, which does not compile in a
    // function that returns a reference. Inside the lambda it ends only these comparisons: the
    // caller still gets its side and goes on with its own checks.
    [&] {
        QCOMPARE(Describe(MessageBox::TakeShown()), messages);
        QCOMPARE(Describe(FileDialog::TakeShown()), dialogs);
        QCOMPARE(s.count(), count);
    }();
    return s;
}

void MainWindowTest::startsWithEmptyListsAndTheTwoFilterItems()
{
    QCOMPARE(filterBox()->count(), 2);
    QCOMPARE(filterBox()->itemText(0), QStringLiteral(u"全表示"));
    QCOMPARE(filterBox()->itemText(1), QStringLiteral(u"当たり"));
    QCOMPARE(filterBox()->currentIndex(), 0);
    QTreeView* results = view("resultList");
    QCOMPARE(results->model()->rowCount(), 0);
    const QStringList captions = {QStringLiteral(u"Ｎｏ．"), QStringLiteral(u"名前"),
                                  QStringLiteral(u"組"), QStringLiteral(u"番号"),
                                  QStringLiteral(u"当たり種別")};
    // Ｎｏ． is 40 wide or as wide as its largest number needs (rowNumbersShowWhole).
    const QList<int> widths = {std::max(40, results->columnWidth(0)), 100, 50, 70, 80};
    // The expected width of column 0 is the larger of 40 and the view's own width, so for that
    // column the loop proves only the minimum. The other widths have to match exactly.
    for (int i = 0; i < captions.size(); ++i) {
        QCOMPARE(results->model()->headerData(i, Qt::Horizontal).toString(), captions[i]);
        QCOMPARE(results->columnWidth(i), widths[i]);
    }
    QTreeView* winning = view("winningList");
    QCOMPARE(winning->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral(u"番号"));
    QCOMPARE(winning->columnWidth(0), 40);
    QCOMPARE(winning->columnWidth(1), 60);
}

void MainWindowTest::openAfterThePrompt_data()
{
    AddPromptColumns();
    using A = MessageAnswer;
    const QString prompt = QStringLiteral(u"?データが更新されています。セーブしますか？");
    // Both sides go through the same cases. The side's name starts each row name, which keeps the
    // names distinct and tells in a failure report which data was meant.
    for (const QString& side : {QStringLiteral("search"), QStringLiteral("winning")}) {
        const QString suffix = SideNamed(side).suffix;
        // A count of "loaded" in a row means that the good file replaced the table; a count of 2
        // means that the two records from putTwo are still there.
        const int loaded = SideNamed(side).goodFileCount;
        const QString open = QStringLiteral("open:") + suffix;
        const QString save = QStringLiteral("save:") + suffix;
        const QString empty = QLatin1Char('!') + SideNamed(side).emptyMessage;
        const QByteArray s = side.toLatin1() + ": ";
        QTest::newRow((s + "clean, loads").constData())
            << side << "clean" << QList<A>{} << Keys({"good"}) << QStringList{} << QStringList{open}
            << loaded;
        // Answering No gives up the save but not yet the records: they go only when a file is
        // loaded, so cancelling the open dialog leaves both.
        QTest::newRow((s + "open cancelled").constData())
            << side << "changed" << QList<A>{A::No} << Keys({""}) << QStringList{prompt}
            << QStringList{open} << 2;
        QTest::newRow((s + "No, loads").constData())
            << side << "changed" << QList<A>{A::No} << Keys({"good"}) << QStringList{prompt}
            << QStringList{open} << loaded;
        // Two names are queued because two dialogs come, the save first and the open after it, in
        // the same order as in the dialogs column.
        QTest::newRow((s + "Yes, saves, loads").constData())
            << side << "changed" << QList<A>{A::Yes} << Keys({"new", "good"}) << QStringList{prompt}
            << QStringList{save, open} << loaded;
        // はい asked for the records to be kept: a save that does not happen stops the open.
        QTest::newRow((s + "Yes, save cancelled, keeps the table").constData())
            << side << "changed" << QList<A>{A::Yes} << Keys({""}) << QStringList{prompt}
            << QStringList{save} << 2;
        QTest::newRow((s + "Yes, save fails, keeps the table").constData())
            << side << "changed" << QList<A>{A::Yes} << Keys({"unwritable"})
            << QStringList{prompt, writeFailed(QStringLiteral("no-such-folder/saved.") +
                                               SideNamed(side).suffix)}
            << QStringList{save} << 2;
        QTest::newRow((s + "Yes, shipped folder refused, keeps the table").constData())
            << side << "changed" << QList<A>{A::Yes} << Keys({"shipped"})
            << QStringList{prompt, kShippedFolderRefused} << QStringList{save} << 2;
        // An empty table marked changed still brings the prompt here. The save it leads to is
        // refused with a warning before its dialog appears, so the only name queued goes to the
        // open dialog. Unlike a cancelled or failed save, this refusal does not stop the open.
        QTest::newRow((s + "changed but empty: Yes, refused save, loads").constData())
            << side << "changedEmpty" << QList<A>{A::Yes} << Keys({"good"})
            << QStringList{prompt, empty} << QStringList{open} << loaded;
        QTest::newRow((s + "file missing (-1) keeps the table").constData())
            << side << "changed" << QList<A>{A::No} << Keys({"missing"})
            << QStringList{prompt, QStringLiteral(u"!ファイルが見つかりません")}
            << QStringList{open} << 2;
        QTest::newRow((s + "malformed file (-2) empties the table").constData())
            << side << "clean" << QList<A>{} << Keys({"malformed"})
            << QStringList{QStringLiteral(u"!ファイルが異常です")} << QStringList{open} << 0;
    }
}

void MainWindowTest::openAfterThePrompt()
{
    const Side& s = runPromptRow(&Side::openAction);
    QFETCH(QStringList, files);
    // A load refills its own list; a cancelled or missing file leaves it as it was (empty).
    const bool refilled = files.last() == QLatin1String("good");
    // Both good files show as 3 rows, whatever the record count of their side. The 0 holds even
    // where two records remain, because SetState fills the tables without filling the lists.
    QCOMPARE(s.shownRows(*m_window), refilled ? 3 : 0);
    if (files.contains(QStringLiteral("new"))) {
        QVERIFY(QFile::exists(m_dir.filePath(QStringLiteral("saved.") + s.suffix)));
    }
}

void MainWindowTest::save_data()
{
    AddPromptColumns();
    // The flag separates rows that otherwise end with the same 2 records: a completed save leaves
    // it at 0, a cancelled or failed one at 1, so that a later command still offers to save.
    QTest::addColumn<int>("dirty");
    using A = MessageAnswer;
    for (const QString& side : {QStringLiteral("search"), QStringLiteral("winning")}) {
        const QString save = QStringLiteral("save:") + SideNamed(side).suffix;
        const QByteArray s = side.toLatin1() + ": ";
        // The refusal comes before the file dialog, so the row expects no dialog and queues no
        // name.
        QTest::newRow((s + "empty table refused").constData())
            << side << "clean" << QList<A>{} << QStringList{}
            << QStringList{QLatin1Char('!') + SideNamed(side).emptyMessage} << QStringList{} << 0
            << 0;
        QTest::newRow((s + "saved").constData()) << side << "changed" << QList<A>{} << Keys({"new"})
                                                 << QStringList{} << QStringList{save} << 2 << 0;
        QTest::newRow((s + "cancelled").constData())
            << side << "changed" << QList<A>{} << Keys({""}) << QStringList{} << QStringList{save}
            << 2 << 1;
        QTest::newRow((s + "failed").constData())
            << side << "changed" << QList<A>{} << Keys({"unwritable"})
            << QStringList{writeFailed(QStringLiteral("no-such-folder/saved.") +
                                       SideNamed(side).suffix)}
            << QStringList{save} << 2 << 1;
    }
}

void MainWindowTest::save()
{
    // The shared run already checks the boxes, the dialogs and that a save keeps the record count;
    // what is left is the changed mark.
    const Side& s = runPromptRow(&Side::saveAction);
    QFETCH(int, dirty);
    QCOMPARE(s.dirty(), dirty);
}

void MainWindowTest::clearAfterThePrompts_data()
{
    AddPromptColumns();
    using A = MessageAnswer;
    const QString prompt = QStringLiteral(u"?データが更新されています。セーブしますか？");
    const QString clear = QStringLiteral(u"?データをクリアします");
    for (const QString& side : {QStringLiteral("search"), QStringLiteral("winning")}) {
        const QString save = QStringLiteral("save:") + SideNamed(side).suffix;
        const QByteArray s = side.toLatin1() + ": ";
        QTest::newRow((s + "empty: nothing asked").constData())
            << side << "clean" << QList<A>{} << QStringList{} << QStringList{} << QStringList{}
            << 0;
        // Clearing asks nothing when there are no records, even if the table is marked changed.
        // The open command does ask in that state.
        QTest::newRow((s + "changed but empty: nothing asked").constData())
            << side << "changedEmpty" << QList<A>{} << QStringList{} << QStringList{}
            << QStringList{} << 0;
        // Data that is already saved skips the offer to save and brings only the question about
        // clearing.
        QTest::newRow((s + "saved data, Yes clears").constData())
            << side << "saved" << QList<A>{A::Yes} << QStringList{} << QStringList{clear}
            << QStringList{} << 0;
        QTest::newRow((s + "saved data, No keeps").constData())
            << side << "saved" << QList<A>{A::No} << QStringList{} << QStringList{clear}
            << QStringList{} << 2;
        QTest::newRow((s + "changed, Yes, save cancelled, keeps").constData())
            << side << "changed" << QList<A>{A::Yes} << Keys({""}) << QStringList{prompt}
            << QStringList{save} << 2;
        QTest::newRow((s + "changed, Yes, save fails, keeps").constData())
            << side << "changed" << QList<A>{A::Yes} << Keys({"unwritable"})
            << QStringList{prompt, writeFailed(QStringLiteral("no-such-folder/saved.") +
                                               SideNamed(side).suffix)}
            << QStringList{save} << 2;
        QTest::newRow((s + "changed, Yes, shipped folder refused, keeps").constData())
            << side << "changed" << QList<A>{A::Yes} << Keys({"shipped"})
            << QStringList{prompt, kShippedFolderRefused} << QStringList{save} << 2;
        // Two answers are used in turn, the first for the offer to save and the second for the
        // clear question. Saving does not settle the clearing: a No to the second question keeps
        // both records. When the save does not happen, as in the rows above, the second question
        // is not asked at all.
        QTest::newRow((s + "changed, Yes, saved, No keeps").constData())
            << side << "changed" << QList<A>{A::Yes, A::No} << Keys({"new"})
            << QStringList{prompt, clear} << QStringList{save} << 2;
        QTest::newRow((s + "changed, No, No keeps").constData())
            << side << "changed" << QList<A>{A::No, A::No} << QStringList{}
            << QStringList{prompt, clear} << QStringList{} << 2;
    }
}

void MainWindowTest::clearAfterThePrompts()
{
    int rowsBefore = 0;
    const Side& s = runPromptRow(&Side::clearAction, [this, &rowsBefore](const Side& side) {
        QFETCH(QString, state);
        if (state == QLatin1String("saved")) {
            // This save takes the changed mark off the two records, which turns "changed" into
            // "saved". It uses the name queued on this line, and nothing is left over for the
            // command under test.
            queueFiles({QStringLiteral("new")}, side);
            Trigger(*m_window, side.saveAction);
            // Taking the record of the preparing save's dialog leaves only the command's own
            // dialogs for runPromptRow to compare.
            FileDialog::TakeShown();
        }
        // Both lists are filled from the tables, so that a clear has rows to remove from the view.
        // Without this the lists would be empty before and after, and the row check would prove
        // nothing.
        m_window->fillResultList(ResultView::AllTickets(false));
        m_window->fillWinningList(0);
        rowsBefore = side.shownRows(*m_window);
    });
    // The list has to follow the table: no rows once the records are gone, and the same rows as
    // before when any answer or failed save kept them.
    QCOMPARE(s.shownRows(*m_window), s.count() == 0 ? 0 : rowsBefore);
}

void MainWindowTest::closePrompt_data()
{
    QTest::addColumn<QString>("searchState");
    QTest::addColumn<QString>("winningState");
    QTest::addColumn<QList<MessageAnswer>>("answers");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("dialogs");
    QTest::addColumn<bool>("closes");
    using A = MessageAnswer;
    // One prompt covers both kinds of data, so rows with both changed still expect it once and
    // queue one answer.
    const QStringList prompt = {QStringLiteral(u"?データが更新されています。セーブしますか？")};
    const QStringList both = {QStringLiteral("save:dat"), QStringLiteral("save:ban")};
    QTest::newRow("nothing changed")
        << "clean"
        << "clean" << QList<A>{} << QStringList{} << QStringList{} << QStringList{} << true;
    QTest::newRow("changed but empty")
        << "changedEmpty"
        << "changedEmpty" << QList<A>{} << QStringList{} << QStringList{} << QStringList{} << true;
    QTest::newRow("both changed, No")
        << "changed"
        << "changed" << QList<A>{A::No} << QStringList{} << prompt << QStringList{} << true;
    QTest::newRow("both changed, Yes: search data first")
        << "changed"
        << "changed" << QList<A>{A::Yes} << Keys({"new", "new"}) << prompt << both << true;
    // A save that does not happen keeps the window open, and the second is not asked for.
    QTest::newRow("both changed, Yes, first save cancelled: stays open")
        << "changed"
        << "changed" << QList<A>{A::Yes} << Keys({""}) << prompt
        << QStringList{QStringLiteral("save:dat")} << false;
    // The search data is saved before the second save fails, so both dialogs appear and the window
    // stays open for the winning numbers alone.
    QTest::newRow("both changed, Yes, second save fails: stays open")
        << "changed"
        << "changed" << QList<A>{A::Yes} << Keys({"new", "unwritable"})
        << QStringList{prompt.first(), writeFailed(QStringLiteral("-/x"))} << both << false;
    // Search data that is changed but empty takes no part: its save dialog is not shown and no
    // warning about an empty table appears.
    QTest::newRow("winning numbers only")
        << "changedEmpty"
        << "changed" << QList<A>{A::Yes} << Keys({"new"}) << prompt
        << QStringList{QStringLiteral("save:ban")} << true;
}

void MainWindowTest::closePrompt()
{
    QFETCH(QString, searchState);
    QFETCH(QString, winningState);
    QFETCH(QList<MessageAnswer>, answers);
    QFETCH(QStringList, files);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, dialogs);
    QFETCH(bool, closes);
    SetState(SideNamed(QStringLiteral("search")), searchState);
    SetState(SideNamed(QStringLiteral("winning")), winningState);
    for (MessageAnswer answer : answers) {
        MessageBox::SetNextAnswer(answer);
    }
    // Both collections save under the same names, in order; the suffix tells them apart.
    for (const QString& file : files) {
        // An empty name passes through as a cancel and "new" becomes x in the test's folder. The
        // remaining key gives -/x, whose folder is not there, so the write fails. This is the path
        // that the closePrompt_data row names through writeFailed.
        FileDialog::SetNextFileName(file.isEmpty() ? file
                                                   : m_dir.filePath(file == QLatin1String("new")
                                                                        ? QStringLiteral("x")
                                                                        : QStringLiteral("-/x")));
    }
    // Closing may save the tables but must not alter them, whichever way it ends, so the counts
    // are taken before the command and compared after it.
    const int searchCount = SearchCount();
    const int prizeCount = PrizeCount();
    // A window that was never shown is not visible either, and the check below could then not tell
    // a closed window from an untouched one.
    m_window->show();
    Trigger(*m_window, "exitAction");
    QCOMPARE(m_window->isVisible(), !closes);
    QCOMPARE(Describe(MessageBox::TakeShown()), messages);
    QCOMPARE(Describe(FileDialog::TakeShown()), dialogs);
    QCOMPARE(SearchCount(), searchCount);
    QCOMPARE(PrizeCount(), prizeCount);
    if (!closes) {
        // Both rows that stay open leave the winning numbers unsaved. The mark of the search data
        // is not checked, since one of the two rows has saved it already.
        QCOMPARE(WinningDirty(), 1);
    }
}

// The first dialog opens in the current directory; then each kind of file (search data, winning
// numbers) opens where the last dialog for it chose a file, open and save alike.
void MainWindowTest::fileDialogsOpenInTheLastFolderOfTheirFiles()
{
    const Side& search = SideNamed(QStringLiteral("search"));
    const Side& winning = SideNamed(QStringLiteral("winning"));
    const QString searchFolder = m_dir.filePath(QStringLiteral("search"));
    const QString winningFolder = m_dir.filePath(QStringLiteral("winning"));
    // The winning folder has to exist because a file is really written to it. The search folder
    // only has to be remembered, as the file chosen there is missing.
    QVERIFY(QDir().mkpath(searchFolder) && QDir().mkpath(winningFolder));
    // Taking the requests empties the record, so each call gives only the folders of the dialogs
    // shown since the call before.
    const auto folders = [] {
        QStringList shown;
        for (const FileDialogRequest& request : FileDialog::TakeShown()) {
            shown.append(request.folder);
        }
        return shown;
    };

    // The chosen file does not exist and the load fails, yet its folder counts: the later save of
    // search data is expected to start there. What matters is the choice in the dialog, not the
    // outcome of the load.
    FileDialog::SetNextFileName(searchFolder + QStringLiteral("/missing.dat"));
    Trigger(*m_window, search.openAction);
    QCOMPARE(folders(), QStringList{QString()});
    MessageBox::TakeShown();

    // This dialog starts without a folder although the search data already has one, which shows
    // that the two are kept apart. Being cancelled, it sets no folder, so the winning numbers'
    // save after it starts without one too.
    FileDialog::SetNextFileName(QString());
    Trigger(*m_window, winning.openAction);
    FileDialog::SetNextFileName(winningFolder + QStringLiteral("/saved.ban"));
    // An empty table is refused before any dialog opens, so each save needs records first.
    winning.putTwo();
    Trigger(*m_window, winning.saveAction);
    search.putTwo();
    FileDialog::SetNextFileName(QString());
    Trigger(*m_window, search.saveAction);
    FileDialog::SetNextFileName(QString());
    Trigger(*m_window, winning.openAction);
    // The four entries are the cancelled open, the save into the winning folder, the cancelled
    // save of search data and the last open. The extra parentheses keep the commas within the
    // braces from splitting the macro's arguments.
    QCOMPARE(folders(), (QStringList{QString(), QString(), searchFolder, winningFolder}));
}

void MainWindowTest::search_data()
{
    // Filter 0 shows all tickets, 1 the winners, and class n sits at n + 1, so class 2 is index 3
    // and the class nobody won is index 5.
    QTest::addColumn<int>("filter");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("rows");
    const QString title = QStringLiteral(u"検索実行結果|");
    // The message counts winning tickets, not wins: ticket 1 wins twice and ticket 2 once, which
    // makes 2. Of the filters tried, only this one brings a message.
    QTest::newRow("all tickets") << 0
                                 << QStringList{title +
                                                QStringLiteral(u"2本、当たっています！(^o^)丿")}
                                 << QStringList{QStringLiteral(u"1|A|12|345678|1等 3等 "),
                                                QStringLiteral(u"2|B|13|111111|2等 "),
                                                QStringLiteral(u"3|C|14|222222|")};
    QTest::newRow("winners") << 1 << QStringList{}
                             << QStringList{QStringLiteral(u"1|A|12|345678|1等 3等 "),
                                            QStringLiteral(u"2|B|13|111111|2等 ")};
    // A filtered view numbers its rows anew, so ticket 2 appears as row 1. With one class chosen
    // the last column holds just that name, without the space that follows each name in the views
    // of all tickets and of winners.
    QTest::newRow("class 2") << 3 << QStringList{}
                             << QStringList{QStringLiteral(u"1|B|13|111111|2等")};
    QTest::newRow("class 3") << 4 << QStringList{}
                             << QStringList{QStringLiteral(u"1|A|12|345678|3等")};
    QTest::newRow("class nobody won") << 5 << QStringList{} << QStringList{};
}

void MainWindowTest::search()
{
    QFETCH(int, filter);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, rows);
    putSearchTables();
    // The box starts with two items, and the class filters need the items of their classes, so the
    // list is filled before the index is set.
    m_window->fillWinningList(0);
    filterBox()->setCurrentIndex(filter);
    Trigger(*m_window, "findWinnersAction");
    QCOMPARE(Describe(MessageBox::TakeShown()), messages);
    QCOMPARE(Rows(view("resultList")), rows);
    QCOMPARE(filterBox()->currentIndex(), filter);
}

void MainWindowTest::searchRefusedWithoutData_data()
{
    QTest::addColumn<bool>("tickets");
    QTest::addColumn<bool>("classes");
    QTest::addColumn<QStringList>("messages");
    const QString noTickets = QStringLiteral(u"!検索データを入力してください");
    const QString noClasses = QStringLiteral(u"!当たり番号を入力してください");
    const QString noWinner = QStringLiteral(u"検索実行結果|残念！全部はずれです。(T_T)");
    // With both tables empty only the message about tickets appears: they are checked before the
    // classes.
    QTest::newRow("neither") << false << false << QStringList{noTickets};
    QTest::newRow("no tickets") << false << true << QStringList{noTickets};
    QTest::newRow("no classes") << true << false << QStringList{noClasses};
    QTest::newRow("nobody won") << true << true << QStringList{noWinner};
}

void MainWindowTest::searchRefusedWithoutData()
{
    QFETCH(bool, tickets);
    QFETCH(bool, classes);
    QFETCH(QStringList, messages);
    if (tickets) {
        PutTicket(1, {"A", "12", "345678"});
        SetSearchCount(1);
    }
    if (classes) {
        // The ticket is in group 12 and the class asks for 99, so with both present the search
        // runs and finds no winner.
        PutClass(1, "X", {{"99", "*"}});
        SetPrizeCount(1);
    }
    Trigger(*m_window, "findWinnersAction");
    QCOMPARE(Describe(MessageBox::TakeShown()), messages);
}

void MainWindowTest::filterBoxChangesOnlyOnTheUsersChoice()
{
    putSearchTables();
    m_window->fillWinningList(0);
    QTreeView* winning = view("winningList");
    const QStringList all = Rows(winning);
    // The list has a line for each number pattern, not for each class: 1 + 1 + 2 + 1 gives 5, as
    // class 3 has two.
    QCOMPARE(all.size(), 5);
    // Setting the index from code selects class 2 in the box but leaves the winning list showing
    // all lines. Only a choice made by the user, like the key press below, filters it.
    filterBox()->setCurrentIndex(3);
    QCOMPARE(Rows(winning), all);
    filterBox()->setFocus();
    QTest::keyClick(filterBox(), Qt::Key_Down); // the user picks the third class
    QCOMPARE(filterBox()->currentIndex(), 4);
    QCOMPARE(Rows(winning), QStringList({QStringLiteral("12|*"), QStringLiteral("99|*")}));
    // Filtering the list keeps all choices in the box: the two fixed items and the four classes.
    QCOMPARE(filterBox()->count(), 6);
    // The user's choice filters the winning list alone; results appear only when a search is run.
    QCOMPARE(view("resultList")->model()->rowCount(), 0);
    QVERIFY(MessageBox::TakeShown().isEmpty());
}

void MainWindowTest::missingHelpFileGivesAWarning()
{
    // Nothing in these tests creates this file, so the help command finds no file at the path.
    SetApplicationHelpFile(m_dir.filePath(QStringLiteral("kasuberu.hlp")));
    Trigger(*m_window, "helpAction");
    const QStringList shown = Describe(MessageBox::TakeShown());
    QCOMPARE(shown.size(), 1);
    // Only the warning mark and the file name are checked, which leaves the rest of the wording
    // free.
    QVERIFY2(shown[0].startsWith(QLatin1Char('!')) &&
                 shown[0].contains(QStringLiteral("kasuberu.hlp")),
             qPrintable(shown[0]));
}

void MainWindowTest::aboutBoxShowsTheIconAndClosesWithEnter()
{
    QString title;
    // The second callback gets the about box while it is open and is what closes it. Return goes
    // to the widget that has the focus, as a key press by the user would.
    QCOMPARE(RunModal([this] { Trigger(*m_window, "aboutAction"); },
                      [&title](QDialog* about) {
                          title = about->windowTitle();
                          QTest::keyClick(about->focusWidget(), Qt::Key_Return);
                      }),
             1);
    QCOMPARE(title, QStringLiteral(u"カスベルについて"));
    QVERIFY(!QApplication::activeModalWidget());
    // The icon resource is linked in: the about box shows it and every window carries it.
    const QLabel* image = m_window->findChild<QLabel*>(QStringLiteral("icon"));
    QCOMPARE(image->pixmap().size(), QSize(32, 32));
    QVERIFY(!m_window->windowIcon().isNull());
    QVERIFY(!image->window()->windowIcon().isNull());
}

void MainWindowTest::sizingFollowsTheOuterSize()
{
    m_window->show();
    // Sizes are read only once the window is on screen, since the layout may still change them
    // before that. The size at that point serves as the smallest one throughout the test.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    const QSize smallest = m_window->size();
    QCOMPARE(m_window->minimumSize(), smallest);
    auto panel = m_window->findChild<QFrame*>(QStringLiteral("panel"));
    auto label = m_window->findChild<QLabel*>(QStringLiteral("winningListLabel"));
    const QStatusBar* statusBar = m_window->statusBar();
    struct Expected
    {
        QSize asked; // the window's size, from the smallest
        QSize panel;
        int resultWidth, rightLeft;
    };
    // Start-up is the first row: the smallest window, as after any resize back to it.
    const QList<Expected> cases = {
        {{0, 0}, {529, 241}, 367, 392},     {{262, 196}, {791, 437}, 629, 654},
        {{0, 0}, {529, 241}, 367, 392},     {{-138, -104}, {529, 241}, 367, 392},
        {{-38, 296}, {529, 537}, 367, 392}, {{0, 0}, {529, 241}, 367, 392}};
    // Extra width goes to the result list and moves the right-hand column; extra height goes to
    // the panel and the result list. For {262, 196} the panel grows from 529 by 241 to 791 by 437,
    // the list from 367 to 629 wide, and the column moves from 392 to 654. Returning to {0, 0}
    // between sizes shows that no earlier size leaves a trace.
    for (const Expected& c : cases) {
        m_window->resize(smallest + c.asked);
        // A request below the minimum is raised to it for width and height separately: {-38, 296}
        // keeps the smallest width but gains 296 in height, which gives a panel of 529 by 537.
        QCOMPARE(m_window->size(), (smallest + c.asked).expandedTo(smallest));
        QCOMPARE(panel->size(), c.panel);
        QCOMPARE(view("resultList")->width(), c.resultWidth);
        QCOMPARE(view("resultList")->height(), c.panel.height());
        QCOMPARE(filterBox()->x(), c.rightLeft);
        QCOMPARE(view("winningList")->x(), c.rightLeft);
        QCOMPARE(label->x(), c.rightLeft);
        QCOMPARE(view("winningList")->size(), QSize(121, 145));
        // No band: the status bar starts where the panel ends and closes the window.
        QCOMPARE(panel->mapTo(m_window.get(), QPoint(0, panel->height())).y(),
                 statusBar->geometry().top());
        // The bottom of a QRect is its last row, top + height - 1, hence the 1 taken from the
        // window's height.
        QCOMPARE(statusBar->geometry().bottom(), m_window->height() - 1);
        QCOMPARE(statusBar->height(), 17);
    }
}

void MainWindowTest::rowNumbersShowWhole()
{
    // Filling the table to capacity gives the widest number the first column can hold, the five
    // digits of 10000. Rows count from 0 and the numbers from 1, so that number is in row
    // kSearchCapacity - 1.
    for (int n = 1; n <= kSearchCapacity; ++n) {
        PutTicket(n, {"A", "1", "123456"});
    }
    SetSearchCount(kSearchCapacity);
    m_window->fillResultList(ResultView::AllTickets(false));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QTreeView* results = view("resultList");
    const QModelIndex last = results->model()->index(kSearchCapacity - 1, 0);
    QCOMPARE(last.data().toString(), QStringLiteral("10000"));
    // The item delegate keeps a margin of the focus frame plus one pixel each side of the text.
    const int margin =
        results->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, results) + 1;
    // The margin applies on both sides. If the text took 35 pixels and the frame margin were 2,
    // this would be 35 + 2 * 3 = 41, more than the usual 40, and the column would have to be
    // wider.
    const int needed =
        results->fontMetrics().horizontalAdvance(last.data().toString()) + 2 * margin;
    QVERIFY2(results->columnWidth(0) >= needed,
             qPrintable(QStringLiteral("%1 < %2").arg(results->columnWidth(0)).arg(needed)));
    // The delegate is also asked for the width it wants, so the check does not rest on the margin
    // formula alone. initFrom sets the font metrics but not the item's font, which is why the font
    // is copied separately.
    QStyleOptionViewItem option;
    option.initFrom(results);
    option.font = results->font();
    QVERIFY(results->itemDelegate()->sizeHint(option, last).width() <= results->columnWidth(0));
}

// The macro supplies a main that creates the application object the widgets need and runs the
// tests. The moc file is included below because the Q_OBJECT class is defined in this source file
// and not in a header.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
