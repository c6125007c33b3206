// A loaded draw's claim period in the main window: the status bar, the reminder after a search
// and at start-up, and the printed list and workbook that name the draw and its period.

#include "main_window_draws_fixture.h"

#include "export/result_xlsx.h"
#include "store/entry_tables.h"
#include "ui/toolkit/status_text_label.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace kasuberu;
using namespace kasuberu::test;

class ClaimDeadlineTest : public DrawsSuite
{
    Q_OBJECT

private slots:
    void statusBarShowsTheClaimPeriod_data();
    void statusBarShowsTheClaimPeriod();
    void statusBarFollowsTheWinningNumbers_data();
    void statusBarFollowsTheWinningNumbers();
    void searchResultRemindsOfTheDeadline_data();
    void searchResultRemindsOfTheDeadline();
    void printedListNamesTheDrawAndItsClaimPeriod();
    void startUpRemindsOfTheNearestDeadline();
    void reminderLoadsTheDrawItNamesFirst();
    void statusBarReadsAtTheStartUpSize();
    void exportedWorkbookNamesTheDrawAndItsClaimPeriod();
    void outdatedMarksAreNeitherPrintedNorWritten_data();
    void outdatedMarksAreNeitherPrintedNorWritten();
};

void ClaimDeadlineTest::statusBarShowsTheClaimPeriod_data()
{
    QTest::addColumn<QString>("draw");
    QTest::addColumn<CalendarDate>("today");
    QTest::addColumn<QString>("status");
    const QString draw = QStringLiteral(u"2025年の回");
    QTest::newRow("inside the period")
        << draw << Day(2025, 6, 15)
        << QStringLiteral(u"2025年の回　引換期間 2025年1月21日～7月22日（あと 37 日）");
    QTest::newRow("the last day")
        << draw << Day(2025, 7, 22)
        << QStringLiteral(u"2025年の回　引換期間 2025年1月21日～7月22日（本日まで）");
    QTest::newRow("the day after")
        << draw << Day(2025, 7, 23) << QStringLiteral(u"2025年の回　引換期間は終了しました");
    QTest::newRow("no known period") << QStringLiteral(u"2021年の回") << Day(2025, 6, 15)
                                     << QStringLiteral(u"2021年の回　引換期間は不明");
}

void ClaimDeadlineTest::statusBarShowsTheClaimPeriod()
{
    QFETCH(QString, draw);
    QFETCH(CalendarDate, today);
    QFETCH(QString, status);
    SetToday(today);
    chooseDraw(draw);
    QCOMPARE(claimStatus(), status);
    m_window->show();
    QVERIFY(m_window->findChild<QLabel*>(QStringLiteral("claimStatusLabel"))->isVisible());
}

void ClaimDeadlineTest::statusBarFollowsTheWinningNumbers_data()
{
    // What happens after the 2025 draw was chosen from the list.
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("status");
    const QString shown =
        QStringLiteral(u"2025年の回　引換期間 2025年1月21日～7月22日（あと 37 日）");
    QTest::newRow("cleared") << QStringLiteral("clear") << QString();
    QTest::newRow("a file from elsewhere opened") << QStringLiteral("open copy") << QString();
    QTest::newRow("a malformed file opened") << QStringLiteral("open malformed") << QString();
    QTest::newRow("a missing file not opened") << QStringLiteral("open missing") << shown;
    QTest::newRow("the shipped file opened through 開く")
        << QStringLiteral("open shipped 2014")
        << QStringLiteral(u"2014年の回　引換期間は終了しました");
    QTest::newRow("committed unchanged") << QStringLiteral("commit") << shown;
    QTest::newRow("changed and committed")
        << QStringLiteral("change")
        << QStringLiteral(u"2025年の回（編集済み）　引換期間 2025年1月21日～7月22日（あと 37 日）");
    QTest::newRow("entry dialog cancelled") << QStringLiteral("cancel") << shown;
}

