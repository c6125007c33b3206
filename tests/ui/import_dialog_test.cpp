// The import command through the real window: the file read and checked, the import dialog's
// preview and guessed columns, append and replace, the rows refused or changed, cancel, the
// free-slot question and the files that are refused whole.

#include "main_window_fixture.h"

#include "import/csv_reader.h"
#include "store/entry_tables.h"
#include "store/records.h"
#include "ui/main_window.h"
#include "ui/toolkit/cp932_text.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <memory>

using namespace kasuberu;
using namespace kasuberu::test;

namespace {

// UTF-8 with a header row: one row changed (a comma in the name), two refused.
const QByteArray kAddressBook =
    QByteArray("\xef\xbb\xbf") + QStringLiteral(u"氏名,組,番号\r\n"
                                                u"山田 太郎,12,345678\r\n"
                                                u"\"佐藤,花子\",13,111111\r\n"
                                                u"鈴木,,222222\r\n"
                                                u"田中,123456789,1\r\n")
                                     .toUtf8();
// Code page 932 without a header: 山田,01,123456 and 佐藤,02,654321.
const QByteArray kCp932Rows("\x8e\x52\x93\x63,01,123456\r\n\x8d\xb2\x93\xa1,02,654321\r\n");
// Family and given names in two columns, the group and number before them.
const QByteArray kTwoNameColumns = QStringLiteral(u"組,番号,姓,名\n12,345678,山田,太郎\n").toUtf8();

// Texts in row order, so comparisons also check the order of the notes.
QStringList Items(const QListWidget* list)
{
    QStringList items;
    for (int row = 0; row < list->count(); ++row) {
        items.append(list->item(row)->text());
    }
    return items;
}

// Each row becomes its vertical header, then its cells, joined by bars. A cell without an item
// counts as empty, so a row with no group reads 4|鈴木||222222.
QStringList PreviewRows(const QTableWidget* table)
{
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells{table->verticalHeaderItem(row)->text()};
        for (int column = 0; column < table->columnCount(); ++column) {
            const QTableWidgetItem* item = table->item(row, column);
            cells.append(item != nullptr ? item->text() : QString());
        }
        rows.append(cells.join(QLatin1Char('|')));
    }
    return rows;
}

// The four column boxes' texts: name, given name, group, number.
QStringList ColumnBoxes(const QDialog* dialog)
{
    QStringList texts;
    // The order here is the order the expected lists must use; it is not the order of the columns
    // in the file.
    for (const char* name :
         {"nameColumnBox", "givenNameColumnBox", "groupColumnBox", "numberColumnBox"}) {
        texts.append(dialog->findChild<QComboBox*>(QLatin1String(name))->currentText());
    }
    return texts;
}

// Gives null when no child has both this name and this type. Callers use the result unchecked, so
// a renamed widget crashes the test instead of failing a comparison.
template <typename T> T* Child(const QDialog* dialog, const char* name)
{
    return dialog->findChild<T*>(QLatin1String(name));
}

} // namespace

class ImportDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showsTheFileAndTheGuessedColumns_data();
    void showsTheFileAndTheGuessedColumns();
    void tabLeavesThePreviewAndArrowsMoveInIt();
    void refusalNamesTheCharacterShiftJisCannotHold();
    void takesGroupsNumbersAndRangesAsWritten();
    void cancelLeavesTheTicketsAsTheyWere_data();
    void cancelLeavesTheTicketsAsTheyWere();
    void appendsOrReplacesAndListsTheRowsNotTakenAsIs_data();
    void appendsOrReplacesAndListsTheRowsNotTakenAsIs();
    void asksBeforeTakingOnlyTheRowsThatFit_data();
    void asksBeforeTakingOnlyTheRowsThatFit();
    void refusesABadFileWhole_data();
    void refusesABadFileWhole();
    void readsTheFileInTheEncodingChosen();

