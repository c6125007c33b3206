// The list of shipped draws in the main window: the menu item and its list, loading a draw with
// the save question first, and saving a shipped draw under a new name only.

#include "main_window_draws_fixture.h"

#include "draws/user_draws.h"
#include "store/entry_tables.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

using namespace kasuberu;
using namespace kasuberu::test;

// Drives the real main window through the fixture: a menu action is triggered, a lambda acts on
// the dialog that opens, and the window, the store and the recorded message and file dialogs are
// compared afterwards. Answers for those message and file dialogs are set before the action,
// because it runs through them without returning to the test. A dialog result of 1 is expected
// after OK or a double-click, and 2 after cancel or Escape.
class DrawListTest : public DrawsSuite
{
    Q_OBJECT

private slots:
    void menuItemHasItsOwnGroupBeforeExit();
    void everyMenuItemHasAnAccessKeyOfItsOwn();
    void listShowsTheDrawsNewestFirstWithTheirPeriods();
    // Qt Test does not run a slot ending in _data as a test. It calls it first to build the table,
    // then runs the slot of the same name once for each row, so both names must change together.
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
    void everyCellOfTheDrawListIsReadable();
};

// Separators become "-" in the list, so one comparison covers the captions, their order and the
// grouping. Adding, moving or renaming an entry of the file menu means changing the expected list
// too.
void DrawListTest::menuItemHasItsOwnGroupBeforeExit()
{
    const auto* file = m_window->findChild<QMenu*>(QStringLiteral("fileMenu"));
    QStringList items;
    for (const QAction* action : file->actions()) {
        items.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    QCOMPARE(items, (QStringList{QStringLiteral(u"開く(&O)"), QStringLiteral(u"保存(&S)"),
                                 QStringLiteral(u"クリア(&C)"), QStringLiteral("-"),
                                 QStringLiteral(u"インポート(&I)…"),
                                 QStringLiteral(u"書き出し(&X)…"), QStringLiteral(u"印刷(&P)…"),
                                 QStringLiteral("-"), QStringLiteral(u"当選番号を選ぶ(&D)…"),
                                 QStringLiteral(u"お年玉の当選番号を入力(&Y)…"),
                                 QStringLiteral(u"宝くじの当せん番号を入力(&L)…"),
                                 QStringLiteral(u"引換期限の近い回を読み込む(&R)"),
                                 QStringLiteral("-"), QStringLiteral(u"終了(&E)")}));
}

// Keys are compared within one menu, so two menus may share a letter. findChildren searches
// recursively and so reaches nested menus as well.
void DrawListTest::everyMenuItemHasAnAccessKeyOfItsOwn()
{
    for (const QMenu* menu : m_window->findChildren<QMenu*>()) {
        QStringList keys;
        for (const QAction* action : menu->actions()) {
            if (action->isSeparator()) {
                continue;
            }
            // The mnemonic is the letter after the ampersand: "開く(&O)" gives Alt+O. A caption
            // without one gives an empty sequence, and the failure message then shows that
            // caption.
            const QKeySequence key = QKeySequence::mnemonic(action->text());
            QVERIFY2(!key.isEmpty(), qPrintable(action->text()));
            QVERIFY2(!keys.contains(key.toString()), qPrintable(action->text()));
            keys.append(key.toString());
        }
    }
}

void DrawListTest::listShowsTheDrawsNewestFirstWithTheirPeriods()
{
    // The checks run inside the lambda while the dialog is open. A failing QCOMPARE returns from
    // the lambda alone, so the click on cancel below it is then not reached.
    const int result =
        RunModal([&] { Trigger(*m_window, "chooseDrawAction"); },
                 [&](QDialog* dialog) {
                     QCOMPARE(dialog->windowTitle(), QStringLiteral(u"当選番号を選ぶ"));
                     const auto* list = dialog->findChild<QTreeWidget*>(QStringLiteral("drawList"));
                     // Rows joins the cells of a row with "|". The 2021 draw has no known period,
                     // so its second cell says 不明 and its last is empty. The 37 days depend on the
                     // current day, which this test does not set itself.
                     QCOMPARE(Rows(list), (QStringList{
                                              QStringLiteral(u"2025年の回|2025年1月21日～7月"
                                                             u"22日|あと 37 日"),
                                              QStringLiteral(u"2021年の回|不明|"),
                                              QStringLiteral(u"2014年の回|2014年1月20日～7月"
                                                             u"22日|終了しました"),
                                          }));
                     // The newest draw is selected from the start. savePromptComesBeforeTheList
                     // relies on this when it clicks OK without choosing a row.
                     QCOMPARE(list->currentItem(), list->topLevelItem(0));
                     dialog->findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
                 });
    // Opening the list and cancelling must leave no trace: no prizes loaded, the filter with its
    // two basic entries and no claim status.
    QCOMPARE(result, 2);
    QCOMPARE(PrizeCount(), 0);
    QCOMPARE(filterItems(), (QStringList{QStringLiteral(u"全表示"), QStringLiteral(u"当たり")}));
    QCOMPARE(claimStatus(), QString());
}

void DrawListTest::escapeClosesTheDrawDialogs_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("当選番号を選ぶ") << QStringLiteral("chooseDrawAction");
    QTest::newRow("お年玉の当選番号を入力") << QStringLiteral("enterPostcardDrawAction");
    QTest::newRow("宝くじの当せん番号を入力") << QStringLiteral("enterLotteryDrawAction");
}

