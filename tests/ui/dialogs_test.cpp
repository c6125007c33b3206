// The four dialogs driven through their menu commands: whole editing runs in the two entry
// dialogs checked against the tables afterwards, a 連番 added in one step, the conversion error,
// the 33rd pair, the quick check's auto-run and the tally lists.

#include "main_window_fixture.h"

#include "store/entry_tables.h"
#include "ui/main_window.h"
#include "ui/toolkit/cp932_line_edit.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

#include <functional>
#include <memory>
#include <string>

using namespace kasuberu;
using namespace kasuberu::test;

namespace {

// 山田 and 1等 as code page 932 bytes.
constexpr const char* kYamadaBytes = "\x8e\x52\x93\x63";
constexpr const char* kFirstPrizeBytes = "1\x93\x99";

QString Text(const QDialog* dialog, const char* box)
{
    return dialog->findChild<QLineEdit*>(QLatin1String(box))->text();
}

void Click(QDialog* dialog, const char* button)
{
    dialog->findChild<QPushButton*>(QLatin1String(button))->click();
}

// Replaces a box's text the way typing does, Japanese included (keyClicks cannot type it).
void Type(QDialog* dialog, const char* box, const QString& text)
{
    auto* edit = dialog->findChild<QLineEdit*>(QLatin1String(box));
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), {});
    }
}

void PressEnter(QDialog* dialog, const char* widget)
{
    QTest::keyClick(dialog->findChild<QWidget*>(QLatin1String(widget)), Qt::Key_Return);
}

QStringList Rows(const QDialog* dialog, const char* list)
{
    return test::Rows(dialog->findChild<QTreeView*>(QLatin1String(list)));
}

QString FocusName()
{
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus->objectName() : QString();
}

// The dialog's own focus widget: a dialog opened over another may not have become the active
// window yet when a test looks.
QString FocusIn(const QDialog* dialog)
{
    const QWidget* focus = dialog->focusWidget();
    return focus != nullptr ? focus->objectName() : QString();
}

// Opens 連番を追加 from the search-data entry dialog by the keyboard: Tab from the number box
// goes to the button, Space presses it. steps drive the run dialog.
int RunTicketRunDialog(QDialog* entryDialog, const std::function<void(QDialog*)>& steps)
{
    entryDialog->activateWindow();
    if (!QTest::qWaitForWindowActive(entryDialog)) {
        QTest::qFail("the search-data entry dialog is not active", __FILE__, __LINE__);
        return kNoDialog;
    }
    entryDialog->findChild<QWidget*>(QStringLiteral("numberBox"))->setFocus();
    return RunModal(
        [entryDialog] {
            QTest::keyClick(entryDialog->focusWidget(), Qt::Key_Tab);
            QCOMPARE(FocusIn(entryDialog), QStringLiteral("addRunButton"));
            QTest::keyClick(entryDialog->focusWidget(), Qt::Key_Space);
        },
        steps);
}

// Fills in the run dialog from the keyboard and presses Enter, which is OK.
void TypeRun(QDialog* d, const QString& first, const QString& count)
{
    Type(d, "firstBox", first);
    QTest::keyClick(d->focusWidget(), Qt::Key_Tab);
    QCOMPARE(FocusIn(d), QStringLiteral("runCountBox"));
    Type(d, "runCountBox", count);
    QTest::keyClick(d->focusWidget(), Qt::Key_Return);
}

SearchEntry StoredTicket(int n)
{
    SearchEntry entry{};
    GetSearchEntry(0, n, entry);
    return entry;
}

// Every ticket and class the tables hold, with their counts and change marks.
QByteArray Tables()
{
    QByteArray all;
    for (const int value : {SearchCount(), SearchDirty(), PrizeCount(), WinningDirty()}) {
        all += QByteArray::number(value) + ' ';
    }
    for (int n = 1; n <= SearchCount(); ++n) {
        const SearchEntry entry = StoredTicket(n);
        all += '|' + QByteArray(entry.name) + ',' + entry.group + ',' + entry.number;
    }
    for (int n = 1; n <= PrizeCount(); ++n) {
        PrizeClass prize{};
        GetPrizeClass(n, prize);
        all += '|' + QByteArray(prize.name);
        for (int k = 0; k < prize.pairCount; ++k) {
            all += ',' + QByteArray(prize.groupPatterns[k]) + ' ' + prize.numberPatterns[k];
        }
    }
    return all;
}

} // namespace

class DialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void searchEntryEditingRun();
    void searchEntryCancelAndConversionError();
    void searchEntryAddsARunInOneStep();
    void searchEntryRefusesABadRunAtItsBox_data();
    void searchEntryRefusesABadRunAtItsBox();
    void doubleClickOpensTheTicketOfTheRow();
    void winningEntryEditingRun();
    void thirtyThirdPairIsRefused();
    void quickCheckAutoRunAndColours();
    void tallyListsCountsAndTickets();
    void escapeCancelsKeepingNothing_data();
    void escapeCancelsKeepingNothing();

private:
    // Triggers a menu action whose dialog steps drive and close; returns the modal result and
    // fails the test when the action opens no dialog.
    int runDialog(const char* action, const std::function<void(QDialog*)>& steps);
    static void putTickets();

    std::unique_ptr<MainWindow> m_window;
};

void DialogsTest::init()
{
    m_window = StartWindow();
}

void DialogsTest::cleanup()
{
    MessageBox::TakeShown();
    m_window.reset();
}

int DialogsTest::runDialog(const char* action, const std::function<void(QDialog*)>& steps)
{
    return RunModal([this, action] { Trigger(*m_window, action); }, steps);
}

void DialogsTest::putTickets()
{
    PutTicket(1, {"A", "12", "123456"});
    PutTicket(2, {"B", "13", "000013"});
    PutTicket(3, {"C", "14", "7"});
    SetSearchCount(3);
}

void DialogsTest::searchEntryEditingRun()
{
    putTickets();
    const int result = runDialog("editSearchDataAction", [](QDialog* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral(u"検索データ登録"));
        QCOMPARE(Text(d, "recordNumberBox"), QStringLiteral("4"));
        QTRY_COMPARE(FocusName(), QStringLiteral("cancelButton"));
        // Append a Japanese name in the slot past the end.
        Type(d, "nameBox", QStringLiteral(u"山田"));
        PressEnter(d, "nameBox");
        QCOMPARE(FocusName(), QStringLiteral("groupBox"));
        Type(d, "groupBox", QStringLiteral("15"));
        Type(d, "numberBox", QStringLiteral("654321"));
        PressEnter(d, "numberBox");
        QCOMPARE(FocusName(), QStringLiteral("nextButton"));
        Click(d, "nextButton");
        QCOMPARE(Text(d, "recordNumberBox"), QStringLiteral("5"));
        QCOMPARE(Text(d, "nameBox"), QString());
        Click(d, "previousButton");
        QCOMPARE(Text(d, "nameBox"), QStringLiteral(u"山田"));
        // Jump to record 2; an edit there is discarded by the next jump.
        Type(d, "recordNumberBox", QStringLiteral("2"));
        PressEnter(d, "recordNumberBox");
        QCOMPARE(Text(d, "nameBox"), QStringLiteral("B"));
        QCOMPARE(FocusName(), QStringLiteral("nameBox"));
        Type(d, "nameBox", QStringLiteral("lost"));
        Type(d, "recordNumberBox", QStringLiteral("9x"));
        PressEnter(d, "recordNumberBox");
        QCOMPARE(Text(d, "recordNumberBox"), QStringLiteral("5"));
        Type(d, "recordNumberBox", QStringLiteral("2"));
        PressEnter(d, "recordNumberBox");
        QCOMPARE(Text(d, "nameBox"), QStringLiteral("B"));
        // Delete record 2: ">" shows the record that followed it under the same number.
        Type(d, "nameBox", QString());
        Click(d, "nextButton");
        QCOMPARE(Text(d, "recordNumberBox"), QStringLiteral("2"));
        QCOMPARE(Text(d, "numberBox"), QStringLiteral("7"));
        Click(d, "commitButton");
    });
    QCOMPARE(result, 1);
    QCOMPARE(SearchCount(), 3);
    QCOMPARE(SearchDirty(), 1);
    QCOMPARE(QByteArray(StoredTicket(2).name), QByteArray("C"));
    QCOMPARE(QByteArray(StoredTicket(3).name), QByteArray(kYamadaBytes));
    QCOMPARE(QByteArray(StoredTicket(3).number), QByteArray("654321"));
    QCOMPARE(test::Rows(m_window->findChild<QTreeView*>(QStringLiteral("resultList"))).size(), 3);
    QCOMPARE(m_window->findChild<QComboBox*>(QStringLiteral("filterBox"))->currentIndex(), 0);
}