private:
    // Writes bytes to a file in the test's folder and queues it for the open dialog.
    void queueCsv(const QByteArray& bytes);
    QStringList resultRows() const;
    // Runs the import command and hands its dialog to steps; returns the dialog's result code.
    int importThrough(const std::function<void(QDialog*)>& steps);

    // Lives as long as the test object, so the queued file has the same path in every test and is
    // overwritten each time.
    QTemporaryDir m_dir;
    std::unique_ptr<MainWindow> m_window;
};

void ImportDialogTest::init()
{
    QVERIFY(m_dir.isValid());
    m_window = StartWindow();
}

void ImportDialogTest::cleanup()
{
    // Destroys the window between tests, so each one starts from the window that init() creates.
    m_window.reset();
}

void ImportDialogTest::queueCsv(const QByteArray& bytes)
{
    // A name outside every ANSI code page: on Windows it opens only through the wide path.
    const QString path = m_dir.filePath(QStringLiteral(u"tickets-𠮷한.csv"));
    QFile file(path);
    // A failure here leaves only this helper: no file name is queued, and the calling test goes
    // on.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    // The bytes may still be buffered at this point. They reach the disk when file is destroyed on
    // return, which is before the caller triggers the import.
    FileDialog::SetNextFileName(path);
}

QStringList ImportDialogTest::resultRows() const
{
    return Rows(m_window->findChild<QTreeView*>(QStringLiteral("resultList")));
}

int ImportDialogTest::importThrough(const std::function<void(QDialog*)>& steps)
{
    // A failed check inside steps returns from that lambda only, so the code after importThrough()
    // still runs.
    return RunModal([this] { Trigger(*m_window, "importAction"); }, steps);
}

void ImportDialogTest::showsTheFileAndTheGuessedColumns_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<bool>("header");
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QStringList>("preview");

    QTest::newRow("UTF-8 with BOM and a header")
        << kAddressBook << QStringLiteral(u"UTF-8 (BOM付き)") << true
        << QStringList{QStringLiteral(u"1: 氏名"), QStringLiteral(u"（なし）"),
                       QStringLiteral(u"2: 組"), QStringLiteral(u"3: 番号")}
        << QStringList{QStringLiteral(u"2|山田 太郎|12|345678"),
                       QStringLiteral(u"3|佐藤,花子|13|111111"), QStringLiteral(u"4|鈴木||222222"),
                       QStringLiteral(u"5|田中|123456789|1")};
    QTest::newRow("code page 932 without a header")
        << kCp932Rows << QStringLiteral(u"Shift-JIS") << false
        << QStringList{QStringLiteral("1"), QStringLiteral(u"（なし）"), QStringLiteral("2"),
                       QStringLiteral("3")}
        << QStringList{QStringLiteral(u"1|山田|01|123456"), QStringLiteral(u"2|佐藤|02|654321")};
    // Here the guess has to follow the headings, not the position: 姓 is the third column yet goes
    // to the name box. The preview keeps the file's own column order.
    QTest::newRow("family and given names")
        << kTwoNameColumns << QStringLiteral(u"UTF-8") << true
        << QStringList{QStringLiteral(u"3: 姓"), QStringLiteral(u"4: 名"), QStringLiteral(u"1: 組"),
                       QStringLiteral(u"2: 番号")}
        << QStringList{QStringLiteral(u"2|12|345678|山田|太郎")};
}

