// お年玉の当選番号を入力…: the postcard draw's numbers typed in, their faults, and the classes
// they add to the prize list.

#include "main_window_draws_fixture.h"

#include "draws/user_draws.h"
#include "store/entry_tables.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolTip>
#include <QTreeView>
#include <QTreeWidget>

#include <filesystem>

using namespace kasuberu;
using namespace kasuberu::test;

// Drives the window's postcard dialog as a user would and checks what comes out of it. The fault
// test feeds one bad value at a time and looks at the message, the focus and the class list. The
// others let an entry through or cancel it, then follow it into the winning list, the filter box,
// the status text and the draws kept on disk. The steps inside a dialog are lambdas handed to
// RunModal(), and the dialog's result comes back afterwards: 1 after OK, 2 after cancel.
class PostcardEntryTest : public DrawsSuite
{
    Q_OBJECT

private slots:
    // Qt Test pairs the two slots by name: the one ending in _data fills a table, and the other
    // runs once for each row of it. Renaming one without the other leaves the test without its
    // rows.
    void postcardFaultFocusesTheBoxThatHoldsIt_data();
    void postcardFaultFocusesTheBoxThatHoldsIt();
    void typedPostcardNumbersAreKeptWithTheirPeriod();
    void postcardExtraClassJoinsThePrizeList();
    void postcardDialogTakesItsFirstYear();
    void cancelledPostcardEntryLeavesNoExtraClasses();
};

// A sound draw with one box changed, then OK or 追加: refused with the fault's message, and the
// box the fault names has the focus, whatever had it before.
void PostcardEntryTest::postcardFaultFocusesTheBoxThatHoldsIt_data()
{
    // Columns are fetched by name and type in the test function, so a change here has to be made
    // in its QFETCH lines as well.
    QTest::addColumn<QByteArray>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<int>("classesBefore"); // sound extra classes added first
    QTest::addColumn<QString>("message");
    // Kept apart from the box column although both name the same box in each row, so that a row
    // may expect the focus somewhere other than the box it changes.
    QTest::addColumn<QByteArray>("focus");
    const QByteArray ok("okButton");
    const QByteArray add("addExtraClassButton");
    // One message answers two different faults below: a period with one end empty, and a date
    // written in the right form that no calendar has.
    const QString period = QStringLiteral(u"!引換期間は YYYY-MM-DD の形で、始まりと終わりの両方を"
                                          u"入力してください（わからないときは両方とも空欄に）。");
    QTest::newRow("1等") << QByteArray("firstBox") << QStringLiteral("12345") << ok << 0
                         << QStringLiteral(u"!1等は 6 けたの数字で入力してください。")
                         << QByteArray("firstBox");
    QTest::newRow("2等") << QByteArray("secondBox") << QStringLiteral("50a7") << ok << 0
                         << QStringLiteral(u"!2等は下 4 けたの数字で入力してください。")
                         << QByteArray("secondBox");
    // One number where two or three are wanted; the sound text "01 23" has two.
    QTest::newRow("3等") << QByteArray("thirdBox") << QStringLiteral("01") << ok << 0
                         << QStringLiteral(u"!3等は下 2 けたの数字を 2 つか 3 つ入力してください。")
                         << QByteArray("thirdBox");
    // One day before the sound start, 2027-01-19, so both dates are good in themselves and their
    // order is the fault.
    QTest::newRow("引換期間が逆") << QByteArray("claimToBox") << QStringLiteral("2027-01-18") << ok
                                  << 0 << QStringLiteral(u"!引換期間の終わりが始まりより前です。")
                                  << QByteArray("claimToBox");
    // The end stays at the sound 2027-07-20, which makes the period half filled. With both ends
    // empty the message's own words would allow it.
    QTest::newRow("引換期間の始まりだけ空") << QByteArray("claimFromBox") << QString() << ok << 0
                                            << period << QByteArray("claimFromBox");
    QTest::newRow("引換期間の終わりが暦にない")
        << QByteArray("claimToBox") << QStringLiteral("2027-02-30") << ok << 0 << period
        << QByteArray("claimToBox");
    QTest::newRow("賞の名前なし") << QByteArray("extraNameBox") << QString() << add << 0
                                  << QStringLiteral(u"!追加の賞の名前を入力してください。")
                                  << QByteArray("extraNameBox");
    // The name is quoted in the message, so the expected text has to change together with the
    // typed one.
    QTest::newRow("賞の名前に ,") << QByteArray("extraNameBox") << QStringLiteral(u"特別,賞") << add
                                  << 0
                                  << QStringLiteral(
                                         u"!「特別,賞」の名前に制御文字や , は使えません。")
                                  << QByteArray("extraNameBox");
    // The text here is the sound name itself. What is wrong is the number of classes: 29 are in
    // the list already, and this press would add the 30th.
    QTest::newRow("賞が多すぎる") << QByteArray("extraNameBox") << QStringLiteral(u"特別賞") << add
                                  << 29 << QStringLiteral(u"!追加の賞は 29 までです。")
                                  << QByteArray("extraNameBox");
    // Three digits against the four that the untouched extraDigitsBox asks for. The message names
    // that count, as the 5 in postcardExtraClassJoinsThePrizeList() also shows.
    QTest::newRow("賞の番号")
        << QByteArray("extraNumbersBox") << QStringLiteral("123") << add << 0
        << QStringLiteral(u"!「特別賞」は下 4 けたの数字を 1 つから 32 個まで入力してください。")
        << QByteArray("extraNumbersBox");
    // The length is chosen to tell bytes from characters: 40 characters would pass a limit of 100
    // characters, and their 80 bytes in Shift-JIS would pass as well, but 40 × 3 = 120 bytes in
    // UTF-8 do not.
    const QString longPrize(40, QChar(u'品')); // 120 bytes in UTF-8
    QTest::newRow("1等の賞品") << QByteArray("firstPrizeBox") << longPrize << ok << 0
                               << QStringLiteral(u"!「1等」の賞品：賞品がないか、100 バイトを"
                                                 u"超えています。")
                               << QByteArray("firstPrizeBox");
    // The same prize text as for 1等, but it is refused at 追加 already, before the class gets into
    // the list.
    QTest::newRow("追加の賞の賞品") << QByteArray("extraPrizeBox") << longPrize << add << 0
                                    << QStringLiteral(u"!「特別賞」の賞品：賞品がないか、100 "
                                                      u"バイトを超えています。")
                                    << QByteArray("extraPrizeBox");
    QTest::newRow("賞の組") << QByteArray("extraGroupBox") << QStringLiteral("0A") << add << 0
                            << QStringLiteral(
                                   u"!「特別賞」の組は 8 文字までの数字と * で入力してください。")
                            << QByteArray("extraGroupBox");
}