void DialogsTest::searchEntryCancelAndConversionError()
{
    // A name that code page 932 cannot give back the same way, looked at and stepped over.
    PutTicket(1, {StoreText::Bytes("\xfa\x40\x81"), "12", "1"});
    SetSearchCount(1);
    const int result = runDialog("editSearchDataAction", [](QDialog* d) {
        Type(d, "recordNumberBox", QStringLiteral("x"));
        Click(d, "previousButton");
        const QList<MessageRequest> shown = MessageBox::TakeShown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.front().text, QStringLiteral(u"'x' は整数ではありません"));
        QCOMPARE(Text(d, "recordNumberBox"), QStringLiteral("x"));
        Type(d, "recordNumberBox", QStringLiteral("1"));
        PressEnter(d, "recordNumberBox");
        Click(d, "nextButton");
        Click(d, "cancelButton");
    });
    QCOMPARE(result, 2);
    QCOMPARE(QByteArray(StoredTicket(1).name), QByteArray("\xfa\x40\x81"));

    // Commit after only looking: the bytes stay exactly as they were.
    QCOMPARE(runDialog("editSearchDataAction",
                       [](QDialog* d) {
                           Type(d, "recordNumberBox", QStringLiteral("1"));
                           PressEnter(d, "recordNumberBox");
                           Click(d, "nextButton");
                           Click(d, "commitButton");
                       }),
             1);
    QCOMPARE(SearchCount(), 1);
    QCOMPARE(QByteArray(StoredTicket(1).name), QByteArray("\xfa\x40\x81"));
}

void DialogsTest::searchEntryAddsARunInOneStep()
{
    putTickets();
    const int result = runDialog("editSearchDataAction", [](QDialog* d) {
        QTRY_COMPARE(FocusName(), QStringLiteral("cancelButton"));
        // On record 2, an edit typed there is kept by the command, and the name and 組 come along.
        Type(d, "recordNumberBox", QStringLiteral("2"));
        PressEnter(d, "recordNumberBox");
        Type(d, "nameBox", QStringLiteral(u"山田"));
        QCOMPARE(RunTicketRunDialog(d,
                                    [](QDialog* run) {
                                        QCOMPARE(run->windowTitle(), QStringLiteral(u"連番を追加"));
                                        QCOMPARE(Text(run, "runNameBox"), QStringLiteral(u"山田"));
                                        QCOMPARE(Text(run, "runGroupBox"), QStringLiteral("13"));
                                        QCOMPARE(Text(run, "runCountBox"), QStringLiteral("10"));
                                        QCOMPARE(FocusIn(run), QStringLiteral("firstBox"));
                                        TypeRun(run, QStringLiteral("000098"), QStringLiteral("3"));
                                    }),
                 1);
        QVERIFY(MessageBox::TakeShown().isEmpty());
        // The last ticket of the run is shown; the run follows the records.
        QCOMPARE(Text(d, "recordNumberBox"), QStringLiteral("6"));
        QCOMPARE(Text(d, "numberBox"), QStringLiteral("000100"));
        Click(d, "previousButton");
        QCOMPARE(Text(d, "numberBox"), QStringLiteral("000099"));
        Click(d, "commitButton");
    });
    QCOMPARE(result, 1);
    QCOMPARE(SearchCount(), 6);
    QCOMPARE(QByteArray(StoredTicket(2).name), QByteArray(kYamadaBytes));
    for (int n = 4; n <= 6; ++n) {
        QCOMPARE(QByteArray(StoredTicket(n).name), QByteArray(kYamadaBytes));
        QCOMPARE(QByteArray(StoredTicket(n).group), QByteArray("13"));
    }
    QCOMPARE(QByteArray(StoredTicket(4).number), QByteArray("000098"));
    QCOMPARE(QByteArray(StoredTicket(6).number), QByteArray("000100"));
    QCOMPARE(test::Rows(m_window->findChild<QTreeView*>(QStringLiteral("resultList"))).size(), 6);

    // The entry dialog's Cancel drops a whole run as it drops any other edit.
    const QByteArray before = Tables();
    QCOMPARE(runDialog("editSearchDataAction",
                       [](QDialog* d) {
                           Type(d, "nameBox", QStringLiteral("new"));
                           Type(d, "groupBox", QStringLiteral("22"));
                           RunTicketRunDialog(d, [](QDialog* run) {
                               QCOMPARE(Text(run, "runNameBox"), QStringLiteral("new"));
                               TypeRun(run, QStringLiteral("146500"), QStringLiteral("10"));
                           });
                           QCOMPARE(Text(d, "recordNumberBox"), QStringLiteral("17"));
                           QCOMPARE(Text(d, "numberBox"), QStringLiteral("146509"));
                           Click(d, "cancelButton");
                       }),
             2);
    QCOMPARE(Tables(), before);
}

