// The draws the user typed in, listed beside the shipped ones: changed or removed, a damaged
// catalogue of theirs, and the status bar and reminder that follow them.

#include "main_window_draws_fixture.h"

#include "draws/user_draws.h"
#include "store/entry_tables.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include <filesystem>
#include <fstream>

using namespace kasuberu;
using namespace kasuberu::test;

namespace {

// Another program adds a draw of its own to the user's catalogue.
void AddAnotherProgramsDraw()
{
    // No claim period is set, and the list later shows this draw's period as 不明.
    DrawEntry theirs;
    theirs.lottery = "当選番号";
    theirs.year = 2026;
    theirs.title = "ほかの回";
    std::string error;
    // Writes straight to the folder, past the window, so the catalogue the window has read is out
    // of date afterwards. A failed QVERIFY leaves just this helper; the calling test goes on with
    // the failure recorded.
    QVERIFY(SaveNewUserDraw(UserDrawsFolder(), DrawCatalogue(), "draw", theirs,
                            DrawFileBytes("1\x93\x99,0\r\n"), error));
}

} // namespace

// Works the main window's draw dialogs and checks what each step leaves in the list, the status
// bar and the user's folder. The calls to RunModal take two steps, one that opens a dialog and one
// that acts on it; they nest where one dialog opens another, and yield 1 after OK and 2 after
// cancel. Tests that compare days left fix the date with SetToday first. Changes and removals
// reach the disk at once, so closing the list with its cancel button does not undo them.
class UserDrawsTest : public DrawsSuite
{
    Q_OBJECT

private slots:
    void damagedUserCatalogueStillListsTheShippedDraws();
    void unreadablePrizesAreNamedAndTheirDrawStillListed();
    void onlyTheUsersOwnDrawsAreChangedOrRemoved();
    void statusBarFollowsTheLoadedDrawsChangeAndRemoval();
    void changeRefusedForAnotherProgramsWriteLeavesTheRowAsWritten();
    void refusalForAnotherProgramsWriteShowsTheListAsItIsNow_data();
    void refusalForAnotherProgramsWriteShowsTheListAsItIsNow();
    void reminderForgetsADrawRemovedFromTheList();
    void numbersTypedInTheWinningDialogJoinTheList_data();
    void numbersTypedInTheWinningDialogJoinTheList();
};

void UserDrawsTest::damagedUserCatalogueStillListsTheShippedDraws()
{
    // The user's folder may not exist yet, and QFile does not create missing folders.
    std::filesystem::create_directories(UserDrawsFolder());
    QFile catalogue(QString::fromStdU16String((UserDrawsFolder() / "draws.tsv").u16string()));
    QVERIFY(catalogue.open(QIODevice::WriteOnly));
    catalogue.write("# mine\nbroken line\n");
    catalogue.close();
    const int result = RunModal(
        [&] { Trigger(*m_window, "chooseDrawAction"); },
        [&](QDialog* dialog) {
            // Three is the number of shipped draws; the damaged catalogue adds none and hides
            // none.
            QCOMPARE(
                dialog->findChild<QTreeWidget*>(QStringLiteral("drawList"))->topLevelItemCount(),
                3);
            dialog->findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
        });
    QCOMPARE(result, 2);
    const QString shown = Describe(MessageBox::TakeShown()).join(QString());
    QVERIFY2(shown.contains(QStringLiteral(u"draws.tsv の 2 行目: 欄の数が 8 ではありません")),
             qPrintable(shown));
    // Nothing was rewritten.
    QVERIFY(catalogue.open(QIODevice::ReadOnly));
    // A damaged file is the user's to repair, so its bytes must be the same after the list has
    // been opened and closed.
    QCOMPARE(catalogue.readAll(), QByteArray("# mine\nbroken line\n"));
}

