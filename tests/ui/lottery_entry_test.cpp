// 宝くじの当せん番号を入力…: a ジャンボ draw typed in its results page's terms, the faults found at
// their boxes, the prize list it shows and makes, and the prizes kept with it.

#include "main_window_draws_fixture.h"

#include "draws/user_draws.h"
#include "store/entry_tables.h"
#include "store/records.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

#include <filesystem>

using namespace kasuberu;
using namespace kasuberu::test;

namespace {

// These are positions in classFormBox, passed to setCurrentIndex(), so they have to change if the
// order of its items does.
constexpr int kLastThreeDigits = 5; // the form box's 下3ケタ
constexpr int kGroupLastDigit = 1;  // the form box's 組下1ケタと番号

// Types text key by key, as a user would; QTest::keyClicks takes ASCII alone.
void Type(QWidget* box, const QString& text)
{
    // Sends one UTF-16 unit at a time, which suits the texts used here. The text goes in at the
    // cursor and replaces nothing, so the box should be empty first.
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Places count from 1, and the result is null when there is no such row. Look a row up again after
// removing one, because the later rows move up a place.
QWidget* Row(QDialog* dialog, int place)
{
    return dialog->findChild<QWidget*>(QStringLiteral("classRow%1").arg(place));
}

// Every row uses the same names for its boxes, so the search has to start from the row and not
// from the dialog.
QLineEdit* RowBox(QDialog* dialog, int place, const char* name)
{
    QWidget* row = Row(dialog, place);
    return row != nullptr ? row->findChild<QLineEdit*>(QLatin1String(name)) : nullptr;
}

QLineEdit* Box(QDialog* dialog, const char* name)
{
    return dialog->findChild<QLineEdit*>(QLatin1String(name));
}

void Press(QDialog* dialog, const char* button)
{
    dialog->findChild<QPushButton*>(QLatin1String(button))->click();
}

// The first line is the draw's title, and each line after it is one prize class.
QStringList PreviewLines(QDialog* dialog)
{
    return dialog->findChild<QPlainTextEdit*>(QStringLiteral("prizeListPreview"))
        ->toPlainText()
        .split(QLatin1Char('\n'));
}

// A class typed into row place (added first when it is not the first row).
void TypeClass(QDialog* dialog, int place, const QString& name, const QString& prize, int form,
               const QString& numbers)
{
    // The button adds one row, so places have to be filled in ascending order without gaps.
    if (place > 1) {
        Press(dialog, "addClassButton");
    }
    Type(RowBox(dialog, place, "classNameBox"), name);
    Type(RowBox(dialog, place, "classPrizeBox"), prize);
    Row(dialog, place)
        ->findChild<QComboBox*>(QStringLiteral("classFormBox"))
        ->setCurrentIndex(form);
    Type(RowBox(dialog, place, "classNumbersBox"), numbers);
}

// 年末ジャンボ 2025's 1等 and its two made classes with their amounts; 2等 and 3等 are invented.
void TypeJumbo2025(QDialog* dialog)
{
    Type(Box(dialog, "titleBox"), QStringLiteral(u"第1082回 年末ジャンボ宝くじ"));
    Type(Box(dialog, "drawDateBox"), QStringLiteral("2025-12-31"));
    Type(Box(dialog, "claimFromBox"), QStringLiteral("2026-01-08"));
    Type(Box(dialog, "claimToBox"), QStringLiteral("2027-01-07"));
    // Amounts are typed in short forms that the dialog must work out: 7億 becomes 700,000,000 yen,
    // and 1.5億 below becomes 150,000,000.
    TypeClass(dialog, 1, QStringLiteral(u"1等"), QStringLiteral(u"7億"), 0,
              QStringLiteral(u"22組146504"));
    Type(Box(dialog, "neighboursPrizeBox"), QStringLiteral(u"1.5億"));
    Type(Box(dialog, "otherGroupsPrizeBox"), QStringLiteral(u"10万"));
    // Of the group only the last digit counts in this form, so 4組133153番 is listed as *4 / 133153.
    TypeClass(dialog, 2, QStringLiteral(u"2等"), QStringLiteral(u"1億"), kGroupLastDigit,
              QStringLiteral(u"4組133153番"));
    // One box can hold several numbers separated by spaces; these two become * / *973 and * /
    // *015.
    TypeClass(dialog, 3, QStringLiteral(u"3等"), QStringLiteral("3,000"), kLastThreeDigits,
              QStringLiteral("973 015"));
}

} // namespace

// The window and the filter helper used below come from DrawsSuite.
class LotteryEntryTest : public DrawsSuite
{
    Q_OBJECT

private slots:
    void lotteryFaultFocusesTheBoxThatHoldsIt_data();
    void lotteryFaultFocusesTheBoxThatHoldsIt();
    void jumboDrawIsKeptWithItsPrizesAndLoaded();
    void madeClassesFollowTheFirstClass();
    void prizeListBeyondTheTableIsRefusedWithItsCount_data();
    void prizeListBeyondTheTableIsRefusedWithItsCount();
};

// The sound draw with one box changed, then OK: refused with the draw's message, nothing kept,
// and the box the fault names (in its row) has the focus.
void LotteryEntryTest::lotteryFaultFocusesTheBoxThatHoldsIt_data()
{
    QTest::addColumn<int>("row"); // 0: a box of the dialog's own
    QTest::addColumn<QByteArray>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    // Puts the warning mark in front of each message, in the form in which Describe() reports it.
    const auto add = [](const char* tag, int row, const char* box, const QString& text,
                        const QString& message) {
        QTest::newRow(tag) << row << QByteArray(box) << text << QStringLiteral("!") + message;
    };
    add("名前なし", 0, "titleBox", QString(), QStringLiteral(u"くじの名前を入力してください。"));
    add("抽せん日", 0, "drawDateBox", QStringLiteral("2025-12-32"),
        QStringLiteral(u"抽せん日が正しい日付ではありません。"));
    // This end date lies a year before the start that TypeJumbo2025() typed, 2026-01-08.
    add("引換期間が逆", 0, "claimToBox", QStringLiteral("2025-01-07"),
        QStringLiteral(u"引換期間の終わりが始まりより前です。"));
    // Clears only the start, leaving the end filled in; the period needs both dates or neither.
    add("引換期間の片方", 0, "claimFromBox", QString(),
        QStringLiteral(u"引換期間は YYYY-MM-DD の形で、始まりと終わりの両方を入力してください"
                       u"（わからないときは両方とも空欄に）。"));
    add("賞金", 1, "classPrizeBox", QStringLiteral(u"7億ドル"),
        QStringLiteral(u"「1等」の賞金は 7億円、1億5千万円、3,000円 のように 100億円までで入力"
                       u"してください。"));
    add("組がない", 1, "classNumbersBox", QStringLiteral("146504"),
        QStringLiteral(u"「1等」の組は 1 から 3 けたの数字で入力してください（06組は 6 でも 06 "
                       u"でも同じです）。"));
    // 14650 has five digits where six are needed.
    add("番号が短い", 1, "classNumbersBox", QStringLiteral(u"22組14650"),
        QStringLiteral(u"「1等」の番号は 100000 から 199999 の 6 けたの数字で入力してください。"));
    add("番号がない", 2, "classNumbersBox", QString(),
        QStringLiteral(u"「2等」の番号を入力してください。"));
    add("下3ケタ", 3, "classNumbersBox", QStringLiteral("97"),
        QStringLiteral(u"「3等」の番号は下 3 けたの数字で入力してください。"));
    // Without a name to quote, the message identifies the class by its position.
    add("賞の名前なし", 2, "classNameBox", QString(),
        QStringLiteral(u"2 番目の賞の名前を入力してください。"));
    // Of two classes with the same name, the later one gets the fault, so the focus belongs in row
    // 3.
    add("同じ名前", 3, "classNameBox", QStringLiteral(u"2等"),
        QStringLiteral(u"「2等」はほかの賞と同じ名前です。"));
    // The message names a class, but the box is one of the dialog's own, hence row 0.
    add("前後賞の賞金", 0, "neighboursPrizeBox", QStringLiteral(u"たくさん"),
        QStringLiteral(u"「1等の前後賞」の賞金は 7億円、1億5千万円、3,000円 のように 100億円"
                       u"までで入力してください。"));
    // An amount of zero is refused in the same way as text that isn't an amount.
    add("組違い賞の賞金", 0, "otherGroupsPrizeBox", QStringLiteral(u"0円"),
        QStringLiteral(u"「1等の組違い賞」の賞金は 7億円、1億5千万円、3,000円 のように "
                       u"100億円までで入力してください。"));
}

void LotteryEntryTest::lotteryFaultFocusesTheBoxThatHoldsIt()
{
    QFETCH(int, row);
    QFETCH(QByteArray, box);
    QFETCH(QString, text);
    QFETCH(QString, message);
    const int result =
        RunModal([&] { Trigger(*m_window, "enterLotteryDrawAction"); },
                 [&](QDialog* dialog) {
                     TypeJumbo2025(dialog);
                     QLineEdit* changed = row == 0 ? Box(dialog, box.constData())
                                                   : RowBox(dialog, row, box.constData());
                     // Replaces the whole content, unlike Type(), so an empty text clears the box.
                     changed->setText(text);
                     auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("okButton"));
                     // Puts the focus elsewhere first, so finding it on the changed box proves
                     // that the fault moved it there.
                     ok->setFocus();
                     ok->click();
                     QCOMPARE(Describe(MessageBox::TakeShown()), QStringList{message});
                     QVERIFY(dialog->isVisible());
                     // Asks the dialog for its own focus widget, which doesn't require the dialog
                     // to be the active window.
                     QCOMPARE(dialog->focusWidget(), changed);
                     Press(dialog, "cancelButton");
                 });
    // 2 is the result after Cancel; an accepted draw gives 1.
    QCOMPARE(result, 2);
    QCOMPARE(PrizeCount(), 0);
    // The refused draw must not reach the disk either.
    QVERIFY(!std::filesystem::exists(UserDrawsFolder() / "draws.tsv"));
}