void DialogsTest::searchEntryRefusesABadRunAtItsBox_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("box");
    QTest::newRow("past the last ジャンボ number")
        << QStringLiteral("22") << QStringLiteral("199995") << QStringLiteral("10")
        << QStringLiteral(u"連番が番号の終わり（199999）を超えます。")
        << QStringLiteral("runCountBox");
    QTest::newRow("a digit more") << QStringLiteral("22") << QStringLiteral("98")
                                  << QStringLiteral("3")
                                  << QStringLiteral(u"連番が番号の終わり（99）を超えます。")
                                  << QStringLiteral("runCountBox");
    QTest::newRow("more than the free slots")
        << QStringLiteral("22") << QStringLiteral("1") << QStringLiteral("9998")
        << QStringLiteral(u"枚数が空きの9997枚を超えています。") << QStringLiteral("runCountBox");
    QTest::newRow("no ticket") << QStringLiteral("22") << QStringLiteral("1") << QStringLiteral("0")
                               << QStringLiteral(u"枚数は1枚からです。")
                               << QStringLiteral("runCountBox");
    QTest::newRow("letters in the number")
        << QStringLiteral("22") << QStringLiteral("12a") << QStringLiteral("10")
        << QStringLiteral(u"番号は数字だけで入力してください。") << QStringLiteral("firstBox");
    QTest::newRow("no 組") << QString() << QStringLiteral("1") << QStringLiteral("10")
                           << QStringLiteral(u"組を入力してください。")
                           << QStringLiteral("runGroupBox");
}

// A run that cannot be made is refused with the reason, the box at fault takes the focus, and
// nothing is added; Escape then closes the run dialog alone.
void DialogsTest::searchEntryRefusesABadRunAtItsBox()
{
    QFETCH(QString, group);
    QFETCH(QString, first);
    QFETCH(QString, count);
    QFETCH(QString, message);
    QFETCH(QString, box);
    putTickets();
    const QByteArray before = Tables();
    QCOMPARE(runDialog("editSearchDataAction",
                       [&](QDialog* d) {
                           QCOMPARE(RunTicketRunDialog(
                                        d,
                                        [&](QDialog* run) {
                                            Type(run, "runNameBox", QStringLiteral("n"));
                                            Type(run, "runGroupBox", group);
                                            TypeRun(run, first, count);
                                            QCOMPARE(Describe(MessageBox::TakeShown()),
                                                     QStringList{QLatin1Char('!') + message});
                                            QVERIFY(run->isVisible());
                                            QCOMPARE(FocusIn(run), box);
                                            QTest::keyClick(run->focusWidget(), Qt::Key_Escape);
                                        }),
                                    2);
                           QVERIFY(d->isVisible());
                           QCOMPARE(Text(d, "recordNumberBox"), QStringLiteral("4"));
                           Click(d, "commitButton");
                       }),
             1);
    QCOMPARE(Tables().mid(Tables().indexOf('|')), before.mid(before.indexOf('|')));
}

