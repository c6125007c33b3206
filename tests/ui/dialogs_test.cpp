// The four dialogs driven through their menu commands: whole editing runs in the two entry
// dialogs checked against the tables afterwards, the conversion error, the 33rd pair, the
// quick check's auto-run and the tally lists.

#include "main_window_fixture.h"

#include "store/entry_tables.h"
#include "ui/forms.h"
#include "ui/main_window.h"
#include "ui/toolkit/cp932_line_edit.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <functional>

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

SearchEntry Ticket(int n)
{
    SearchEntry entry{};
    GetSearchEntry(0, n, entry);
    return entry;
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
    void doubleClickOpensTheTicketOfTheRow();
    void winningEntryEditingRun();
    void thirtyThirdPairIsRefused();
    void quickCheckAutoRunAndColours();
    void tallyListsCountsAndTickets();

private:
    // Triggers a menu action whose dialog steps drive and close; returns the modal result.
    int runDialog(const char* action, const std::function<void(QDialog*)>& steps);
    static void putTickets();
};

void DialogsTest::init()
{
    MessageBox::SetTestMode(true);
    CreateForms();
    ClearSearchTable();
    ClearPrizeTable();
}

void DialogsTest::cleanup()
{
    MessageBox::TakeShown();
    DestroyForms();
}

int DialogsTest::runDialog(const char* action, const std::function<void(QDialog*)>& steps)
{
    int result = -1;
    QDialog* opened = nullptr;
    // Owned here, so that a command which opens no dialog leaves no timer behind.
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, this, [&] {
        opened = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (opened == nullptr) {
            return;
        }
        steps(opened);
        // A test that failed half-way leaves the dialog open: close it so the run goes on.
        if (opened->isVisible()) {
            opened->reject();
        }
    });
    timer.start(0);
    Form1->findChild<QAction*>(QLatin1String(action))->trigger();
    if (opened != nullptr) {
        result = opened->result();
    }
    return result;
}

void DialogsTest::putTickets()
{
    PutTicket(1, "A", "12", "123456");
    PutTicket(2, "B", "13", "000013");
    PutTicket(3, "C", "14", "7");
    SetSearchCount(3);
}

void DialogsTest::searchEntryEditingRun()
{
    putTickets();
    const int result = runDialog("D4", [](QDialog* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral(u"検索データ登録"));
        QCOMPARE(Text(d, "Memo1"), QStringLiteral("4"));
        QTRY_COMPARE(FocusName(), QStringLiteral("Button3"));
        // Append a Japanese name in the slot past the end.
        Type(d, "Memo2", QStringLiteral(u"山田"));
        PressEnter(d, "Memo2");
        QCOMPARE(FocusName(), QStringLiteral("Memo3"));
        Type(d, "Memo3", QStringLiteral("15"));
        Type(d, "Memo4", QStringLiteral("654321"));
        PressEnter(d, "Memo4");
        QCOMPARE(FocusName(), QStringLiteral("Button2"));
        Click(d, "Button2");
        QCOMPARE(Text(d, "Memo1"), QStringLiteral("5"));
        QCOMPARE(Text(d, "Memo2"), QString());
        Click(d, "Button1");
        QCOMPARE(Text(d, "Memo2"), QStringLiteral(u"山田"));
        // Jump to record 2; an edit there is discarded by the next jump.
        Type(d, "Memo1", QStringLiteral("2"));
        PressEnter(d, "Memo1");
        QCOMPARE(Text(d, "Memo2"), QStringLiteral("B"));
        QCOMPARE(FocusName(), QStringLiteral("Memo2"));
        Type(d, "Memo2", QStringLiteral("lost"));
        Type(d, "Memo1", QStringLiteral("9x"));
        PressEnter(d, "Memo1");
        QCOMPARE(Text(d, "Memo1"), QStringLiteral("5"));
        Type(d, "Memo1", QStringLiteral("2"));
        PressEnter(d, "Memo1");
        QCOMPARE(Text(d, "Memo2"), QStringLiteral("B"));
        // Delete record 2: ">" shows the record that followed it under the same number.
        Type(d, "Memo2", QString());
        Click(d, "Button2");
        QCOMPARE(Text(d, "Memo1"), QStringLiteral("2"));
        QCOMPARE(Text(d, "Memo4"), QStringLiteral("7"));
        Click(d, "Button4");
    });
    QCOMPARE(result, 1);
    QCOMPARE(SearchCount(), 3);
    QCOMPARE(SearchDirty(), 1);
    QCOMPARE(QByteArray(Ticket(2).name), QByteArray("C"));
    QCOMPARE(QByteArray(Ticket(3).name), QByteArray(kYamadaBytes));
    QCOMPARE(QByteArray(Ticket(3).number), QByteArray("654321"));
    QCOMPARE(test::Rows(Form1->findChild<QTreeView*>(QStringLiteral("ListView1"))).size(), 3);
    QCOMPARE(Form1->findChild<QComboBox*>(QStringLiteral("ComboBox1"))->currentIndex(), 0);
}