void ClaimDeadlineTest::statusBarFollowsTheWinningNumbers()
{
    QFETCH(QString, step);
    QFETCH(QString, status);
    chooseDraw(QStringLiteral(u"2025年の回"));
    QVERIFY(!claimStatus().isEmpty());
    if (step == QLatin1String("clear")) {
        MessageBox::SetNextAnswer(MessageAnswer::Yes);
        Trigger(*m_window, "clearWinningNumbersAction");
        QCOMPARE(PrizeCount(), 0);
    } else if (step.startsWith(QLatin1String("open"))) {
        QString path = m_dir.filePath(QStringLiteral("copy.ban"));
        if (step == QLatin1String("open malformed")) {
            path = m_dir.filePath(QStringLiteral("malformed.ban"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(SideNamed(QStringLiteral("winning")).malformedFile);
        } else if (step == QLatin1String("open missing")) {
            path = m_dir.filePath(QStringLiteral("missing.ban"));
        } else if (step == QLatin1String("open shipped 2014")) {
            path = drawsPath(QStringLiteral("old-2014.ban"));
        }
        FileDialog::SetNextFileName(path);
        Trigger(*m_window, "openWinningNumbersAction");
    } else {
        const bool commit = step != QLatin1String("cancel");
        RunModal([&] { Trigger(*m_window, "editWinningNumbersAction"); },
                 [&](QDialog* dialog) {
                     if (step == QLatin1String("change")) {
                         // A third class, named X, in the free slot the dialog opens on.
                         QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("groupBox")),
                                          QStringLiteral("1"));
                         QTest::keyClicks(
                             dialog->findChild<QLineEdit*>(QStringLiteral("numberBox")),
                             QStringLiteral("999999"));
                         dialog->findChild<QPushButton*>(QStringLiteral("addPairButton"))->click();
                         QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("nameBox")),
                                          QStringLiteral("X"));
                     }
                     dialog
                         ->findChild<QPushButton*>(commit ? QStringLiteral("commitButton")
                                                          : QStringLiteral("cancelButton"))
                         ->click();
                 });
        QCOMPARE(PrizeCount(), step == QLatin1String("change") ? 3 : 2);
    }
    QCOMPARE(claimStatus(), status);
}

void ClaimDeadlineTest::searchResultRemindsOfTheDeadline_data()
{
    QTest::addColumn<QString>("file"); // loaded through the list, or "copy.ban" through 開く
    QTest::addColumn<CalendarDate>("today");
    QTest::addColumn<bool>("winners");
    QTest::addColumn<QString>("message");
    const QString won = QStringLiteral(u"検索実行結果|2本、当たっています！(^o^)丿");
    const QString ended = QStringLiteral(u"\nこの回の引換期間は 2025年7月22日 で終了しています。");
    QTest::newRow("37 days left: nothing added")
        << QStringLiteral(u"2025年の回") << Day(2025, 6, 15) << true << won;
    QTest::newRow("30 days left") << QStringLiteral(u"2025年の回") << Day(2025, 6, 22) << true
                                  << won + QStringLiteral(
                                               u"\n引換期間は 2025年7月22日 までです（あと 30 "
                                               u"日）。お早めに引き換えてください。");
    QTest::newRow("the last day") << QStringLiteral(u"2025年の回") << Day(2025, 7, 22) << true
                                  << won + QStringLiteral(
                                               u"\n引換期間は本日 2025年7月22日 までです。");
    QTest::newRow("ended") << QStringLiteral(u"2025年の回") << Day(2025, 7, 23) << true
                           << won + ended;
    QTest::newRow("ended, nobody won")
        << QStringLiteral(u"2025年の回") << Day(2025, 7, 23) << false
        << QStringLiteral(u"検索実行結果|残念！全部はずれです。(T_T)");
    QTest::newRow("period unknown")
        << QStringLiteral(u"2021年の回") << Day(2025, 7, 23) << true << won;
    QTest::newRow("the same numbers from elsewhere")
        << QStringLiteral("copy.ban") << Day(2025, 7, 23) << true << won;
}