void LotteryEntryTest::jumboDrawIsKeptWithItsPrizesAndLoaded()
{
    // A day inside the claim period typed below, 2026-01-08 to 2027-01-07.
    SetToday(Day(2026, 1, 10));
    const int result = RunModal(
        [&] { Trigger(*m_window, "enterLotteryDrawAction"); },
        [&](QDialog* dialog) {
            TypeJumbo2025(dialog);
            const QStringList lines = PreviewLines(dialog);
            // The title and five classes: three typed, and two made from the first.
            QCOMPARE(lines.size(), 6);
            // The neighbours of 146504 are 146503 and 146505. Each is listed with the group
            // written as 22 and as 022, which gives four pairs.
            QCOMPARE(lines.mid(0, 3),
                     (QStringList{QStringLiteral(u"第1082回 年末ジャンボ宝くじ"),
                                  QStringLiteral(u"1等　700,000,000円　22 / 146504　022 / 146504"),
                                  QStringLiteral(u"1等の前後賞　150,000,000円　22 / 146503　022 / "
                                                 u"146503　22 / 146505　022 / 146505")}));
            // Only the start is compared, because the rest is a long list of group patterns.
            QVERIFY2(lines[3].startsWith(QStringLiteral(u"1等の組違い賞　100,000円　")),
                     qPrintable(lines[3]));
            QCOMPARE(lines.mid(4),
                     (QStringList{QStringLiteral(u"2等　100,000,000円　*4 / 133153"),
                                  QStringLiteral(u"3等　3,000円　* / *973　* / *015")}));
            Press(dialog, "okButton");
            QCOMPARE(Describe(MessageBox::TakeShown()), QStringList());
        });
    QCOMPARE(result, 1);
    // Skips the first two entries of the filter; the prize classes follow them in preview order.
    QCOMPARE(filterItems().mid(2),
             (QStringList{QStringLiteral(u"1等"), QStringLiteral(u"1等の前後賞"),
                          QStringLiteral(u"1等の組違い賞"), QStringLiteral(u"2等"),
                          QStringLiteral(u"3等")}));
    QCOMPARE(UserDrawTitles(), QStringList{QStringLiteral(u"第1082回 年末ジャンボ宝くじ")});
    UserDraws kept;
    std::string error;
    // Reads the draw back from the folder, so the checks below concern what was saved and not what
    // is in memory.
    QVERIFY(LoadUserDraws(UserDrawsFolder(), kept, error));
    const DrawEntry& entry = kept.catalogue.entries.front();
    QCOMPARE(entry.claim->to.year, 2027);
    QCOMPARE(entry.prizes.size(), std::size_t{5});
    QCOMPARE(entry.prizes[1].className, std::string("1等の前後賞"));
    QCOMPARE(*entry.prizes[1].prize.yen, std::int64_t{150'000'000});

    // 1等 and 前後賞 in its own 組 (typed with a leading zero too), 組違い賞 in another.
    PutTicket(1, {"A", "22", "146504"});
    PutTicket(2, {"B", "022", "146505"});
    PutTicket(3, {"C", "6", "146504"});
    PutTicket(4, {"D", "14", "100973"});
    PutTicket(5, {"E", "15", "146506"});
    SetSearchCount(5);
    Trigger(*m_window, "findWinnersAction");
    MessageBox::TakeShown();
    // A wins 700,000,000, B 150,000,000 as a neighbour, C 100,000 for the right number in another
    // group, and D 3,000 for ending in 973. E matches nothing, so 4 tickets win 850,103,000 yen.
    QCOMPARE(m_window->findChild<QLabel*>(QStringLiteral("prizeTotalLabel"))->text(),
             QStringLiteral(u"当せん金の合計　850,103,000円（4本）"));
}