void DialogsTest::searchEntryCancelAndConversionError()
{
    // A name that code page 932 cannot give back the same way, looked at and stepped over.
    PutTicket(1, "\xfa\x40\x81", "12", "1");
    SetSearchCount(1);
    const int result = runDialog("D4", [](QDialog* d) {
        Type(d, "Memo1", QStringLiteral("x"));
        Click(d, "Button1");
        const QList<MessageRequest> shown = MessageBox::TakeShown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.front().text, QStringLiteral(u"'x' は整数ではありません"));
        QCOMPARE(Text(d, "Memo1"), QStringLiteral("x"));
        Type(d, "Memo1", QStringLiteral("1"));
        PressEnter(d, "Memo1");
        Click(d, "Button2");
        Click(d, "Button3");
    });
    QCOMPARE(result, 2);
    QCOMPARE(QByteArray(Ticket(1).name), QByteArray("\xfa\x40\x81"));

    // Commit after only looking: the bytes stay exactly as they were.
    runDialog("D4", [](QDialog* d) {
        Type(d, "Memo1", QStringLiteral("1"));
        PressEnter(d, "Memo1");
        Click(d, "Button2");
        Click(d, "Button4");
    });
    QCOMPARE(SearchCount(), 1);
    QCOMPARE(QByteArray(Ticket(1).name), QByteArray("\xfa\x40\x81"));
}

void DialogsTest::doubleClickOpensTheTicketOfTheRow()
{
    putTickets();
    PutClass(1, "P", {{"*", "000013"}});
    SetPrizeCount(1);
    auto* filter = Form1->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    filter->setCurrentIndex(1); // winners only: ticket 2 shows as row 1
    Form1->findChild<QAction*>(QStringLiteral("S1"))->trigger();
    auto* list = Form1->findChild<QTreeView*>(QStringLiteral("ListView1"));
    QCOMPARE(test::Rows(list).size(), 1);
    // A double-click below the rows: nothing without a selected row, the selected row's
    // ticket with one.
    const QPoint belowTheRows(10, list->viewport()->height() - 5);
    QString shownName;
    const auto answerDialog = [&] {
        QTimer::singleShot(0, this, [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (d != nullptr) {
                shownName = Text(d, "Memo1") + QLatin1Char('|') + Text(d, "Memo2");
                Click(d, "Button3");
            }
        });
    };
    list->clearSelection();
    answerDialog();
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, belowTheRows);
    QCOMPARE(shownName, QString());
    list->setCurrentIndex(list->model()->index(0, 0));
    answerDialog();
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, belowTheRows);
    QCOMPARE(shownName, QStringLiteral("2|B"));
    QCOMPARE(EditCursor(), -1);
}