void PostcardEntryTest::postcardFaultFocusesTheBoxThatHoldsIt()
{
    QFETCH(QByteArray, box);
    QFETCH(QString, text);
    QFETCH(QByteArray, button);
    QFETCH(int, classesBefore);
    QFETCH(QString, message);
    QFETCH(QByteArray, focus);
    const int result = RunModal(
        [&] { Trigger(*m_window, "enterPostcardDrawAction"); },
        [&](QDialog* dialog) {
            const auto lineEdit = [&](const char* name) {
                return dialog->findChild<QLineEdit*>(QLatin1String(name));
            };
            // Looked up apart from the button column, because the classes added beforehand need 追加
            // even in a row that ends with OK.
            auto* addButton =
                dialog->findChild<QPushButton*>(QStringLiteral("addExtraClassButton"));
            // For the row with 29 the names run from 賞0 to 賞28, so no two are alike, while the
            // number 1234 is the same in all of them.
            for (int i = 0; i < classesBefore; ++i) {
                lineEdit("extraNameBox")->setText(QStringLiteral(u"賞%1").arg(i));
                lineEdit("extraNumbersBox")->setText(QStringLiteral("1234"));
                addButton->click();
            }
            // Shows that the classes added beforehand were all taken, and empties the record of
            // messages, so that the check after the press sees the messages of that press alone.
            QCOMPARE(Describe(MessageBox::TakeShown()), QStringList());
            // A complete entry without a fault. A box named by a row must be valid here, or the
            // message could come from something other than the row's change.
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
            // Comes after the sound values so that it overwrites one of them. setText() does not
            // ask a validator, so a text that could not be typed still reaches the dialog's own
            // check.
            lineEdit(box.constData())->setText(text);
            auto* pressed = dialog->findChild<QPushButton*>(QLatin1String(button));
            // click() does not move the focus by itself. Giving it to the button first means that
            // finding it in the box afterwards is the work of the refusal, not left over from
            // before.
            pressed->setFocus();
            pressed->click();
            QCOMPARE(Describe(MessageBox::TakeShown()), QStringList{message});
            QVERIFY(dialog->isVisible());
            // focusWidget() may be null, and the next line goes through the pointer, so this check
            // has to come first.
            QVERIFY(dialog->focusWidget() != nullptr);
            QCOMPARE(dialog->focusWidget()->objectName(), QLatin1String(focus));
            // A refused class must not get into the list: 0 stays 0, and 29 stays 29.
            QCOMPARE(dialog->findChild<QListWidget*>(QStringLiteral("extraClassList"))->count(),
                     classesBefore);
            dialog->findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
        });
    // Cancelling gives 2, the dialog's own code, not QDialog::Rejected, which is 0. After it
    // neither the prize list nor the file of kept draws may show a trace of the entry.
    QCOMPARE(result, 2);
    QCOMPARE(PrizeCount(), 0);
    QVERIFY(!std::filesystem::exists(UserDrawsFolder() / "draws.tsv"));
}