// 前後賞 and 組違い賞 come from the first class's numbers: gone with its numbers, when turned
// off, or when that class is removed.
void LotteryEntryTest::madeClassesFollowTheFirstClass()
{
    const int result = RunModal(
        [&] { Trigger(*m_window, "enterLotteryDrawAction"); },
        [&](QDialog* dialog) {
            TypeJumbo2025(dialog);
            // Reads the preview anew at each call, skips the title and keeps the part of each line
            // before the first full-width space, which is the class name.
            const auto names = [&] {
                QStringList shown;
                for (const QString& line : PreviewLines(dialog).mid(1)) {
                    shown.append(line.section(QStringLiteral(u"　"), 0, 0));
                }
                return shown;
            };
            const QStringList all{QStringLiteral(u"1等"), QStringLiteral(u"1等の前後賞"),
                                  QStringLiteral(u"1等の組違い賞"), QStringLiteral(u"2等"),
                                  QStringLiteral(u"3等")};
            QCOMPARE(names(), all);
            QLineEdit* firstNumbers = RowBox(dialog, 1, "classNumbersBox");
            // The first class itself stays listed without numbers; only the two classes made from
            // it disappear.
            firstNumbers->clear();
            QCOMPARE(names(), (QStringList{QStringLiteral(u"1等"), QStringLiteral(u"2等"),
                                           QStringLiteral(u"3等")}));
            // Typing the numbers again brings both made classes back, as their boxes are still
            // ticked.
            Type(firstNumbers, QStringLiteral(u"22組146504"));
            QCOMPARE(names(), all);
            auto* otherGroups = dialog->findChild<QCheckBox*>(QStringLiteral("otherGroupsCheck"));
            // Turning one made class off must leave the other in the list.
            otherGroups->click();
            QVERIFY(!Box(dialog, "otherGroupsPrizeBox")->isEnabled());
            QCOMPARE(names(), (QStringList{QStringLiteral(u"1等"), QStringLiteral(u"1等の前後賞"),
                                           QStringLiteral(u"2等"), QStringLiteral(u"3等")}));
            // Removed, the first class is 2等, whose form makes no other class.
            Row(dialog, 1)->findChild<QPushButton*>(QStringLiteral("removeClassButton"))->click();
            QCOMPARE(names(), (QStringList{QStringLiteral(u"2等"), QStringLiteral(u"3等")}));
            QVERIFY(!dialog->findChild<QCheckBox*>(QStringLiteral("neighboursCheck"))->isEnabled());
            // The remaining rows are renumbered from 1, so the former second row is found at place
            // 1.
            QCOMPARE(RowBox(dialog, 1, "classNameBox")->text(), QStringLiteral(u"2等"));
            // The focus moves to the row that took the removed one's place and isn't lost with the
            // button just clicked.
            QCOMPARE(dialog->focusWidget(), RowBox(dialog, 1, "classNameBox"));
            Press(dialog, "cancelButton");
        });
    QCOMPARE(result, 2);
}