void DialogsTest::doubleClickOpensTheTicketOfTheRow()
{
    putTickets();
    PutClass(1, "P", {{"*", "000013"}});
    SetPrizeCount(1);
    auto* filter = m_window->findChild<QComboBox*>(QStringLiteral("filterBox"));
    filter->setCurrentIndex(1); // winners only: ticket 2 shows as row 1
    Trigger(*m_window, "findWinnersAction");
    auto* list = m_window->findChild<QTreeView*>(QStringLiteral("resultList"));
    QCOMPARE(test::Rows(list).size(), 1);
    // A double-click below the rows: nothing without a selected row, the selected row's
    // ticket with one.
    const QPoint belowTheRows(10, list->viewport()->height() - 5);
    const auto doubleClick = [&] {
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, belowTheRows);
    };
    list->clearSelection();
    QVERIFY(OpensNoModal(doubleClick));
    list->setCurrentIndex(list->model()->index(0, 0));
    QString shownName;
    QCOMPARE(RunModal(doubleClick,
                      [&](QDialog* d) {
                          shownName =
                              Text(d, "recordNumberBox") + QLatin1Char('|') + Text(d, "nameBox");
                          Click(d, "cancelButton");
                      }),
             2);
    QCOMPARE(shownName, QStringLiteral("2|B"));
    QCOMPARE(EditCursor(), -1);
}

void DialogsTest::winningEntryEditingRun()
{
    const int result = runDialog("editWinningNumbersAction", [](QDialog* d) {
        QCOMPARE(Text(d, "classNumberBox"), QStringLiteral("1"));
        QTRY_COMPARE(FocusName(), QStringLiteral("cancelButton"));
        // Pairs first, then the name; a duplicate and a half pair add nothing.
        for (const auto& [group, number] : {std::pair{"12 ", "3456"}, std::pair{"*", "7"},
                                            std::pair{"12", "3456"}, std::pair{"9", ""}}) {
            Type(d, "groupBox", QLatin1String(group));
            Type(d, "numberBox", QLatin1String(number));
            Click(d, "addPairButton");
            QCOMPARE(Text(d, "groupBox"), QString());
        }
        QCOMPARE(Rows(d, "pairList"),
                 (QStringList{QStringLiteral("12|3456"), QStringLiteral("*|7")}));
        Type(d, "nameBox", QStringLiteral(u"1等"));
        Click(d, "nextButton");
        QCOMPARE(Text(d, "classNumberBox"), QStringLiteral("2"));
        QVERIFY(Rows(d, "pairList").isEmpty());
        Click(d, "previousButton");
        QCOMPARE(Text(d, "nameBox"), QStringLiteral(u"1等"));
        // Take the first pair back with Enter and add it again: it goes to the end.
        auto* list = d->findChild<QTreeView*>(QStringLiteral("pairList"));
        list->setCurrentIndex(list->model()->index(0, 0));
        PressEnter(d, "pairList");
        QCOMPARE(FocusName(), QStringLiteral("groupBox"));
        QCOMPARE(Text(d, "groupBox") + QLatin1Char('|') + Text(d, "numberBox"),
                 QStringLiteral("12|3456"));
        QCOMPARE(Rows(d, "pairList"), QStringList{QStringLiteral("*|7")});
        Click(d, "addPairButton");
        QCOMPARE(Rows(d, "pairList"),
                 (QStringList{QStringLiteral("*|7"), QStringLiteral("12|3456")}));
        Click(d, "commitButton");
    });
    QCOMPARE(result, 1);
    QCOMPARE(PrizeCount(), 1);
    PrizeClass cls{};
    QCOMPARE(GetPrizeClass(1, cls), 0);
    QCOMPARE(QByteArray(cls.name), QByteArray(kFirstPrizeBytes));
    QCOMPARE(cls.pairCount, 2);
    QCOMPARE(QByteArray(cls.groupPatterns[1]), QByteArray("12"));
    auto* filter = m_window->findChild<QComboBox*>(QStringLiteral("filterBox"));
    QCOMPARE(filter->count(), 3);
    QCOMPARE(filter->itemText(2), QStringLiteral(u"1等"));

    // Cancel leaves the table as it was.
    QCOMPARE(runDialog("editWinningNumbersAction",
                       [](QDialog* d) {
                           Type(d, "classNumberBox", QStringLiteral("1"));
                           PressEnter(d, "classNumberBox");
                           Type(d, "nameBox", QString());
                           Click(d, "nextButton");
                           Click(d, "cancelButton");
                       }),
             2);
    QCOMPARE(PrizeCount(), 1);
}