void ClaimDeadlineTest::searchResultRemindsOfTheDeadline()
{
    QFETCH(QString, file);
    QFETCH(CalendarDate, today);
    QFETCH(bool, winners);
    QFETCH(QString, message);
    SetToday(today);
    if (file.endsWith(QLatin1String(".ban"))) {
        FileDialog::SetNextFileName(m_dir.filePath(file));
        Trigger(*m_window, "openWinningNumbersAction");
        QCOMPARE(claimStatus(), QString());
    } else {
        chooseDraw(file);
    }
    PutTicket(1, {"A", "12", winners ? "123456" : "000000"});
    PutTicket(2, {"B", "13", winners ? "999945" : "000001"});
    PutTicket(3, {"C", "14", "000002"});
    SetSearchCount(3);
    Trigger(*m_window, "findWinnersAction");
    QCOMPARE(Describe(MessageBox::TakeShown()), QStringList{message});
}

void ClaimDeadlineTest::printedListNamesTheDrawAndItsClaimPeriod()
{
    chooseDraw(QStringLiteral(u"2025年の回"));
    PutTicket(1, {"A", "1", "123456"});
    SetSearchCount(1);
    Trigger(*m_window, "findWinnersAction");
    MessageBox::TakeShown();
    KASUBERU_SKIP_UNLESS_PDF_TEXT_READABLE();
    QString text;
    PrintToPdf(*m_window, m_dir.filePath(QStringLiteral("winners.pdf")), text);
    if (QTest::currentTestFailed()) {
        return;
    }
    QVERIFY2(text.contains(QStringLiteral(u"2025年の回")), qPrintable(text));
    // The PDF's text gives the range sign back as the font maps its glyph; the sign itself is
    // the window's, checked there.
    QVERIFY2(text.contains(QStringLiteral(u"引換期間 2025年1月21日")), qPrintable(text));
}

void ClaimDeadlineTest::startUpRemindsOfTheNearestDeadline()
{
    enter2027();
    // Restarted 20 days before the end of the claim period.
    restartWindow();
    SetToday(Day(2027, 6, 30));
    m_window->showDeadlineReminder();
    auto* reminder = m_window->findChild<QLabel*>(QStringLiteral("deadlineReminderLabel"));
    QCOMPARE(reminder->text(),
             QStringLiteral(u"引換期限　2027年（令和9年）お年玉付郵便はがき（あと 20 日）"));
    QVERIFY(!reminder->isHidden());
    QCOMPARE(PrizeCount(), 0);
    QTest::mouseDClick(reminder, Qt::LeftButton);
    QCOMPARE(PrizeCount(), 3);
    QVERIFY(claimStatus().endsWith(QStringLiteral(u"（あと 20 日）")));
    // A search with a winner reminds of the period as for a shipped draw.
    PutTicket(1, {"A", "B", "123456"});
    SetSearchCount(1);
    Trigger(*m_window, "findWinnersAction");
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
    m_window->showDeadlineReminder();
    QVERIFY(reminder->isHidden());
    QVERIFY(!m_window->findChild<QAction*>(QStringLiteral("loadRemindedDrawAction"))->isEnabled());
}