void DialogsTest::winningEntryEditingRun()
{
    const int result = runDialog("N5", [](QDialog* d) {
        QCOMPARE(Text(d, "Memo1"), QStringLiteral("1"));
        QTRY_COMPARE(FocusName(), QStringLiteral("Button4"));
        // Pairs first, then the name; a duplicate and a half pair add nothing.
        for (const auto& [group, number] : {std::pair{"12 ", "3456"}, std::pair{"*", "7"},
                                            std::pair{"12", "3456"}, std::pair{"9", ""}}) {
            Type(d, "Memo3", QLatin1String(group));
            Type(d, "Memo4", QLatin1String(number));
            Click(d, "Button3");
            QCOMPARE(Text(d, "Memo3"), QString());
        }
        QCOMPARE(Rows(d, "ListView1"),
                 (QStringList{QStringLiteral("12|3456"), QStringLiteral("*|7")}));
        Type(d, "Memo2", QStringLiteral(u"1等"));
        Click(d, "Button2");
        QCOMPARE(Text(d, "Memo1"), QStringLiteral("2"));
        QVERIFY(Rows(d, "ListView1").isEmpty());
        Click(d, "Button1");
        QCOMPARE(Text(d, "Memo2"), QStringLiteral(u"1等"));
        // Take the first pair back with Enter and add it again: it goes to the end.
        auto* list = d->findChild<QTreeView*>(QStringLiteral("ListView1"));
        list->setCurrentIndex(list->model()->index(0, 0));
        PressEnter(d, "ListView1");
        QCOMPARE(FocusName(), QStringLiteral("Memo3"));
        QCOMPARE(Text(d, "Memo3") + QLatin1Char('|') + Text(d, "Memo4"), QStringLiteral("12|3456"));
        QCOMPARE(Rows(d, "ListView1"), QStringList{QStringLiteral("*|7")});
        Click(d, "Button3");
        QCOMPARE(Rows(d, "ListView1"),
                 (QStringList{QStringLiteral("*|7"), QStringLiteral("12|3456")}));
        Click(d, "Button5");
    });
    QCOMPARE(result, 1);
    QCOMPARE(PrizeCount(), 1);
    PrizeClass cls{};
    QCOMPARE(GetPrizeClass(1, cls), 0);
    QCOMPARE(QByteArray(cls.name), QByteArray(kFirstPrizeBytes));
    QCOMPARE(cls.pairCount, 2);
    QCOMPARE(QByteArray(cls.groupPatterns[1]), QByteArray("12"));
    auto* filter = Form1->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    QCOMPARE(filter->count(), 3);
    QCOMPARE(filter->itemText(2), QStringLiteral(u"1等"));

    // Cancel leaves the table as it was.
    QCOMPARE(runDialog("N5",
                       [](QDialog* d) {
                           Type(d, "Memo1", QStringLiteral("1"));
                           PressEnter(d, "Memo1");
                           Type(d, "Memo2", QString());
                           Click(d, "Button2");
                           Click(d, "Button4");
                       }),
             2);
    QCOMPARE(PrizeCount(), 1);
}

void DialogsTest::thirtyThirdPairIsRefused()
{
    QList<QPair<const char*, const char*>> pairs;
    static const QList<QByteArray> numbers = [] {
        QList<QByteArray> all;
        for (int k = 0; k < 32; ++k) {
            all.append(QByteArray::number(k));
        }
        return all;
    }();
    for (const QByteArray& number : numbers) {
        pairs.append(QPair<const char*, const char*>("*", number.constData()));
    }
    PutClass(1, "P", pairs);
    SetPrizeCount(1);
    runDialog("N5", [](QDialog* d) {
        QCOMPARE(Text(d, "Memo1"), QStringLiteral("2"));
        Type(d, "Memo1", QStringLiteral("1"));
        PressEnter(d, "Memo1");
        QCOMPARE(Rows(d, "ListView1").size(), 32);
        Type(d, "Memo3", QStringLiteral("1"));
        Type(d, "Memo4", QStringLiteral("99"));
        Click(d, "Button3");
        QCOMPARE(Describe(MessageBox::TakeShown()),
                 QStringList{QStringLiteral(u"!これ以上、組番号登録はできません")});
        QCOMPARE(Text(d, "Memo3"), QString());
        QCOMPARE(Rows(d, "ListView1").size(), 32);
        Click(d, "Button4");
    });
}