void DialogsTest::thirtyThirdPairIsRefused()
{
    Pairs pairs;
    for (int k = 0; k < 32; ++k) {
        pairs.emplace_back("*", std::to_string(k));
    }
    PutClass(1, "P", pairs);
    SetPrizeCount(1);
    QCOMPARE(runDialog("editWinningNumbersAction",
                       [](QDialog* d) {
                           QCOMPARE(Text(d, "classNumberBox"), QStringLiteral("2"));
                           Type(d, "classNumberBox", QStringLiteral("1"));
                           PressEnter(d, "classNumberBox");
                           QCOMPARE(Rows(d, "pairList").size(), 32);
                           Type(d, "groupBox", QStringLiteral("1"));
                           Type(d, "numberBox", QStringLiteral("99"));
                           Click(d, "addPairButton");
                           QCOMPARE(
                               Describe(MessageBox::TakeShown()),
                               QStringList{QStringLiteral(u"!これ以上、組番号登録はできません")});
                           QCOMPARE(Text(d, "groupBox"), QString());
                           QCOMPARE(Rows(d, "pairList").size(), 32);
                           Click(d, "cancelButton");
                       }),
             2);
}

void DialogsTest::quickCheckAutoRunAndColours()
{
    QCOMPARE(runDialog("quickCheckAction",
                       [](QDialog* d) {
                           Type(d, "numberBox", QStringLiteral("123456"));
                           QCOMPARE(Describe(MessageBox::TakeShown()),
                                    QStringList{QStringLiteral(u"!当たり番号を入力してください")});
                           Click(d, "closeButton");
                       }),
             1);
    PutClass(1, "1等", {{"*", "123456"}});
    PutClass(2, "P", {{"12", "*"}});
    SetPrizeCount(2);
    const QColor windowColour = QApplication::palette().color(QPalette::Base);
    const auto colour = [](QDialog* d) {
        return d->findChild<QLineEdit*>(QStringLiteral("resultBox"))
            ->palette()
            .color(QPalette::Base);
    };
    QCOMPARE(
        runDialog("quickCheckAction",
                  [&](QDialog* d) {
                      QCOMPARE(Text(d, "groupBox"), QStringLiteral("*"));
                      QTRY_COMPARE(FocusName(), QStringLiteral("numberBox"));
                      Type(d, "numberBox", QStringLiteral("123456"));
                      QCOMPARE(Text(d, "resultBox"), QStringLiteral(u"* 123456 当たり！ 1等 "));
                      QCOMPARE(colour(d), QColor(255, 0, 0));
                      QCOMPARE(Text(d, "numberBox"), QString());
                      // The group is matched literally: "*" is no group 12.
                      Type(d, "numberBox", QStringLiteral("99"));
                      PressEnter(d, "numberBox");
                      QCOMPARE(Text(d, "resultBox"), QStringLiteral(u"* 99 はずれ！"));
                      QCOMPARE(colour(d), windowColour);
                      Type(d, "groupBox", QStringLiteral("12"));
                      Type(d, "numberBox", QStringLiteral("000001"));
                      QCOMPARE(Text(d, "resultBox"), QStringLiteral(u"12 000001 当たり！ P "));
                      // Unchecked: no auto-run, Enter moves to 実行, and the box takes 16 bytes.
                      PressEnter(d, "autoCheckBox");
                      QVERIFY(
                          !d->findChild<QCheckBox*>(QStringLiteral("autoCheckBox"))->isChecked());
                      Type(d, "numberBox", QStringLiteral("12345678901234567"));
                      QCOMPARE(Text(d, "numberBox"), QStringLiteral("1234567890123456"));
                      PressEnter(d, "numberBox");
                      QCOMPARE(FocusName(), QStringLiteral("checkButton"));
                      Click(d, "closeButton");
                  }),
        1);
    QCOMPARE(
        runDialog("quickCheckAction",
                  [&](QDialog* d) {
                      QCOMPARE(Text(d, "groupBox"), QStringLiteral("*"));
                      QCOMPARE(Text(d, "resultBox"), QString());
                      QCOMPARE(colour(d), QColor(255, 0, 0));
                      QVERIFY(
                          !d->findChild<QCheckBox*>(QStringLiteral("autoCheckBox"))->isChecked());
                      Click(d, "closeButton");
                  }),
        1);
}