void DrawListTest::escapeClosesTheDrawDialogs()
{
    QFETCH(QString, action);
    const int result = RunModal([&] { Trigger(*m_window, action.toLatin1().constData()); },
                                [&](QDialog* dialog) {
                                    // The key goes to the widget that has the focus, as it would
                                    // from a keyboard, so a list or an edit box that swallowed
                                    // Escape would make the test fail.
                                    QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
                                    QVERIFY(!dialog->isVisible());
                                });
    QCOMPARE(result, 2);
    QCOMPARE(PrizeCount(), 0);
}

// The title and period asked by 変更… in 当選番号を選ぶ…: Escape closes it alone, as its
// キャンセル does, and the draw keeps its title.
void DrawListTest::escapeClosesTheDrawDetailsKeepingNothing()
{
    // The day is set before the draw is entered and the list opened, since the texts of the list
    // depend on it.
    SetToday(Day(2027, 2, 1));
    enter2027();
    onNewestDraw([&](QDialog* dialog, QTreeWidget* list) {
        // The rows are noted before the edit, to compare them with the list once the inner dialog
        // has closed.
        const QStringList rows = Rows(list);
        const int changed = ChangeDetails(dialog, [&](QDialog* details) {
            // A different title is typed first. Without it, a dialog that wrongly kept its
            // contents on Escape would leave the same title and go unnoticed.
            details->findChild<QLineEdit*>(QStringLiteral("titleBox"))
                ->setText(QStringLiteral(u"わが家の2027年"));
            QTest::keyClick(details->focusWidget(), Qt::Key_Escape);
            QVERIFY(!details->isVisible());
        });
        QCOMPARE(changed, 2);
        // Escape must end the inner dialog and not reach the list behind it, which is closed
        // separately by its own cancel button.
        QVERIFY(dialog->isVisible());
        QCOMPARE(Rows(list), rows);
        dialog->findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
    });
    // The stored title is checked as well as the displayed one, as a change could be written
    // without the list being refreshed.
    QCOMPARE(UserDrawTitles(), QStringList{QStringLiteral(u"2027年（令和9年）お年玉付郵便はがき")});
}

void DrawListTest::choosingADrawLoadsIt_data()
{
    AddBoolRows("doubleClick", "OK", "double-click");
}

void DrawListTest::choosingADrawLoadsIt()
{
    QFETCH(bool, doubleClick);
    const int result = inDrawList([&](QDialog* dialog, QTreeWidget* list) {
        // The last of the three rows is taken, not the preselected first one, so loading the
        // default draw by mistake would be noticed.
        QTreeWidgetItem* row = list->topLevelItem(2); // 2014
        if (doubleClick) {
            const QPoint centre = list->visualItemRect(row).center();
            // A widget's double-click event alone, as QTest sends it, follows no press.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
        } else {
            list->setCurrentItem(row);
            dialog->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
        }
    });
    QCOMPARE(result, 1);
    QCOMPARE(PrizeCount(), 2);
    // Numbers just loaded count as unchanged, so a following load has no reason to ask about
    // saving.
    QCOMPARE(WinningDirty(), 0);
    QCOMPARE(filterItems(), kDrawFilterItems);
    QCOMPARE(Rows(m_window->findChild<QTreeView*>(QStringLiteral("winningList"))),
             (QStringList{QStringLiteral("*|123456"), QStringLiteral("*|*45")}));
    QCOMPARE(claimStatus(), QStringLiteral(u"2014年の回　引換期間は終了しました"));
    // The winning numbers had no unsaved change, so neither a save question nor a file dialog may
    // have appeared on the way.
    QCOMPARE(Describe(MessageBox::TakeShown()), QStringList());
    QCOMPARE(Describe(FileDialog::TakeShown()), QStringList());
}