void UserDrawsTest::unreadablePrizesAreNamedAndTheirDrawStillListed()
{
    const std::filesystem::path folder = UserDrawsFolder();
    std::filesystem::create_directories(folder);
    // Seven tabs make the eight fields a line must have; the last four are left blank.
    std::ofstream(folder / "draws.tsv", std::ios::binary)
        << "mine-2027-own.ban\tお年玉\t2027\tわが家の回\t\t\t\t\n";
    std::ofstream(folder / "mine-2027-own.ban", std::ios::binary) << kDrawFile.toStdString();
    // The amount 0 is just below the lowest one allowed, 1 yen. The fault is in the prizes file
    // alone; the draw's line and its numbers can be read.
    std::ofstream(folder / "mine-2027-own.prizes.tsv", std::ios::binary) << "1等\t0\n";
    const int result = inDrawList([&](QDialog* dialog, QTreeWidget* list) {
        // Three shipped draws and this one, which stays in the list without its prizes.
        QCOMPARE(list->topLevelItemCount(), 4);
        dialog->findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
    });
    QCOMPARE(result, 2);
    // Describe marks each box by its kind: the refusals in these tests begin with an exclamation
    // mark, the question before a removal with a question mark.
    QCOMPARE(Describe(MessageBox::TakeShown()),
             QStringList{QStringLiteral(u"!賞品の一覧を読めない回があります。その回は賞品なしで"
                                        u"出します。\nmine-2027-own.prizes.tsv の 1 行目: 金額は 1 "
                                        u"から 10000000000 円までです")});
}

void UserDrawsTest::onlyTheUsersOwnDrawsAreChangedOrRemoved()
{
    SetToday(Day(2027, 2, 1));
    enter2027();
    const int result = inDrawList([&](QDialog* dialog, QTreeWidget* list) {
        auto* change = dialog->findChild<QPushButton*>(QStringLiteral("changeButton"));
        auto* remove = dialog->findChild<QPushButton*>(QStringLiteral("removeButton"));
        // The user's 2027 draw is the newest and stands at row 0, so row 1 is a shipped one.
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
                // refusal proves the refusal moved it.
                ok->setFocus();
                ok->click();
                QCOMPARE(Describe(MessageBox::TakeShown()),
                         QStringList{QStringLiteral(u"!引換期間の終わりが始まりより前です。")});
                QCOMPARE(details->focusWidget(), to);
                to->setText(QStringLiteral("2027-07-31"));
                // The first click was refused and left the dialog open with its entries; this one
                // closes it.
                ok->click();
            });
        QCOMPARE(changed, 1);
        // From 1 February to 31 July is 27 + 31 + 30 + 31 + 30 + 31 = 180 days, so the new end
        // date has reached the row as well as the title.
        QCOMPARE(Rows(list).front(),
                 QStringLiteral(u"わが家の2027年（自分で入力）|2027年1月19日～7月31日|あと "
                                u"180 日"));
        // Has to be set before the click, because the question is asked and answered inside it.
        MessageBox::SetNextAnswer(MessageAnswer::Yes);
        // Selects the row again, so the removal does not depend on what the change left selected.
        list->setCurrentItem(list->topLevelItem(0));
        remove->click();
        QCOMPARE(list->topLevelItemCount(), 3);
        dialog->findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
    });
    QCOMPARE(result, 2);
    QCOMPARE(Describe(MessageBox::TakeShown()),
             QStringList{QStringLiteral(u"?「わが家の2027年」を一覧から削除します。")});
    // The list was closed with its cancel button, yet the draw is gone from the user's catalogue:
    // the removal was written when it was confirmed.
    QCOMPARE(UserDrawTitles(), QStringList());
}