void DialogsTest::tallyListsCountsAndTickets()
{
    QVERIFY(OpensNoModal([this] { Trigger(*m_window, "lastDigitTallyAction"); }));
    QCOMPARE(Describe(MessageBox::TakeShown()),
             QStringList{QStringLiteral(u"!検索データを入力してください")});
    putTickets();
    QCOMPARE(runDialog("lastDigitTallyAction",
                       [](QDialog* d) {
                           QCOMPARE(d->windowTitle(), QStringLiteral(u"指定番号本数チェック"));
                           const QStringList rows = Rows(d, "tallyList");
                           QCOMPARE(rows.size(), 10);
                           QCOMPARE(rows[3], QStringLiteral(u"3|    1本"));
                           QCOMPARE(rows[0], QStringLiteral(u"0|    0本"));
                           QVERIFY(Rows(d, "ticketList").isEmpty());
                           auto* list = d->findChild<QTreeView*>(QStringLiteral("tallyList"));
                           list->setCurrentIndex(list->model()->index(3, 0));
                           QCOMPARE(Rows(d, "ticketList"),
                                    QStringList{QStringLiteral("000013|13|B")});
                           // Clearing the selection keeps the last row's tickets.
                           list->clearSelection();
                           QCOMPARE(Rows(d, "ticketList").size(), 1);
                           // Enter in a list presses no default button.
                           PressEnter(d, "tallyList");
                           QVERIFY(d->isVisible());
                           Click(d, "closeButton");
                       }),
             1);
    QCOMPARE(runDialog("lastTwoDigitsTallyAction",
                       [](QDialog* d) {
                           const QStringList rows = Rows(d, "tallyList");
                           QCOMPARE(rows.size(), 100);
                           QCOMPARE(rows[56], QStringLiteral(u"56|    1本"));
                           QCOMPARE(rows[13], QStringLiteral(u"13|    1本"));
                           QCOMPARE(rows[7], QStringLiteral(u"07|    0本"));
                           Click(d, "closeButton");
                       }),
             1);
}

void DialogsTest::escapeCancelsKeepingNothing_data()
{
    QTest::addColumn<QString>("action");
    // A box typed into before Escape, if any.
    QTest::addColumn<QString>("box");
    QTest::newRow("検索データ登録")
        << QStringLiteral("editSearchDataAction") << QStringLiteral("nameBox");
    QTest::newRow("当たり番号登録")
        << QStringLiteral("editWinningNumbersAction") << QStringLiteral("nameBox");
    QTest::newRow("簡易チェック") << QStringLiteral("quickCheckAction")
                                  << QStringLiteral("groupBox");
    QTest::newRow("下１桁本数確認") << QStringLiteral("lastDigitTallyAction") << QString();
    QTest::newRow("下２桁本数確認") << QStringLiteral("lastTwoDigitsTallyAction") << QString();
}

void DialogsTest::escapeCancelsKeepingNothing()
{
    QFETCH(QString, action);
    QFETCH(QString, box);
    putTickets();
    PutClass(1, "1等", {{"*", "123456"}});
    SetPrizeCount(1);
    const QByteArray before = Tables();
    const int result = runDialog(action.toLatin1().constData(), [&](QDialog* d) {
        if (!box.isEmpty()) {
            Type(d, box.toLatin1().constData(), QStringLiteral("9"));
        }
        QTest::keyClick(d->focusWidget(), Qt::Key_Escape);
        QVERIFY(!d->isVisible());
    });
    QCOMPARE(result, 2);
    QCOMPARE(Tables(), before);
}

QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