void LotteryEntryTest::prizeListBeyondTheTableIsRefusedWithItsCount_data()
{
    QTest::addColumn<int>("extraClasses");
    QTest::addColumn<QString>("firstNumbers");
    QTest::addColumn<QString>("message");
    // The table holds 32 classes. The typed draw already makes 5, so 28 more give 33, one too
    // many.
    QTest::newRow("classes") << kPrizeCapacity - 4 << QStringLiteral(u"22組146504")
                             << QStringLiteral(u"!賞が前後賞と組違い賞を含めて 33 あります。32 "
                                               u"までです。");
    // Four 1等 numbers: 組違い賞 takes eleven patterns of 組 for each.
    QTest::newRow("pairs") << 0 << QStringLiteral(u"1組100000 2組100000 3組100000 4組100000")
                           << QStringLiteral(u"!「1等の組違い賞」の組と番号の組み合わせが 44 "
                                             u"あります。1 つの賞に 32 までです。");
}

void LotteryEntryTest::prizeListBeyondTheTableIsRefusedWithItsCount()
{
    QFETCH(int, extraClasses);
    QFETCH(QString, firstNumbers);
    QFETCH(QString, message);
    const int result =
        RunModal([&] { Trigger(*m_window, "enterLotteryDrawAction"); },
                 [&](QDialog* dialog) {
                     TypeJumbo2025(dialog);
                     for (int i = 0; i < extraClasses; ++i) {
                         // Rows 1 to 3 are taken, so the extra classes start at place 4. Each has
                         // its own name, since a repeated one would be refused for that reason
                         // instead.
                         TypeClass(dialog, 4 + i, QStringLiteral(u"賞%1").arg(i), QString(),
                                   kLastThreeDigits, QStringLiteral("123"));
                     }
                     // Set after all rows are typed; in the classes case this is the text already
                     // there, so only the number of classes is at fault.
                     RowBox(dialog, 1, "classNumbersBox")->setText(firstNumbers);
                     Press(dialog, "okButton");
                     QCOMPARE(Describe(MessageBox::TakeShown()), QStringList{message});
                     QVERIFY(dialog->isVisible());
                     Press(dialog, "cancelButton");
                 });
    QCOMPARE(result, 2);
    // A refused list must leave the prize table empty, not filled up to its limit.
    QCOMPARE(PrizeCount(), 0);
}

QTEST_MAIN(LotteryEntryTest)
#include "lottery_entry_test.moc"