void ImportDialogTest::showsTheFileAndTheGuessedColumns()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, encoding);
    QFETCH(bool, header);
    QFETCH(QStringList, columns);
    QFETCH(QStringList, preview);
    queueCsv(file);
    // Nothing is touched before the checks, so they see the dialog's initial guesses.
    importThrough([&](QDialog* dialog) {
        QCOMPARE(Child<QComboBox>(dialog, "encodingBox")->currentText(), encoding);
        QCOMPARE(Child<QCheckBox>(dialog, "headerCheckBox")->isChecked(), header);
        QCOMPARE(ColumnBoxes(dialog), columns);
        QCOMPARE(PreviewRows(Child<QTableWidget>(dialog, "previewTable")), preview);
    });
    // Taken after the dialog has ended: exactly one file dialog was opened, and the readable file
    // caused no message box.
    const QList<FileDialogRequest> dialogs = FileDialog::TakeShown();
    QCOMPARE(dialogs.size(), 1);
    QCOMPARE(dialogs.front().title, QStringLiteral(u"インポート"));
    QCOMPARE(Describe(MessageBox::TakeShown()), QStringList());
}

void ImportDialogTest::tabLeavesThePreviewAndArrowsMoveInIt()
{
    queueCsv(kAddressBook);
    importThrough([&](QDialog* dialog) {
        auto* preview = Child<QTableWidget>(dialog, "previewTable");
        // Keyboard focus is given only within the active window, so without this the hasFocus()
        // checks would fail.
        QApplication::setActiveWindow(dialog);
        preview->setFocus();
        preview->setCurrentCell(0, 0);
        QVERIFY(preview->hasFocus());
        QTest::keyClick(preview, Qt::Key_Down);
        QCOMPARE(preview->currentRow(), 1);
        // A table widget by default uses Tab to step to the next cell, which would trap keyboard
        // users in the preview. Focus must leave and the current cell must stay at row 1, column
        // 0.
        QTest::keyClick(preview, Qt::Key_Tab);
        QVERIFY(!preview->hasFocus());
        QCOMPARE(preview->currentRow(), 1);
        QCOMPARE(preview->currentColumn(), 0);
        // Sent to whichever widget Tab reached, so the test doesn't depend on what comes next in
        // the tab order.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QVERIFY(preview->hasFocus());
    });
}

void ImportDialogTest::refusalNamesTheCharacterShiftJisCannotHold()
{
    // 𠮷 (U+20BB7) has no code page 932 form; 吉 has.
    queueCsv(QStringLiteral(u"吉野,12,345678\n\U00020BB7野,13,111111\n").toUtf8());
    importThrough([&](QDialog* dialog) {
        Child<QPushButton>(dialog, "importButton")->click();
        QCOMPARE(Child<QLabel>(dialog, "summaryLabel")->text(),
                 QStringLiteral(u"1件を取り込みました。1行は取り込みませんでした。"));
        QCOMPARE(Items(Child<QListWidget>(dialog, "notesList")),
                 QStringList{QStringLiteral(
                     u"2行目: Shift-JISで表せない文字があります：「\U00020BB7」(U+20BB7)")});
    });
    // One bad row doesn't stop the others: only the 吉野 row was stored.
    QCOMPARE(SearchCount(), 1);
}

void ImportDialogTest::takesGroupsNumbersAndRangesAsWritten()
{
    queueCsv(QStringLiteral(u"山田,22組,146504番\n"
                            u"佐藤,06,146500〜146502\n"
                            u"鈴木,1,98〜102\n")
                 .toUtf8());
    importThrough([&](QDialog* dialog) {
        Child<QPushButton>(dialog, "importButton")->click();
        QCOMPARE(Child<QLabel>(dialog, "summaryLabel")->text(),
                 QStringLiteral(u"4件を取り込みました。2行は変えて取り込みました。"
                                u"1行は取り込みませんでした。連番を展開した行：2行目。"));
        QCOMPARE(Items(Child<QListWidget>(dialog, "notesList")),
                 (QStringList{QStringLiteral(u"1行目: 組を半角の数字だけにしました"),
                              QStringLiteral(u"1行目: 番号を半角の数字だけにしました"),
                              QStringLiteral(u"2行目: 連番を展開しました"),
                              QStringLiteral(u"3行目: 連番の始めと終わりのけた数が違います")}));
        // The range takes consecutive places 2 to 4, and the leading zero of group 06 is kept.
        QCOMPARE(resultRows(), (QStringList{QStringLiteral(u"1|山田|22|146504|"),
                                            QStringLiteral(u"2|佐藤|06|146500|"),
                                            QStringLiteral(u"3|佐藤|06|146501|"),
                                            QStringLiteral(u"4|佐藤|06|146502|")}));
        Child<QPushButton>(dialog, "closeButton")->click();
    });
}