void UserDrawsTest::statusBarFollowsTheLoadedDrawsChangeAndRemoval()
{
    SetToday(Day(2027, 2, 1));
    enter2027();
    // Changed in the list and the list closed with キャンセル: the loaded draw's new title.
    onNewestDraw([&](QDialog* dialog, QTreeWidget*) {
        ChangeDetails(dialog, [&](QDialog* details) {
            details->findChild<QLineEdit*>(QStringLiteral("titleBox"))
                ->setText(QStringLiteral(u"わが家の2027年"));
            details->findChild<QLineEdit*>(QStringLiteral("claimToBox"))
                ->setText(QStringLiteral("2027-07-31"));
            details->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
        });
        // Cancel closes the list without loading a draw, so the new title below comes from the
        // change itself.
        dialog->findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
    });
    QCOMPARE(claimStatus(),
             QStringLiteral(u"わが家の2027年　引換期間 2027年1月19日～7月31日（あと 180 日）"));
    // Removed: the numbers stay, no longer as that draw.
    removeTheNewestDraw();
    // The claim text goes because no listed draw stands behind the numbers any more; the three
    // prizes stay usable.
    QCOMPARE(claimStatus(), QString());
    QCOMPARE(PrizeCount(), 3);
}

void UserDrawsTest::changeRefusedForAnotherProgramsWriteLeavesTheRowAsWritten()
{
    SetToday(Day(2027, 2, 1));
    enter2027();
    // The row as enter2027 leaves it. 20 July is 169 days after 1 February.
    const QString row =
        QStringLiteral(u"2027年（令和9年）お年玉付郵便はがき（自分で入力）|2027年1月"
                       u"19日～7月20日|あと 169 日");
    onNewestDraw([&](QDialog* dialog, QTreeWidget* list) {
        // Another program adds a draw of its own while the list is open.
        AddAnotherProgramsDraw();
        // The window read the catalogue before the other program wrote to it. Saving over the file
        // would lose that program's draw, so the change is refused.
        ChangeTitle(dialog, QStringLiteral(u"わが家の2027年"));
        QCOMPARE(Describe(MessageBox::TakeShown()),
                 QStringList{QStringLiteral(u"!draws.tsv はほかのプログラムが書き換えました。"
                                            u"読み込み直してからやり直してください")});
        // The new title must not stay on the screen after a refusal, or the list would show
        // something the file does not hold.
        QCOMPARE(Rows(list).front(), row);
        dialog->findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
    });
    // Both draws are still in the file. The one saved later comes first here, although the list
    // shows the 2027 draw above it.
    QCOMPARE(UserDrawTitles(),
             (QStringList{QStringLiteral(u"ほかの回"),
                          QStringLiteral(u"2027年（令和9年）お年玉付郵便はがき")}));
}

void UserDrawsTest::refusalForAnotherProgramsWriteShowsTheListAsItIsNow_data()
{
    AddBoolRows("removal", "変更", "削除");
}

// A change or removal refused for another program's write: the list then shows the catalogue
// as that program left it, and the next change is taken without reopening the list.
void UserDrawsTest::refusalForAnotherProgramsWriteShowsTheListAsItIsNow()
{
    QFETCH(bool, removal);
    SetToday(Day(2027, 2, 1));
    enter2027();
    onNewestDraw([&](QDialog* dialog, QTreeWidget* list) {
        AddAnotherProgramsDraw();
        if (removal) {
            // Removing asks before it tries to write, so a Yes is needed to reach the refusal; a
            // change has no such question.
            MessageBox::SetNextAnswer(MessageAnswer::Yes);
            dialog->findChild<QPushButton*>(QStringLiteral("removeButton"))->click();
        } else {
            ChangeTitle(dialog, QStringLiteral(u"わが家の2027年"));
        }
        const QStringList shown = Describe(MessageBox::TakeShown());
        // A removal gives two boxes, the question and then the refusal; a change gives the refusal
        // alone. It is the last box in both cases, hence back() below.
        QCOMPARE(shown.size(), removal ? 2 : 1);
        QCOMPARE(shown.back(), QStringLiteral(u"!draws.tsv はほかのプログラムが書き換えました。"
                                              u"読み込み直してからやり直してください"));
        // The other program's draw appears without the list being reopened. It has no period, so
        // the second field says 不明 and the days left are empty.
        QCOMPARE(Rows(list).mid(0, 2),
                 (QStringList{QStringLiteral(u"2027年（令和9年）お年玉付郵便はがき（自分で入力）|"
                                             u"2027年1月19日～7月20日|あと 169 日"),
                              QStringLiteral(u"ほかの回（自分で入力）|不明|")}));
        // The refusal has filled the list anew, so the row to change is chosen again.
        list->setCurrentItem(list->topLevelItem(0));
        ChangeTitle(dialog, QStringLiteral(u"わが家の2027年"));
        // No box means the write was accepted: the catalogue read after the refusal is the one the
        // next change is checked against.
        QCOMPARE(Describe(MessageBox::TakeShown()), QStringList());
        QCOMPARE(Rows(list).front(),
                 QStringLiteral(u"わが家の2027年（自分で入力）|2027年1月19日～7月20日|あと "
                                u"169 日"));
        dialog->findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
    });
    // The retry changed the user's own title and kept the draw the other program had added.
    QCOMPARE(UserDrawTitles(),
             (QStringList{QStringLiteral(u"ほかの回"), QStringLiteral(u"わが家の2027年")}));
}