void ClaimDeadlineTest::reminderLoadsTheDrawItNamesFirst()
{
    // The user's draw ends before the shipped 2025 one: named first, though listed after it.
    SetToday(Day(2025, 6, 30));
    enterPostcard(2025, QStringLiteral("2025-01-20"), QStringLiteral("2025-07-10"),
                  QStringLiteral(u"2025年（令和7年）お年玉付郵便はがき"));
    const QString usersDraw = QStringLiteral(
        u"2025年（令和7年）お年玉付郵便はがき　引換期間 2025年1月20日～7月10日（あと 10 日）");
    QCOMPARE(claimStatus(), usersDraw);
    // Started again: the reminder holds the status bar until a draw is loaded.
    restartWindow();
    m_window->showDeadlineReminder();
    auto* reminder = m_window->findChild<QLabel*>(QStringLiteral("deadlineReminderLabel"));
    QVERIFY(!reminder->isHidden());
    QCOMPARE(reminder->text(),
             QStringLiteral(u"引換期限　2025年（令和7年）お年玉付郵便はがき（あと "
                            u"10 日）、2025年の回（あと 22 日）"));
    QTest::mouseDClick(reminder, Qt::LeftButton);
    QCOMPARE(claimStatus(), usersDraw);
    chooseDraw(QStringLiteral(u"2014年の回"));
    Trigger(*m_window, "loadRemindedDrawAction");
    QCOMPARE(claimStatus(), usersDraw);
}

void ClaimDeadlineTest::statusBarReadsAtTheStartUpSize()
{
    enter2027();
    restartWindow();
    SetToday(Day(2027, 6, 30));
    m_window->showDeadlineReminder();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    const QRect window = m_window->rect();
    // Shown whole inside the window, or with only the draw's name cut; the whole text is the
    // label's tooltip.
    const auto readable = [&](const StatusTextLabel* label, const QString& kept) {
        QVERIFY(label->isVisible());
        // Once the status bar has laid the label out.
        QTRY_VERIFY2(label->fontMetrics().horizontalAdvance(label->shownText()) <=
                         label->contentsRect().width(),
                     qPrintable(label->shownText()));
        const QString shown = label->shownText();
        QVERIFY2(shown.endsWith(kept), qPrintable(shown));
        QVERIFY(window.contains(QRect(label->mapTo(m_window.get(), QPoint()), label->size())));
        QVERIFY(label->toolTip().startsWith(label->text()));
    };
    auto* reminder = m_window->findChild<StatusTextLabel*>(QStringLiteral("deadlineReminderLabel"));
    auto* status = m_window->findChild<StatusTextLabel*>(QStringLiteral("claimStatusLabel"));
    QVERIFY(reminder != nullptr && status != nullptr);
    QTRY_VERIFY(reminder->isVisible());
    readable(reminder, QStringLiteral(u"（あと 20 日）"));
    QCOMPARE(reminder->toolTip(),
             QStringLiteral(u"引換期限　2027年（令和9年）お年玉付郵便はがき（あと 20 日）\n"
                            u"ダブルクリックでこの回を読み込みます"));
    Trigger(*m_window, "loadRemindedDrawAction");
    // The loaded draw's period in the reminder's place.
    QTRY_VERIFY(reminder->isHidden());
    readable(status, QStringLiteral(u"　引換期間 2027年1月19日～7月20日（あと 20 日）"));
    QVERIFY2(status->shownText().startsWith(QStringLiteral(u"2027年")),
             qPrintable(status->shownText()));
    QCOMPARE(status->toolTip(), claimStatus());
}

// Read back by openpyxl, a reader of another origin than the writer.
void ClaimDeadlineTest::exportedWorkbookNamesTheDrawAndItsClaimPeriod()
{
    if (!ResultXlsxAvailable()) {
        QSKIP("built without libxlsxwriter");
    }
    chooseDraw(QStringLiteral(u"2025年の回"));
    PutTicket(1, {"A", "01", "023456"});
    SetSearchCount(1);
    Trigger(*m_window, "findWinnersAction");
    MessageBox::TakeShown();
    const QString path = m_dir.filePath(QStringLiteral("winners.xlsx"));
    FileDialog::SetNextFileName(path);
    FileDialog::SetNextFilterIndex(3);
    Trigger(*m_window, "exportAction");
    QCOMPARE(FileDialog::TakeShown().size(), 1);
    QCOMPARE(Describe(MessageBox::TakeShown()), QStringList());

    QProcess reader;
    reader.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import openpyxl, sys\n"
                                 "sheet = openpyxl.load_workbook(sys.argv[1]).active\n"
                                 "for cell in ('A1', 'A2', 'C5', 'D5'):\n"
                                 "    print(sheet[cell].value)\n"),
                  path});
    if (!reader.waitForFinished(30000) || reader.exitCode() != 0) {
        QSKIP("no python3 with openpyxl to read the workbook back");
    }
    const QStringList cells =
        QString::fromUtf8(reader.readAllStandardOutput()).split(QLatin1Char('\n'));
    QCOMPARE(cells.mid(0, 4), (QStringList{QStringLiteral(u"2025年の回"),
                                           QStringLiteral(u"引換期間 2025年1月21日～7月22日"),
                                           QStringLiteral("01"), QStringLiteral("023456")}));
}