// Both ways of leaving the dialog must have the same effect.
void ImportDialogTest::cancelLeavesTheTicketsAsTheyWere_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("キャンセル") << false;
    QTest::newRow("Escape") << true;
}

void ImportDialogTest::cancelLeavesTheTicketsAsTheyWere()
{
    QFETCH(bool, escape);
    // One ticket is stored, counted and shown beforehand, so a change to either the table or the
    // list would be noticed.
    PutTicket(1, {"A", "12", "345678"});
    SetSearchCount(1);
    m_window->fillResultList(ResultView::AllTickets(false));
    queueCsv(kAddressBook);
    const int result = importThrough([escape](QDialog* dialog) {
        // Replace is the choice that would remove the existing ticket, so merely selecting it must
        // not touch the table.
        Child<QRadioButton>(dialog, "replaceButton")->setChecked(true);
        if (escape) {
            // From the preview, which takes the arrow keys but leaves Escape to the dialog.
            QTest::keyClick(Child<QTableWidget>(dialog, "previewTable"), Qt::Key_Escape);
            QVERIFY(!dialog->isVisible());
        } else {
            // Pressed before any import, the close button rejects the dialog, as Escape does.
            Child<QPushButton>(dialog, "closeButton")->click();
        }
    });
    QCOMPARE(SearchCount(), 1);
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(resultRows(), QStringList{QStringLiteral("1|A|12|345678|")});
}

void ImportDialogTest::appendsOrReplacesAndListsTheRowsNotTakenAsIs_data()
{
    QTest::addColumn<bool>("replace");
    QTest::addColumn<QStringList>("rows");

    // Place numbers are left out because they depend on the mode: the same ticket is number 2
    // after an append and number 1 after a replace.
    const QString yamada = QStringLiteral(u"|山田 太郎|12|345678|");
    const QString sato = QStringLiteral(u"|佐藤、花子|13|111111|");
    QTest::newRow("append") << false
                            << QStringList{QStringLiteral("1|A|99|000001|"),
                                           QStringLiteral("2") + yamada,
                                           QStringLiteral("3") + sato};
    QTest::newRow("replace") << true
                             << QStringList{QStringLiteral("1") + yamada,
                                            QStringLiteral("2") + sato};
}

void ImportDialogTest::appendsOrReplacesAndListsTheRowsNotTakenAsIs()
{
    QFETCH(bool, replace);
    QFETCH(QStringList, rows);
    // The existing ticket differs from all rows in the file, so the list shows plainly whether it
    // was kept.
    PutTicket(1, {"A", "99", "000001"});
    SetSearchCount(1);
    m_window->fillResultList(ResultView::AllTickets(false));
    queueCsv(kAddressBook);
    importThrough([&](QDialog* dialog) {
        Child<QRadioButton>(dialog, replace ? "replaceButton" : "appendButton")->setChecked(true);
        Child<QPushButton>(dialog, "importButton")->click();
        // The outcome stays in the dialog until it is closed.
        QVERIFY(dialog->isVisible());
        QCOMPARE(Child<QLabel>(dialog, "summaryLabel")->text(),
                 QStringLiteral(u"2件を取り込みました。1行は変えて取り込みました。"
                                u"2行は取り込みませんでした。"));
        QCOMPARE(Items(Child<QListWidget>(dialog, "notesList")),
                 (QStringList{QStringLiteral(u"3行目: 名前のカンマを「、」に置き換えました"),
                              QStringLiteral(u"4行目: 組がありません"),
                              QStringLiteral(u"5行目: 組が8バイトを超えています")}));
        // Disabled after a successful import, so a second click can't add the same rows again.
        QVERIFY(!Child<QPushButton>(dialog, "importButton")->isEnabled());
        // The window's list is refilled before the dialog closes.
        QCOMPARE(resultRows(), rows);
        Child<QPushButton>(dialog, "closeButton")->click();
    });
    // The append case ends with 1 + 2 = 3 tickets, the replace case with 2.
    QCOMPARE(SearchCount(), rows.size());
    // The imported tickets must be marked as unsaved changes.
    QCOMPARE(SearchDirty(), 1);
    QCOMPARE(Describe(MessageBox::TakeShown()), QStringList());
}