void UserDrawsTest::reminderForgetsADrawRemovedFromTheList()
{
    // Twenty days before the period ends on 20 July, close enough for the reminder to name the
    // draw.
    SetToday(Day(2027, 6, 30));
    enter2027();
    m_window->showDeadlineReminder();
    auto* reminder = m_window->findChild<QLabel*>(QStringLiteral("deadlineReminderLabel"));
    // Named, though not shown while the draw's own period is.
    QVERIFY(!reminder->text().isEmpty());
    removeTheNewestDraw();
    // Nothing left to name, nor for a double-click or the menu item to load.
    QVERIFY(reminder->isHidden());
    // The action loads the draw the reminder names, so it must be disabled as soon as that draw is
    // gone.
    QVERIFY(!m_window->findChild<QAction*>(QStringLiteral("loadRemindedDrawAction"))->isEnabled());
}

void UserDrawsTest::numbersTypedInTheWinningDialogJoinTheList_data()
{
    QTest::addColumn<QString>("shippedDraw");
    QTest::addColumn<QString>("addedFile");
    // An empty name leaves the window's own shipped folder in place. In the second row a shipped
    // draw already uses draw-2027-own.ban, so the new file has to become draw-2027-own2.ban.
    QTest::newRow("no shipped draw of its name")
        << QString() << QStringLiteral("draw-2027-own.ban");
    QTest::newRow("a shipped draw of its name")
        << QStringLiteral("draw-2027-own.ban") << QStringLiteral("draw-2027-own2.ban");
}