void DialogsTest::quickCheckAutoRunAndColours()
{
    runDialog("E1", [](QDialog* d) {
        Type(d, "Memo2", QStringLiteral("123456"));
        QCOMPARE(Describe(MessageBox::TakeShown()),
                 QStringList{QStringLiteral(u"!当たり番号を入力してください")});
        Click(d, "Button2");
    });
    PutClass(1, "1\x93\x99", {{"*", "123456"}});
    PutClass(2, "P", {{"12", "*"}});
    SetPrizeCount(2);
    const QColor windowColour = QApplication::palette().color(QPalette::Base);
    const auto colour = [](QDialog* d) {
        return d->findChild<QLineEdit*>(QStringLiteral("Memo3"))->palette().color(QPalette::Base);
    };
    runDialog("E1", [&](QDialog* d) {
        QCOMPARE(Text(d, "Memo1"), QStringLiteral("*"));
        QTRY_COMPARE(FocusName(), QStringLiteral("Memo2"));
        Type(d, "Memo2", QStringLiteral("123456"));
        QCOMPARE(Text(d, "Memo3"), QStringLiteral(u"* 123456 当たり！ 1等 "));
        QCOMPARE(colour(d), QColor(255, 0, 0));
        QCOMPARE(Text(d, "Memo2"), QString());
        // The group is matched literally: "*" is no group 12.
        Type(d, "Memo2", QStringLiteral("99"));
        PressEnter(d, "Memo2");
        QCOMPARE(Text(d, "Memo3"), QStringLiteral(u"* 99 はずれ！"));
        QCOMPARE(colour(d), windowColour);
        Type(d, "Memo1", QStringLiteral("12"));
        Type(d, "Memo2", QStringLiteral("000001"));
        QCOMPARE(Text(d, "Memo3"), QStringLiteral(u"12 000001 当たり！ P "));
        // Unchecked: no auto-run, Enter moves to 実行, and the box takes 16 bytes.
        PressEnter(d, "CheckBox1");
        QVERIFY(!d->findChild<QCheckBox*>(QStringLiteral("CheckBox1"))->isChecked());
        Type(d, "Memo2", QStringLiteral("12345678901234567"));
        QCOMPARE(Text(d, "Memo2"), QStringLiteral("1234567890123456"));
        PressEnter(d, "Memo2");
        QCOMPARE(FocusName(), QStringLiteral("Button1"));
        Click(d, "Button2");
    });
    runDialog("E1", [&](QDialog* d) {
        QCOMPARE(Text(d, "Memo1"), QStringLiteral("*"));
        QCOMPARE(Text(d, "Memo3"), QString());
        QCOMPARE(colour(d), QColor(255, 0, 0));
        QVERIFY(!d->findChild<QCheckBox*>(QStringLiteral("CheckBox1"))->isChecked());
        Click(d, "Button2");
    });
}

void DialogsTest::tallyListsCountsAndTickets()
{
    QCOMPARE(runDialog("O1", [](QDialog*) {}), -1);
    QCOMPARE(Describe(MessageBox::TakeShown()),
             QStringList{QStringLiteral(u"!検索データを入力してください")});
    putTickets();
    runDialog("O1", [](QDialog* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral(u"指定番号本数チェック"));
        const QStringList rows = Rows(d, "ListView1");
        QCOMPARE(rows.size(), 10);
        QCOMPARE(rows[3], QStringLiteral(u"3|    1本"));
        QCOMPARE(rows[0], QStringLiteral(u"0|    0本"));
        QVERIFY(Rows(d, "ListView2").isEmpty());
        auto* list = d->findChild<QTreeView*>(QStringLiteral("ListView1"));
        list->setCurrentIndex(list->model()->index(3, 0));
        QCOMPARE(Rows(d, "ListView2"), QStringList{QStringLiteral("000013|13|B")});
        // Clearing the selection keeps the last row's tickets.
        list->clearSelection();
        QCOMPARE(Rows(d, "ListView2").size(), 1);
        // Enter in a list presses no default button.
        PressEnter(d, "ListView1");
        QVERIFY(d->isVisible());
        Click(d, "Button1");
    });
    runDialog("T1", [](QDialog* d) {
        const QStringList rows = Rows(d, "ListView1");
        QCOMPARE(rows.size(), 100);
        QCOMPARE(rows[56], QStringLiteral(u"56|    1本"));
        QCOMPARE(rows[13], QStringLiteral(u"13|    1本"));
        QCOMPARE(rows[7], QStringLiteral(u"07|    0本"));
        Click(d, "Button1");
    });
}

QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