// Each row gives the starting state, the answers to supply, and the messages and file dialogs
// expected before the list opens. In the last row, Yes leads to one save dialog, recorded as
// "save:ban", and then to the list.
void DrawListTest::savePromptComesBeforeTheList_data()
{
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QList<MessageAnswer>>("answers");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("dialogs");
    QTest::newRow("unchanged: no question")
        << false << QList<MessageAnswer>{} << QStringList{} << QStringList{};
    QTest::newRow("changed, No") << true << QList<MessageAnswer>{MessageAnswer::No}
                                 << QStringList{kSavePrompt} << QStringList{};
    QTest::newRow("changed, Yes, saved")
        << true << QList<MessageAnswer>{MessageAnswer::Yes} << QStringList{kSavePrompt}
        << QStringList{QStringLiteral("save:ban")};
}

void DrawListTest::savePromptComesBeforeTheList()
{
    QFETCH(bool, changed);
    QFETCH(QList<MessageAnswer>, answers);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, dialogs);
    if (changed) {
        SideNamed(QStringLiteral("winning")).putTwo();
    }
    // Answers must be in place before the action is triggered, since the question is asked while
    // Trigger is still running.
    for (MessageAnswer answer : answers) {
        MessageBox::SetNextAnswer(answer);
    }
    FileDialog::SetNextFileName(m_dir.filePath(QStringLiteral("mine.ban"))); // if it comes
    const int result =
        RunModal([&] { Trigger(*m_window, "chooseDrawAction"); },
                 [&](QDialog* dialog) {
                     // Asked and answered before the list opened.
                     QCOMPARE(Describe(MessageBox::TakeShown()), messages);
                     QCOMPARE(Describe(FileDialog::TakeShown()), dialogs);
                     // No row is chosen here: OK takes the preselected first draw.
                     dialog->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
                 });
    QCOMPARE(result, 1);
    QCOMPARE(filterItems(), kDrawFilterItems);
    QCOMPARE(WinningDirty(), 0);
    // TakeShown also clears the record, so this sees just what came after the check inside the
    // dialog: a second question following OK would show up here.
    QCOMPARE(Describe(MessageBox::TakeShown()), QStringList());
}

// The save question comes before the list of draws or the postcard dialog opens: numbers typed
// into the dialog are never lost to a save that did not happen.
void DrawListTest::saveThatDidNotHappenKeepsTheDrawDialogsClosed_data()
{
    QTest::addColumn<QByteArray>("action");
    QTest::newRow("当選番号を選ぶ") << QByteArray("chooseDrawAction");
    QTest::newRow("お年玉の当選番号を入力") << QByteArray("enterPostcardDrawAction");
    QTest::newRow("宝くじの当せん番号を入力") << QByteArray("enterLotteryDrawAction");
}

void DrawListTest::saveThatDidNotHappenKeepsTheDrawDialogsClosed()
{
    QFETCH(QByteArray, action);
    SideNamed(QStringLiteral("winning")).putTwo();
    MessageBox::SetNextAnswer(MessageAnswer::Yes);
    // The user agrees to save, but the save dialog gives back no file name, so nothing is written
    // and the action must stop there.
    FileDialog::SetNextFileName(QString());
    QVERIFY(OpensNoModal([&] { Trigger(*m_window, action.constData()); }));
    QCOMPARE(Describe(MessageBox::TakeShown()), QStringList{kSavePrompt});
    QCOMPARE(Describe(FileDialog::TakeShown()), QStringList{QStringLiteral("save:ban")});
    // The two numbers put in are still there and still marked as changed, so they can be saved
    // later.
    QCOMPARE(PrizeCount(), 2);
    QCOMPARE(WinningDirty(), 1);
}

void DrawListTest::missingCatalogueChangesNothing_data()
{
    QTest::addColumn<QString>("catalogue"); // what the draws' folder holds as draws.tsv
    QTest::addColumn<QString>("message");
    QTest::newRow("no catalogue") << QString()
                                  << QStringLiteral(u"!同梱の当選番号の一覧を読み込めません。\n"
                                                    u"draws.tsv を読み込めません");
    QTest::newRow("malformed line")
        << QStringLiteral("bad.ban\tx\n")
        << QStringLiteral(u"!同梱の当選番号の一覧を読み込めません。\n"
                          u"draws.tsv の 1 行目: 欄の数が 8 ではありません");
    QTest::newRow("no draws") << QStringLiteral("# nothing yet\n")
                              << QStringLiteral(u"!同梱の当選番号が見つかりません。");
}

