// The results taken out of the window: the result list as shown written to a comma-separated
// file in either encoding, and the winners printed through the print preview; and when the loaded
// classes have prizes, what a search won in the status bar and in the exported list.

#include "main_window_fixture.h"

#include "export/result_xlsx.h"
#include "report/result_csv.h"
#include "store/entry_tables.h"
#include "ui/main_window.h"
#include "ui/toolkit/cp932_text.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#ifndef _WIN32
#include "file_size_limit.h"
#endif

using namespace kasuberu;
using namespace kasuberu::test;

// Takes search results out of the window by its export and print actions and checks the files, the
// printed text and the line on what was won. Each test starts from the same three tickets and
// three classes, put straight into the shared tables by init(). A test that needs prizes then
// loads a draw with a prizes file, sets the filter box, searches, and triggers the action. File
// names and filters are given to the file dialog beforehand, and messages are taken from a record,
// so no test waits for a user.
Q_DECLARE_METATYPE(kasuberu::ResultView)

namespace {

// 山田 wins classes 1 and 3, 佐藤 class 2, 鈴木 nothing.
void PutTables()
{
    // The tickets are chosen against the classes below. 345678 in group 12 fits 1等 by its number
    // and 3等 by its group; 111111 in group 13 fits 2等, a group starting with 1 and a number ending
    // in 1; 222222 in group 14 has a fitting group for 2等 but ends in 2.
    PutTicket(1, {"山田", "12", "345678"});
    PutTicket(2, {"佐藤", "13", "111111"});
    PutTicket(3, {"鈴木", "14", "222222"});
    SetSearchCount(3);
    PutClass(1, "1等", {{"*", "345678"}});
    PutClass(2, "2等", {{"1*", "*1"}});
    PutClass(3, "3等", {{"12", "*"}});
    SetPrizeCount(3);
}

const QString kYamada = QStringLiteral(u"山田");
const QString kSato = QStringLiteral(u"佐藤");
const QString kSuzuki = QStringLiteral(u"鈴木");

// In the order of the classes, not by name: the first prize belongs to 1等. Each has either an
// amount in yen or a text, with the other left empty. It must say the same as kPrizesFile, since
// one is compared with what the other leads to.
const ClassPrizes kPrizes = {Prize{700'000'000, {}}, Prize{std::nullopt, "ふるさと小包"},
                             Prize{300, {}}};
// kPrizes as the file kept beside a draw holds them.
const QString kPrizesFile = QStringLiteral(u"1等\t700000000\n2等\tふるさと小包\n3等\t300\n");

} // namespace

class ResultsOutputTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void exportWritesTheListAsShown_data();
    void exportWritesTheListAsShown();
    void exportWritesOneClassExactly();
    void exportSaysWhenTheFileCannotBeWritten();
    void exportOffersAWorkbookWithItsOwnSuffix();
    void exportKeepsTheOldWorkbookWhenOneIsWrittenShort();
    void printWithoutWinnersGivesAMessage();
    void printPreviewPaintsTheWinnersShown_data();
    void printPreviewPaintsTheWinnersShown();
    void printPreviewSaysWhatEachWon_data();
    void printPreviewSaysWhatEachWon();
    void aSearchSaysWhatWasWon_data();
    void aSearchSaysWhatWasWon();
    void theLineGoesWithTheMarks();
    void exportWritesEachPrizeAndTheTotals();

private:
    // Runs the search with the filter box at index, which decides what the list shows.
    void searchShowing(int filterIndex);
    // For ASCII names, as QLatin1String takes each byte for one character. A test with other
    // letters in its file name calls filePath() itself.
    QString path(const char* name) const { return m_dir.filePath(QLatin1String(name)); }
    // Looked up at each call, because init() makes a new window for each test and a kept pointer
    // would outlive its label.
    QLabel* prizeTotal() const
    {
        return m_window->findChild<QLabel*>(QStringLiteral("prizeTotalLabel"));
    }

    // Loads, as the winning numbers the tables hold, a shipped draw whose classes have the
    // prizes of a prizes file holding text (none when text is empty).
    void loadDrawWithPrizes(const QString& text);

    // One folder for the whole run, while the window is new for each test. Names such as
    // winners.pdf and winners.xlsx are used by more than one test.
    QTemporaryDir m_dir;
    std::unique_ptr<MainWindow> m_window;
};