void PostcardEntryTest::typedPostcardNumbersAreKeptWithTheirPeriod()
{
    // The day is fixed because the status text counts the days left. It has to be set before the
    // draw is entered and its text compared.
    SetToday(Day(2027, 2, 1));
    enter2027();
    // Each row is group, then number. 1等 has all six digits; the shorter numbers get a leading *
    // for the digits in front, so 6789 becomes *6789. 3等 gives a row for each of its three
    // numbers.
    QCOMPARE(
        Rows(m_window->findChild<QTreeView*>(QStringLiteral("winningList"))),
        (QStringList{QStringLiteral("*|123456"), QStringLiteral("*|*6789"), QStringLiteral("*|*01"),
                     QStringLiteral("*|*23"), QStringLiteral("*|*45")}));
    QCOMPARE(WinningDirty(), 0);
    // From 1 February to 20 July 2027 is 27 + 31 + 30 + 31 + 30 + 20 = 169 days: the last day is
    // counted and today is not.
    QCOMPARE(claimStatus(), QStringLiteral(u"2027年（令和9年）お年玉付郵便はがき　引換期間 "
                                           u"2027年1月19日～7月20日（あと 169 日）"));
    // In the list of draws beside the shipped ones, newest first, marked as the user's.
    const int result = inDrawList([&](QDialog* dialog, QTreeWidget* list) {
        QCOMPARE(Rows(list).front(),
                 QStringLiteral(u"2027年（令和9年）お年玉付郵便はがき（自分で入力）|2027年1月"
                                u"19日～7月20日|あと 169 日"));
        // The typed draw and three others. This number changes when the draws listed beside it do.
        QCOMPARE(list->topLevelItemCount(), 4);
        dialog->findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
    });
    QCOMPARE(result, 2);
}