void ImportDialogTest::asksBeforeTakingOnlyTheRowsThatFit_data()
{
    QTest::addColumn<int>("free");
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("summary");

    // The expected texts begin with a mark for the kind of box: a question mark for the question,
    // an exclamation mark for the refusal.
    const QString question = QStringLiteral(u"?取り込む行が2件あり、空きの1件より多くなっています。"
                                            u"先頭の1件だけを取り込みますか？");
    QTest::newRow("declined") << 1 << MessageAnswer::No << question << QString();
    QTest::newRow("accepted") << 1 << MessageAnswer::Yes << question
                              << QStringLiteral(
                                     u"1件を取り込みました。空きがなく1行を取り込みませんでした。");
    // An answer is prepared here as well, but the single message expected is the refusal: with no
    // room at all there is nothing to ask.
    QTest::newRow("no slot free") << 0 << MessageAnswer::Yes
                                  << QStringLiteral(u"!空きがないため取り込めません") << QString();
}

void ImportDialogTest::asksBeforeTakingOnlyTheRowsThatFit()
{
    QFETCH(int, free);
    QFETCH(MessageAnswer, answer);
    QFETCH(QString, message);
    QFETCH(QString, summary);
    // Leaves exactly the wanted number of free places for a file of two rows.
    SetSearchCount(kSearchCapacity - free);
    queueCsv(kCp932Rows);
    MessageBox::SetNextAnswer(answer);
    importThrough([&](QDialog* dialog) {
        Child<QPushButton>(dialog, "importButton")->click();
        // Read while the dialog is still open, since the question comes from the import button and
        // not from closing the dialog.
        QCOMPARE(Describe(MessageBox::TakeShown()), QStringList{message});
        QCOMPARE(Child<QLabel>(dialog, "summaryLabel")->text(), summary);
        // Nothing taken, the dialog stays open to choose replace instead.
        QCOMPARE(Child<QPushButton>(dialog, "importButton")->isEnabled(), summary.isEmpty());
    });
    // An empty summary stands for an import that took nothing, so only the accepted case adds a
    // ticket, which fills the table.
    const int taken = summary.isEmpty() ? 0 : 1;
    QCOMPARE(SearchCount(), kSearchCapacity - free + taken);
}

void ImportDialogTest::refusesABadFileWhole_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");

    // The status texts are stored in code page 932 and need converting before they can be compared
    // with what the message box shows.
    const auto text = [](CsvStatus status) { return FromCp932(CsvStatusText(status)); };
    QTest::newRow("empty") << QByteArray() << text(CsvStatus::Empty);
    // The length is given because the data contains a zero byte, at which the constructor would
    // otherwise stop: 7 bytes in the first line and 8 in the second make 15.
    QTest::newRow("binary") << QByteArray("A,1,2\r\nB\0,1,2\r\n", 15)
                            << text(CsvStatus::Binary) + QStringLiteral(u"（2行目）");
    QTest::newRow("neither UTF-8 nor code page 932")
        << QByteArray("A,1,2\r\n\xff\xfe,1,2\r\n")
        << text(CsvStatus::NotText) + QStringLiteral(u"（2行目）");
    QTest::newRow("unbalanced quote")
        << QByteArray("A,1,2\r\n\"B,1,2\r\n")
        << text(CsvStatus::UnbalancedQuote) + QStringLiteral(u"（2行目）");
}