void ResultsOutputTest::init()
{
    QVERIFY(m_dir.isValid());
    // The tables are filled without the window being told, so fillWinningList() comes after
    // PutTables() to bring the list into step with them.
    m_window = StartWindow();
    PutTables();
    m_window->fillWinningList(0);
}

void ResultsOutputTest::cleanup()
{
    m_window.reset();
}

// Builds a small folder of draws and points the window at it. The classes themselves stay those of
// PutTables(); the draw adds what each of them pays.
void ResultsOutputTest::loadDrawWithPrizes(const QString& text)
{
    const QDir draws(m_dir.filePath(QStringLiteral("draws")));
    QVERIFY(draws.mkpath(QStringLiteral(".")));
    // Opening with WriteOnly empties a file that is already there, so a later call replaces the
    // text of an earlier one. A failed check inside leaves this lambda, not the function around
    // it.
    const auto write = [&](const char* name, const QByteArray& bytes) {
        QFile file(draws.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    };
    write("draws.tsv",
          QStringLiteral(u"prizes-2027.ban\t年末ジャンボ宝くじ\t2027\t賞品のある回\t\t\t\t\n")
              .toUtf8());
    // Empty on purpose: the winning numbers are in the tables already, and the file is there to be
    // named as their source.
    write("prizes-2027.ban", QByteArray());
    if (!text.isEmpty()) {
        // The prizes file goes with its draw by name: prizes-2027.ban has prizes-2027.prizes.tsv
        // beside it.
        write("prizes-2027.prizes.tsv", text.toUtf8());
    }
    m_window->setDrawsFolder(draws.path().toStdString());
    m_window->setWinningSource(draws.filePath(QStringLiteral("prizes-2027.ban")).toStdString());
}

void ResultsOutputTest::searchShowing(int filterIndex)
{
    // Set before the search, as it decides what is listed: 0 every ticket, 1 the winners, 2 the
    // class 1等, 3 the class 2等, and so on.
    m_window->findChild<QComboBox*>(QStringLiteral("filterBox"))->setCurrentIndex(filterIndex);
    Trigger(*m_window, "findWinnersAction");
    // Drops what the search itself said, so that a test's later check of the messages sees those
    // of its own action alone.
    MessageBox::TakeShown();
}

void ResultsOutputTest::exportWritesTheListAsShown_data()
{
    QTest::addColumn<int>("filterIndex");
    QTest::addColumn<int>("chosenFilter");
    QTest::addColumn<ResultView>("view");
    QTest::addColumn<QStringList>("names");

    const QStringList all{kYamada, kSato, kSuzuki};
    const QStringList winners{kYamada, kSato};
    // The number of the filter in the save dialog, counted from 1: first UTF-8, second Shift-JIS.
    // With three views for each, the table has six rows.
    for (int chosen : {1, 2}) {
        const QByteArray encoding = chosen == 1 ? "UTF-8" : "Shift-JIS";
        QTest::addRow("all, %s", encoding.constData())
            << 0 << chosen << ResultView::AllTickets(true) << all;
        QTest::addRow("winners, %s", encoding.constData())
            << 1 << chosen << ResultView::Winners() << winners;
        // The filter box has two items before the classes, and OneClass() counts from 0, so item 3
        // is class index 3 - 2 = 1, which is 2等, won by 佐藤.
        QTest::addRow("class 2, %s", encoding.constData())
            << 3 << chosen << ResultView::OneClass(1) << QStringList{kSato};
    }
}

void ResultsOutputTest::exportWritesTheListAsShown()
{
    QFETCH(int, filterIndex);
    QFETCH(int, chosenFilter);
    QFETCH(ResultView, view);
    QFETCH(QStringList, names);
    searchShowing(filterIndex);
    // A name outside every ANSI code page: on Windows it is written only through the wide path.
    const QString results = m_dir.filePath(QStringLiteral(u"results-𠮷한.csv"));
    // The name and the filter have to be set before the action, which takes them in place of a
    // user's choice.
    FileDialog::SetNextFileName(results);
    FileDialog::SetNextFilterIndex(chosenFilter);
    Trigger(*m_window, "exportAction");
    const QList<FileDialogRequest> dialogs = FileDialog::TakeShown();
    QCOMPARE(dialogs.size(), 1);
    QCOMPARE(dialogs[0].kind, FileDialogKind::Save);
    // The workbook filter is offered when the program is built with its library; the two encodings
    // of comma-separated text are there in either case.
    QCOMPARE(FileDialog::NameFilters(dialogs[0].filter).size(), ResultXlsxAvailable() ? 3 : 2);
    QCOMPARE(Describe(MessageBox::TakeShown()), QStringList());

    QFile file(results);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const bool utf8 = chosenFilter == 1;
    const ResultCsvEncoding encoding =
        utf8 ? ResultCsvEncoding::Utf8WithBom : ResultCsvEncoding::Cp932;
    // Compared byte for byte with what ResultCsv() makes of the same view. This catches a wrong
    // view or encoding, and also line ends changed on the way to the file.
    QCOMPARE(bytes, QByteArray::fromStdString(ResultCsv(view, encoding)));
    QCOMPARE(bytes.startsWith("\xef\xbb\xbf"), utf8);
    // The UTF-8 file starts with a mark of three bytes, which is cut off before decoding; the
    // Shift-JIS file has none.
    const QString text = utf8 ? QString::fromUtf8(bytes.mid(3)) : FromCp932(bytes.toStdString());
    // The last line ends with \r\n too, which would give an empty part at the end, so empty parts
    // are dropped. What is left is the heading and a line for each name: four lines for all
    // tickets.
    const QStringList lines = text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), names.size() + 1);
    for (qsizetype i = 0; i < names.size(); ++i) {
        QVERIFY2(lines[i + 1].contains(names[i]), qPrintable(lines[i + 1]));
    }
}