void PostcardEntryTest::postcardExtraClassJoinsThePrizeList()
{
    const int result = RunModal(
        [&] { Trigger(*m_window, "enterPostcardDrawAction"); },
        [&](QDialog* dialog) {
            const auto box = [&](const char* name) {
                return dialog->findChild<QLineEdit*>(QLatin1String(name));
            };
            // The year is set before the numbers. The heading of the preview checked below,
            // 2027年（令和9年）, comes from it.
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
            box("extraPrizeBox")->setText(QStringLiteral(u"ふるさと小包"));
            box("firstPrizeBox")->setText(QStringLiteral(u"現金"));
            // Five digits are asked for while the number typed next has four, so the first press
            // of 追加 must fail, and its message must follow this box.
            digits->setValue(5);
            QTest::keyClicks(box("extraGroupBox"), QStringLiteral("01"));
            QTest::keyClicks(box("extraNumbersBox"), QStringLiteral("1234"));
            add->click();
            QCOMPARE(Describe(MessageBox::TakeShown()),
                     QStringList{QStringLiteral(
                         u"!「特別賞」は下 5 けたの数字を 1 つから 32 個まで入力してください。")});
            QCOMPARE(dialog->focusWidget(), box("extraNumbersBox"));
            // Typed onto what the refusal left in the box: 1234 becomes 12345. Had the box been
            // cleared, or its text selected, the single 5 would stand alone and the second press
            // would be refused too.
            QTest::keyClicks(box("extraNumbersBox"), QStringLiteral("5"));
            add->click();
            QCOMPARE(Describe(MessageBox::TakeShown()), QStringList());
            const auto* list = dialog->findChild<QListWidget*>(QStringLiteral("extraClassList"));
            QCOMPARE(list->count(), 1);
            // The line holds name, digits, number, group and prize. The number is shown as typed,
            // without the * it has in the preview and the winning list.
            QCOMPARE(list->item(0)->text(),
                     QStringLiteral(u"特別賞　下5けた　12345　組 01　ふるさと小包"));
            // Three things show here: a class without a group gets *, the extra class keeps its
            // 01, and five digits get one leading * to fill six. The prizes typed are not part of
            // this text.
            QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("prizeListPreview"))->text(),
                     QStringLiteral(u"2027年（令和9年）お年玉付郵便はがき\n"
                                    u"1等　* / 123456\n"
                                    u"2等　* / *6789\n"
                                    u"3等　* / *01　* / *23\n"
                                    u"特別賞　01 / *12345"));
            dialog->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
        });
    QCOMPARE(result, 1);
    // The year's own three classes and the one added.
    QCOMPARE(PrizeCount(), 4);
    // The prizes typed are kept with the draw.
    UserDraws kept;
    std::string error;
    // Read back from the folder rather than asked of the window, so what is compared is what
    // reached the disk.
    QVERIFY(LoadUserDraws(UserDrawsFolder(), kept, error));
    // Two entries for four classes: 2等 and 3等 had no prize typed and are left out. 現金 is no amount
    // in yen, so the amount stays empty and the word is kept as text.
    QCOMPARE(kept.catalogue.entries.front().prizes,
             (std::vector<ClassPrize>{{"1等", {std::nullopt, "現金"}},
                                      {"特別賞", {std::nullopt, "ふるさと小包"}}}));
    // The first two items are skipped because they are not classes; the classes follow in the
    // order of the prize list.
    QCOMPARE(filterItems().mid(2),
             (QStringList{QStringLiteral(u"1等"), QStringLiteral(u"2等"), QStringLiteral(u"3等"),
                          QStringLiteral(u"特別賞")}));
    QCOMPARE(
        Rows(m_window->findChild<QTreeView*>(QStringLiteral("winningList"))),
        (QStringList{QStringLiteral("*|123456"), QStringLiteral("*|*6789"), QStringLiteral("*|*01"),
                     QStringLiteral("*|*23"), QStringLiteral("01|*12345")}));
}

// The year box starts at 2019, the first year of 令和, and that year is taken like any other.
void PostcardEntryTest::postcardDialogTakesItsFirstYear()
{
    SetToday(Day(2019, 2, 1));
    enterPostcard(2019, QStringLiteral("2019-01-21"), QStringLiteral("2019-07-22"),
                  QStringLiteral(u"2019年（令和1年）お年玉付郵便はがき"));
    QCOMPARE(PrizeCount(), 3);
    // From 1 February to 22 July 2019 is 150 days to 1 July and 21 more, 171 in all.
    QCOMPARE(claimStatus(), QStringLiteral(u"2019年（令和1年）お年玉付郵便はがき　引換期間 "
                                           u"2019年1月21日～7月22日（あと 171 日）"));
}

void PostcardEntryTest::cancelledPostcardEntryLeavesNoExtraClasses()
{
    const int result = RunModal(
        [&] { Trigger(*m_window, "enterPostcardDrawAction"); },
        [&](QDialog* dialog) {
            dialog->findChild<QLineEdit*>(QStringLiteral("extraNameBox"))
                ->setText(QStringLiteral(u"特別賞"));
            QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("extraNumbersBox")),
                             QStringLiteral("1234"));
            dialog->findChild<QPushButton*>(QStringLiteral("addExtraClassButton"))->click();
            // Makes sure the class really was in the list before the cancel; without this the
            // check at the end would pass even if 追加 had done nothing.
            QCOMPARE(dialog->findChild<QListWidget*>(QStringLiteral("extraClassList"))->count(), 1);
            dialog->findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
        });
    QCOMPARE(result, 2);
    // Opened again, the prize list it shows and makes holds the year's own classes alone.
    enter2027();
    // The second entry goes through a new run of the dialog. A class kept from the cancelled one
    // would stand here as a fourth item.
    QCOMPARE(filterItems().mid(2),
             (QStringList{QStringLiteral(u"1等"), QStringLiteral(u"2等"), QStringLiteral(u"3等")}));
}

// Makes the QApplication and runs the slots. The .moc file included after it holds the meta-object
// code of a Q_OBJECT class defined in a .cpp file; without it the test does not link.
QTEST_MAIN(PostcardEntryTest)
#include "postcard_entry_test.moc"