void UserDrawsTest::numbersTypedInTheWinningDialogJoinTheList()
{
    QFETCH(QString, shippedDraw);
    QFETCH(QString, addedFile);
    if (!shippedDraw.isEmpty()) {
        // A shipped list holding the name the new draw would take first.
        const QString folder = m_dir.filePath(QStringLiteral("clash"));
        // A separate folder, so the shipped list the other tests count on is not altered.
        QVERIFY(QDir().mkpath(folder));
        QFile catalogue(folder + QStringLiteral("/draws.tsv"));
        QVERIFY(catalogue.open(QIODevice::WriteOnly));
        // The same eight fields as in the user's catalogue, beginning with the file name that is
        // to clash.
        catalogue.write(
            (shippedDraw + QStringLiteral(u"\t当選番号\t2027\t同梱の回\t\t\t\t\n")).toUtf8());
        QFile draw(folder + QLatin1Char('/') + shippedDraw);
        QVERIFY(draw.open(QIODevice::WriteOnly));
        draw.write(kDrawFile);
        // Has to come before the dialog is opened, as the name for the new draw is chosen against
        // the shipped list in use.
        m_window->setDrawsFolder(folder.toStdU16String());
    }
    SetToday(Day(2027, 2, 1));
    // No step here presses this dialog's own OK button. Once the details are accepted and the draw
    // is added, it ends with 1 by itself.
    const int result = RunModal(
        [&] { Trigger(*m_window, "editWinningNumbersAction"); },
        [&](QDialog* dialog) {
            dialog->findChild<QLineEdit*>(QStringLiteral("nameBox"))
                ->setText(QStringLiteral(u"特賞"));
            TypeInto(dialog,
                     {{"groupBox", QStringLiteral("*")}, {"numberBox", QStringLiteral("777777")}});
            // Puts the typed pair into the dialog's numbers under the class 特賞; that class is the
            // single row of the prize table later.
            dialog->findChild<QPushButton*>(QStringLiteral("addPairButton"))->click();
            const int added = RunModal(
                [&] {
                    dialog->findChild<QPushButton*>(QStringLiteral("addToDrawListButton"))->click();
                },
                [&](QDialog* details) {
                    QCOMPARE(details->windowTitle(), QStringLiteral(u"当選番号の一覧に加える"));
                    auto* ok = details->findChild<QPushButton*>(QStringLiteral("okButton"));
                    auto* title = details->findChild<QLineEdit*>(QStringLiteral("titleBox"));
                    ok->click(); // no title
                    // The escape character has no visible form and could act on a terminal that
                    // prints the title. It is refused with a message of its own, apart from the
                    // one for an empty title.
                    title->setText(QStringLiteral(u"町内会\x1b[2Jくじ"));
                    ok->click();
                    // One box for each refused click, in order; the dialog stays open through
                    // both.
                    QCOMPARE(Describe(MessageBox::TakeShown()),
                             (QStringList{QStringLiteral(u"!表題を入力してください。"),
                                          QStringLiteral(u"!表題に制御文字は使えません。")}));
                    title->setText(QStringLiteral(u"町内会くじ"));
                    details->findChild<QLineEdit*>(QStringLiteral("claimFromBox"))
                        ->setText(QStringLiteral("2027-02-01"));
                    details->findChild<QLineEdit*>(QStringLiteral("claimToBox"))
                        ->setText(QStringLiteral("2027-02-28"));
                    // Each class's prize, beside its name; one the prizes file cannot hold is
                    // refused at its cell.
                    auto* prizes =
                        details->findChild<QTableWidget*>(QStringLiteral("classPrizeTable"));
                    QCOMPARE(prizes->rowCount(), 1);
                    QCOMPARE(prizes->item(0, 0)->text(), QStringLiteral(u"特賞"));
                    // 101 one-byte letters, one over the limit of 100, and not an amount, so the
                    // cell is taken as goods.
                    prizes->item(0, 1)->setText(QString(101, QLatin1Char('x')));
                    ok->click();
                    QCOMPARE(Describe(MessageBox::TakeShown()),
                             QStringList{QStringLiteral(u"!「特賞」の賞金・賞品：賞品がないか、100 "
                                                        u"バイトを超えています。")});
                    // The focus goes to the table so the user can correct the cell at once; the
                    // message names the class the cell belongs to.
                    QCOMPARE(details->focusWidget(), prizes);
                    // 万 is ten thousand, so this is read as the sum of 10,000 yen with no goods,
                    // as the loaded prizes show at the end.
                    prizes->item(0, 1)->setText(QStringLiteral(u"1万"));
                    ok->click();
                });
            QCOMPARE(added, 1);
        });
    QCOMPARE(result, 1);
    QCOMPARE(PrizeCount(), 1);
    // The new draw is also the loaded one. From 1 to 28 February is 27 days.
    QCOMPARE(claimStatus(),
             QStringLiteral(u"町内会くじ　引換期間 2027年2月1日～2月28日（あと 27 日）"));
    // One new file, under a name that neither the shipped list nor the user's folder had in use.
    QCOMPARE(UserDrawFiles(), QStringList{addedFile});
    UserDraws kept;
    std::string error;
    // Reads the folder again from disk, so the check covers what was saved and not what the window
    // holds in memory.
    QVERIFY(LoadUserDraws(UserDrawsFolder(), kept, error));
    QCOMPARE(kept.catalogue.entries.front().prizes,
             (std::vector<ClassPrize>{{"特賞", {10'000, ""}}}));
}

QTEST_MAIN(UserDrawsTest)
#include "user_draws_test.moc"