void DrawListTest::missingCatalogueChangesNothing()
{
    QFETCH(QString, catalogue);
    QFETCH(QString, message);
    // The folder is named after the row's tag, so a catalogue written for one row is not found by
    // another. The first row leaves its folder empty.
    const QString folder = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(QDir().mkpath(folder));
    if (!catalogue.isEmpty()) {
        // The file is closed when this block ends, which writes the text to disk before the window
        // looks for it.
        QFile file(folder + QStringLiteral("/draws.tsv"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(catalogue.toUtf8());
    }
    m_window->setDrawsFolder(folder.toStdU16String());
    // Unsaved numbers are put in on purpose: with nothing changed, the absence of the save
    // question would prove nothing.
    SideNamed(QStringLiteral("winning")).putTwo();
    QVERIFY(OpensNoModal([&] { Trigger(*m_window, "chooseDrawAction"); }));
    // Not even the save question: there is nothing to choose from.
    QCOMPARE(Describe(MessageBox::TakeShown()), QStringList{message});
    QCOMPARE(PrizeCount(), 2);
    QCOMPARE(WinningDirty(), 1);
}

// Targets are relative to the test's directory. Under draws/ both an existing name and a new one
// are refused, so the rule concerns the folder and not just the shipped files.
void DrawListTest::savingAShippedDrawAsksForANewFile_data()
{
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

void DrawListTest::savingAShippedDrawAsksForANewFile()
{
    QFETCH(QString, target);
    QFETCH(QStringList, messages);
    chooseDraw(QStringLiteral(u"2025年の回"));
    // Changed behind the window's back, so that any write would show in the file.
    PutClass(1, "X", {{"*", "1"}});
    FileDialog::SetNextFileName(m_dir.filePath(target));
    Trigger(*m_window, "saveWinningNumbersAction");
    // Plain save asks for a name although the numbers came from a file, so a shipped draw is not
    // written back to where it was loaded from.
    QCOMPARE(Describe(FileDialog::TakeShown()), QStringList{QStringLiteral("save:ban")});
    QCOMPARE(Describe(MessageBox::TakeShown()), messages);
    QFile shipped(drawsPath(QStringLiteral("new-2025.ban")));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    // The file must match its original contents byte for byte, even in the row that names it as
    // the target.
    QCOMPARE(shipped.readAll(), kDrawFile);
    // The folder's listing, sorted by name, must still hold these four files. A mine.ban written
    // there by the second row would appear as a fifth.
    QCOMPARE(QDir(drawsPath(QString())).entryList(QDir::Files),
             (QStringList{QStringLiteral("draws.tsv"), QStringLiteral("mid-2021.ban"),
                          QStringLiteral("new-2025.ban"), QStringLiteral("old-2014.ban")}));
    // This path lies outside the draws folder. The file is expected just in the row without a
    // refusal, which shows that saving elsewhere does work.
    QCOMPARE(QFile::exists(m_dir.filePath(QStringLiteral("mine.ban"))), messages.isEmpty());
}

void DrawListTest::everyCellOfTheDrawListIsReadable()
{
    // Five weeks before the period of the draw typed in, its 残り is at its longest.
    SetToday(Day(2026, 12, 17));
    enter2027();
    const int result = inDrawList([&](QDialog* dialog, QTreeWidget* list) {
        // Counting 33 days from 17 December 2026 gives 19 January 2027. The check also makes sure
        // that the long text being measured is really in the list.
        QCOMPARE(list->topLevelItem(0)->text(2), QStringLiteral(u"33 日後に始まります"));
        // The item delegate's margin: the focus frame's width and one pixel on either side.
        const int margin =
            2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
        int right = 0;
        for (int column = 0; column < list->columnCount(); ++column) {
            for (int row = 0; row < list->topLevelItemCount(); ++row) {
                const QString text = list->topLevelItem(row)->text(column);
                QVERIFY2(list->fontMetrics().horizontalAdvance(text) + margin <=
                             list->columnWidth(column),
                         qPrintable(text));
            }
            right += list->columnWidth(column);
        }
        // The columns together must fit the visible width. Otherwise a cell wide enough for its
        // text could still lie beyond the edge until the list is scrolled sideways.
        QVERIFY(right <= list->viewport()->width());
        dialog->findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
    });
    QCOMPARE(result, 2);
}

// QTEST_MAIN supplies main with the application object that widgets need. The moc file is included
// below because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(DrawListTest)
#include "draw_list_test.moc"