void ImportDialogTest::refusesABadFileWhole()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    PutTicket(1, {"A", "12", "345678"});
    SetSearchCount(1);
    queueCsv(file);
    // A file that can't be read is refused before the import dialog appears, so only the message
    // box is expected.
    QVERIFY(OpensNoModal([this] { Trigger(*m_window, "importAction"); }));
    QCOMPARE(Describe(MessageBox::TakeShown()), QStringList{QLatin1Char('!') + message});
    // The ticket stored beforehand is still the only one.
    QCOMPARE(SearchCount(), 1);
}

// Shift-JIS half-width katakana whose bytes are also UTF-8 Cyrillic: read as UTF-8 first, as
// Shift-JIS when the user says so; an encoding the file is not valid in is refused.
void ImportDialogTest::readsTheFileInTheEncodingChosen()
{
    queueCsv(QByteArray("\xd0\xb1\xd0\xb2,1,2\r\n"));
    importThrough([&](QDialog* dialog) {
        auto* encoding = Child<QComboBox>(dialog, "encodingBox");
        auto* preview = Child<QTableWidget>(dialog, "previewTable");
        QCOMPARE(encoding->currentText(), QStringLiteral("UTF-8"));
        QCOMPARE(PreviewRows(preview), QStringList{QStringLiteral(u"1|бв|1|2")});
        // Changing the encoding reads the file again: the same four bytes are two characters as
        // UTF-8 and four as Shift-JIS.
        QTest::keyClick(encoding, Qt::Key_Down);
        QCOMPARE(encoding->currentText(), QStringLiteral("Shift-JIS"));
        QCOMPARE(PreviewRows(preview), QStringList{QStringLiteral(u"1|ﾐｱﾐｲ|1|2")});
        // Replace makes the imported row the only one in the list checked below.
        Child<QRadioButton>(dialog, "replaceButton")->setChecked(true);
        Child<QPushButton>(dialog, "importButton")->click();
        Child<QPushButton>(dialog, "closeButton")->click();
    });
    QCOMPARE(resultRows(), QStringList{QStringLiteral(u"1|ﾐｱﾐｲ|1|2|")});
    SearchEntry entry;
    GetSearchEntry(0, 1, entry);
    // Names are stored in code page 932, so after a Shift-JIS import the stored bytes equal those
    // in the file.
    QCOMPARE(QByteArray(entry.name), QByteArray("\xd0\xb1\xd0\xb2"));

    // Code page 932 that is no UTF-8: choosing UTF-8 is refused, and Shift-JIS stays.
    queueCsv(kCp932Rows);
    importThrough([&](QDialog* dialog) {
        auto* encoding = Child<QComboBox>(dialog, "encodingBox");
        // Up moves from Shift-JIS to UTF-8, the reverse of the step taken above.
        QTest::keyClick(encoding, Qt::Key_Up);
        QCOMPARE(Describe(MessageBox::TakeShown()),
                 QStringList{QLatin1Char('!') + FromCp932(CsvStatusText(CsvStatus::NotText)) +
                             QStringLiteral(u"（1行目）")});
        // The box must go back to the encoding in use; otherwise it would disagree with the
        // preview, which still shows the rows as first read.
        QCOMPARE(encoding->currentText(), QStringLiteral("Shift-JIS"));
        QCOMPARE(PreviewRows(Child<QTableWidget>(dialog, "previewTable")).first(),
                 QStringLiteral(u"1|山田|01|123456"));
        Child<QPushButton>(dialog, "closeButton")->click();
    });
}

QTEST_MAIN(ImportDialogTest)
#include "import_dialog_test.moc"