// The marks a search left stay in the list, but once the winning numbers have changed they are
// no longer those numbers' winners: neither printed nor written out under them.
void ClaimDeadlineTest::outdatedMarksAreNeitherPrintedNorWritten_data()
{
    QTest::addColumn<QByteArray>("change");
    QTest::newRow("お年玉の当選番号を入力") << QByteArray("postcard");
    QTest::newRow("開く") << QByteArray("open");
    QTest::newRow("編集") << QByteArray("edit");
}

void ClaimDeadlineTest::outdatedMarksAreNeitherPrintedNorWritten()
{
    QFETCH(QByteArray, change);
    // 佐藤 wins 2等 of the 2025 draw.
    chooseDraw(QStringLiteral(u"2025年の回"));
    PutTicket(1, {"佐藤", "1", "000045"});
    SetSearchCount(1);
    Trigger(*m_window, "findWinnersAction");
    MessageBox::TakeShown();
    if (change == "postcard") {
        enter2027();
    } else if (change == "open") {
        const QString other = m_dir.filePath(QStringLiteral("other.ban"));
        QFile file(other);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("1\x93\x99,1\r\n*,999999\r\n2\x93\x99,1\r\n*,*77\r\n");
        file.close();
        FileDialog::SetNextFileName(other);
        Trigger(*m_window, "openWinningNumbersAction");
        FileDialog::TakeShown();
    } else {
        // A third class added in 当たり番号の編集.
        const int result =
            RunModal([&] { Trigger(*m_window, "editWinningNumbersAction"); },
                     [&](QDialog* dialog) {
                         const auto box = [&](const char* name) {
                             return dialog->findChild<QLineEdit*>(QLatin1String(name));
                         };
                         QTest::keyClicks(box("nameBox"), QStringLiteral("X"));
                         QTest::keyClicks(box("groupBox"), QStringLiteral("*"));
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
    QVERIFY(OpensNoModal([&] { Trigger(*m_window, "printAction"); }));
    Trigger(*m_window, "exportAction");
    QCOMPARE(Describe(FileDialog::TakeShown()), QStringList());
    QCOMPARE(Describe(MessageBox::TakeShown()),
             (QStringList{QLatin1Char('!') + searchAgain, QLatin1Char('!') + searchAgain}));
    const auto* note = m_window->findChild<QLabel*>(QStringLiteral("searchAgainLabel"));
    QVERIFY(note != nullptr);
    QVERIFY(!note->isHidden());
    QCOMPARE(note->text(), searchAgain);

    // Searched again: the note goes, and the list is written out.
    Trigger(*m_window, "findWinnersAction");
    MessageBox::TakeShown();
    QVERIFY(note->isHidden());
    const QString path = m_dir.filePath(QStringLiteral("searched-again.csv"));
    FileDialog::SetNextFileName(path);
    Trigger(*m_window, "exportAction");
    QCOMPARE(FileDialog::TakeShown().size(), 1);
    QCOMPARE(Describe(MessageBox::TakeShown()), QStringList());
    QVERIFY(QFile::exists(path));
}

QTEST_MAIN(ClaimDeadlineTest)
#include "claim_deadline_test.moc"