void ResultsOutputTest::exportWritesOneClassExactly()
{
    searchShowing(2);
    // No filter is chosen here, and the expected bytes start with the UTF-8 mark: that is the
    // encoding of an export whose filter is left alone.
    FileDialog::SetNextFileName(path("class1.csv"));
    Trigger(*m_window, "exportAction");
    QFile file(path("class1.csv"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Written out in full so that the quoting is checked too. Group and number are formulas,
    // ="12", that a spreadsheet keeps as text; as a plain number a leading zero would be lost.
    // Within a quoted field each quote is doubled, which gives "=""12""".
    QCOMPARE(file.readAll(), QByteArray("\xef\xbb\xbf") +
                                 QStringLiteral(u"Ｎｏ．,名前,組,番号,当たり種別\r\n1,山田,\"="
                                                u"\"\"12\"\"\",\"=\"\"345678\"\"\",1等\r\n")
                                     .toUtf8());
}

void ResultsOutputTest::exportSaysWhenTheFileCannotBeWritten()
{
    searchShowing(0);
    // The folder is never made, so opening the file fails on any system without touching access
    // rights.
    FileDialog::SetNextFileName(path("no-such-folder/results.csv"));
    Trigger(*m_window, "exportAction");
    QCOMPARE(Describe(MessageBox::TakeShown()),
             QStringList{QStringLiteral(u"!書き込みができません: ") +
                         QDir::toNativeSeparators(path("no-such-folder/results.csv"))});
}

// The third filter writes the list as a workbook; the dialog's default suffix follows the
// filter the user picks, so that a name typed without one gets .xlsx there.
void ResultsOutputTest::exportOffersAWorkbookWithItsOwnSuffix()
{
    if (!ResultXlsxAvailable()) {
        QSKIP("built without libxlsxwriter");
    }
    searchShowing(1);
    FileDialog::SetNextFileName(path("winners.xlsx"));
    FileDialog::SetNextFilterIndex(3);
    Trigger(*m_window, "exportAction");
    const QList<FileDialogRequest> dialogs = FileDialog::TakeShown();
    QCOMPARE(dialogs.size(), 1);
    QCOMPARE(Describe(MessageBox::TakeShown()), QStringList());
    QFile file(path("winners.xlsx"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A workbook is a ZIP archive, and these four bytes open one. The check tells it from
    // comma-separated text saved under the name .xlsx.
    QCOMPARE(file.read(4), QByteArray("PK\x03\x04"));

    // A real dialog made from the request the export left behind, but not shown. It lets the
    // suffix be tested without a user.
    const std::unique_ptr<QFileDialog> dialog = FileDialog::Create(m_window.get(), dialogs[0]);
    QCOMPARE(dialog->defaultSuffix(), QStringLiteral("csv"));
    const QStringList filters = dialog->nameFilters();
    // The signal is sent by hand in place of a click. The list counts from 0, so filters[2] is the
    // filter chosen as 3 above; going on to filters[1] shows that the suffix also changes back.
    emit dialog->filterSelected(filters[2]);
    QCOMPARE(dialog->defaultSuffix(), QStringLiteral("xlsx"));
    emit dialog->filterSelected(filters[1]);
    QCOMPARE(dialog->defaultSuffix(), QStringLiteral("csv"));
}

// A workbook that the library writes cut short (a limit on file sizes cuts its temporary parts)
// is not put in the old one's place, and the window says so.
void ResultsOutputTest::exportKeepsTheOldWorkbookWhenOneIsWrittenShort()
{
#ifdef _WIN32
    QSKIP("needs a limit on the size of files, as POSIX systems have");
#else
    if (!ResultXlsxAvailable()) {
        QSKIP("built without libxlsxwriter");
    }
    // The table is filled to its capacity to make the workbook large enough to meet the limit set
    // below.
    for (int n = 1; n <= kSearchCapacity; ++n) {
        PutTicket(n, {"name", "01", "123456"});
    }
    SetSearchCount(kSearchCapacity);
    // Needs the view of every ticket: 123456 in group 01 fits none of the three classes, so a list
    // of winners would be empty and its workbook small.
    searchShowing(0);
    // Three known bytes under the name the export will use. Reading them back at the end shows
    // that the old file was not replaced.
    QFile old(path("winners.xlsx"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    FileDialog::SetNextFileName(path("winners.xlsx"));
    FileDialog::SetNextFilterIndex(3);
    {
        // 102,400 bytes for a file, in a block of its own so that the limit covers the export and
        // nothing after it.
        const FileSizeLimit limit(100 * 1024);
        Trigger(*m_window, "exportAction");
    }
    QCOMPARE(Describe(MessageBox::TakeShown()),
             QStringList{QStringLiteral(u"!書き込みができません: ") +
                         QDir::toNativeSeparators(path("winners.xlsx"))});
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old"));
#endif
}

void ResultsOutputTest::printWithoutWinnersGivesAMessage()
{
    // Tickets and winning numbers, but no search yet.
    QVERIFY(OpensNoModal([this] { Trigger(*m_window, "printAction"); }));
    QCOMPARE(Describe(MessageBox::TakeShown()),
             QStringList{QStringLiteral(
                 u"!印刷する当たりがありません。当たり番号検索の後に印刷してください")});
}

void ResultsOutputTest::printPreviewPaintsTheWinnersShown_data()
{
    QTest::addColumn<int>("filterIndex");
    QTest::addColumn<QStringList>("printed");
    QTest::addColumn<QStringList>("left");

    // Nothing is filtered out of the list here, yet 鈴木 must not be printed: the printout holds
    // winners even when the list shows every ticket.
    QTest::newRow("every winner") << 0 << QStringList{kYamada, kSato} << QStringList{kSuzuki};
    QTest::newRow("class 1") << 2 << QStringList{kYamada} << QStringList{kSato, kSuzuki};
}

void ResultsOutputTest::printPreviewPaintsTheWinnersShown()
{
    QFETCH(int, filterIndex);
    QFETCH(QStringList, printed);
    QFETCH(QStringList, left);
    searchShowing(filterIndex);
    KASUBERU_SKIP_UNLESS_PDF_TEXT_READABLE();
    QString text;
    PrintToPdf(*m_window, path("winners.pdf"), text);
    // A check that fails inside PrintToPdf() returns from that function alone. Without this test
    // the lines below would go on with an empty or partial text and add misleading failures.
    if (QTest::currentTestFailed()) {
        return;
    }
    QCOMPARE(Describe(MessageBox::TakeShown()), QStringList());
    for (const QString& name : printed) {
        QVERIFY2(text.contains(name), qPrintable(name));
    }
    for (const QString& name : left) {
        QVERIFY2(!text.contains(name), qPrintable(name));
    }
}

void ResultsOutputTest::printPreviewSaysWhatEachWon_data()
{
    QTest::addColumn<QString>("prizes");
    // Without spaces, which pdftotext may change; it may also read a total's label apart from
    // its amount.
    QTest::addColumn<QStringList>("printed");

    // 山田 wins 1等 and 3等, 佐藤 2等.
    QTest::newRow("in yen")
        << QStringLiteral(u"1等\t700000000\n2等\t100000\n3等\t300\n")
        << QStringList{QStringLiteral(u"1等（1本）700,000,000円"),
                       QStringLiteral(u"受け取り場所みずほ銀行本支店（本人確認書類が必要）"),
                       QStringLiteral(u"3等（1本）300円"),
                       QStringLiteral(u"受け取り場所宝くじ売り場"),
                       QStringLiteral(u"名前ごとの合計"),
                       QStringLiteral(u"700,000,300円"),
                       QStringLiteral(u"700,100,300円（2本）")};
    // With a prize for 2等 alone, the classes 山田 won have nothing to pay, and the total is a number
    // of things instead of yen.
    QTest::newRow("in kind") << QStringLiteral(u"2等\tふるさと小包\n")
                             << QStringList{QStringLiteral(u"郵便局へ持っていくもの"),
                                            QStringLiteral(u"2等（1本）ふるさと小包"),
                                            QStringLiteral(u"名前ごとの合計"),
                                            QStringLiteral(u"ふるさと小包1本")};
}

void ResultsOutputTest::printPreviewSaysWhatEachWon()
{
    QFETCH(QString, prizes);
    QFETCH(QStringList, printed);
    // The draw is loaded before the search, so that the prizes are known when the marks are made.
    loadDrawWithPrizes(prizes);
    searchShowing(0);
    KASUBERU_SKIP_UNLESS_PDF_TEXT_READABLE();
    QString text;
    PrintToPdf(*m_window, path("winners.pdf"), text);
    if (QTest::currentTestFailed()) {
        return;
    }
    // Both the plain space and the full-width one go, since the expected parts are written without
    // either.
    text.remove(QLatin1Char(' ')).remove(QChar(0x3000));
    for (const QString& part : printed) {
        QVERIFY2(text.contains(part), qPrintable(part + QLatin1Char('\n') + text));
    }
}

void ResultsOutputTest::aSearchSaysWhatWasWon_data()
{
    QTest::addColumn<QString>("prizes");
    QTest::addColumn<int>("filterIndex");
    QTest::addColumn<QString>("line");

    // One ticket pays both its classes and counts once; every winner counts, whatever is listed.
    const QString both =
        QStringLiteral(u"当せん金の合計　700,000,300円（1本）　賞品　ふるさと小包 1本");
    QTest::addRow("every ticket") << kPrizesFile << 0 << both;
    // The list shows 1等 alone, yet the line is the same as for every ticket, with the prize of 佐藤
    // in it.
    QTest::addRow("one class") << kPrizesFile << 2 << both;
    QTest::addRow("in kind alone")
        << QStringLiteral(u"2等\tふるさと小包\n") << 0 << QStringLiteral(u"賞品　ふるさと小包 1本");
    // The class that pays is 2等 and the class listed is 1等, so the 3,000 yen can come from nowhere
    // but a winner outside the list.
    QTest::addRow("a class not listed")
        << QStringLiteral(u"2等\t3000\n") << 2 << QStringLiteral(u"当せん金の合計　3,000円（1本）");
    // Prizes are matched to classes by name. None of the three classes is called 4等, so there is
    // nothing to say and the label stays hidden.
    QTest::addRow("a class of another name") << QStringLiteral(u"4等\t3000\n") << 0 << QString();
    QTest::addRow("no prizes") << QString() << 0 << QString();
}

void ResultsOutputTest::aSearchSaysWhatWasWon()
{
    QFETCH(QString, prizes);
    QFETCH(int, filterIndex);
    QFETCH(QString, line);
    loadDrawWithPrizes(prizes);
    // Done here rather than through searchShowing(), which would throw away the message this test
    // compares.
    m_window->findChild<QComboBox*>(QStringLiteral("filterBox"))->setCurrentIndex(filterIndex);
    Trigger(*m_window, "findWinnersAction");
    // What the search said before stays as it was.
    const QStringList shown = Describe(MessageBox::TakeShown());
    // The search reports its count when the list shows every ticket and says nothing when one
    // class is chosen. Its 2本 counts winning tickets, not the three classes won.
    QCOMPARE(shown, filterIndex == 0
                        ? QStringList{QStringLiteral(u"検索実行結果|2本、当たっています！(^o^)丿")}
                        : QStringList());
    QCOMPARE(prizeTotal()->text(), line);
    // isVisibleTo() asks whether the label would be seen if the window were, so the answer does
    // not hang on the window itself being on the screen.
    QCOMPARE(prizeTotal()->isVisibleTo(m_window.get()), !line.isEmpty());
}

void ResultsOutputTest::theLineGoesWithTheMarks()
{
    loadDrawWithPrizes(kPrizesFile);
    // The prizes are loaded but nothing has been searched, so there is nothing won to speak of
    // yet.
    QVERIFY(!prizeTotal()->isVisibleTo(m_window.get()));
    searchShowing(1);
    QVERIFY(prizeTotal()->isVisibleTo(m_window.get()));
    // The winning numbers changed since: the marks, and what they won, are outdated.
    PutClass(3, "3等", {{"13", "*"}});
    m_window->fillResultList(ResultView::Winners());
    QVERIFY(!prizeTotal()->isVisibleTo(m_window.get()));
    searchShowing(1);
    // The sum is the same as before, 700,000,000 + 300, but the 300 yen now belong to 佐藤, so two
    // tickets share it and the count goes from 1本 to 2本.
    QCOMPARE(prizeTotal()->text(),
             QStringLiteral(u"当せん金の合計　700,000,300円（2本）　賞品　ふるさと小包 1本"));
    // A list without marks (after a load, a clear or an edit) says nothing won.
    m_window->fillResultList(ResultView::AllTickets(false));
    QVERIFY(!prizeTotal()->isVisibleTo(m_window.get()));
}

void ResultsOutputTest::exportWritesEachPrizeAndTheTotals()
{
    loadDrawWithPrizes(kPrizesFile);
    searchShowing(1);
    const QString results = m_dir.filePath(QStringLiteral("winners.csv"));
    FileDialog::SetNextFileName(results);
    FileDialog::SetNextFilterIndex(2);
    Trigger(*m_window, "exportAction");
    QCOMPARE(FileDialog::TakeShown().size(), 1);
    QCOMPARE(Describe(MessageBox::TakeShown()), QStringList());
    QFile file(results);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The expected text is made with kPrizes, while the window had its prizes from the file. The
    // two agree if the file was read properly and each prize went to its own class.
    QCOMPARE(bytes, QByteArray::fromStdString(
                        ResultCsv(ResultView::Winners(), ResultCsvEncoding::Cp932, kPrizes)));
    // 総合計 in code page 932, on the last line
    QVERIFY(bytes.contains(",,,,\x91\x8d\x8d\x87\x8c\x76,"));
}

// The program's entry point: it makes the QApplication that the window and its dialogs need before
// the first slot runs.
QTEST_MAIN(ResultsOutputTest)
#include "results_output_test.moc"
