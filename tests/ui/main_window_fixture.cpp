/*
 * Gives the main window tests their starting state, their data and readable results. StartWindow
 * empties the shared tables before it builds a window, and SideNamed supplies the action names,
 * file bytes and table fillers with which one test body can run for either collection. Describe
 * and Rows flatten recorded requests and list contents into strings that a test compares as a
 * whole. A command that blocks in a modal dialog goes through AnswerModal, which queues the answer
 * before the command starts; RunModal, OpensNoModal and PrintToPdf all rest on it.
 */
#include "main_window_fixture.h"

#include "store/entry_tables.h"
#include "ui/main_window.h"
#include "ui/toolkit/app_titles.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QTreeView>

namespace kasuberu::test {
namespace {

// Gives null when the window has no tree view of that object name; Rows uses the pointer
// unchecked, so the name must exist.
QTreeView* View(const QWidget& window, const char* name)
{
    return window.findChild<QTreeView*>(QLatin1String(name));
}

const QString kSearchFilter =
    QStringLiteral(u"検索データ(*.dat)|*.DAT|検索データ(*.csv)|*.CSV|すべてのファイル(*.*)|*.*");
const QString kWinningFilter =
    QStringLiteral(u"番号データ(*.ban)|*.BAN|番号データ(*.csv)|*.CSV|すべてのファイル(*.*)|*.*");

} // namespace

std::unique_ptr<MainWindow> StartWindow()
{
    MessageBox::SetTestMode(true);
    FileDialog::SetTestMode(true);
    ClearSearchTable();
    ClearPrizeTable();
    return std::make_unique<MainWindow>();
}

void Trigger(const QWidget& window, const char* action)
{
    QAction* item = window.findChild<QAction*>(QLatin1String(action));
    // On failure this returns from Trigger only; the calling test runs on unless it checks for
    // itself.
    QVERIFY2(item != nullptr, action);
    item->trigger();
}

// Any name but "search" selects the winning numbers. Both objects are function statics, so the
// reference stays valid for the rest of the run.
const Side& SideNamed(const QString& name)
{
    static const Side search{
        "openSearchDataAction",
        "saveSearchDataAction",
        "clearSearchDataAction",
        QStringLiteral("dat"),
        SearchCount,
        SearchDirty,
        QStringLiteral(u"検索データを入力してください"),
        QByteArray("\x93\x63\x92\x86,12,345678\r\nB,13,111111\r\nC,,222222\r\n"),
        3,
        QByteArray("A,123456789,1\r\n"), // a group longer than 8 bytes
        [] {
            PutTicket(1, {"A", "12", "345678"});
            PutTicket(2, {"B", "13", "111111"});
            SetSearchCount(2);
        },
        [] {
            // Leaves the count alone: after StartWindow it is still 0 although a record was put.
            PutTicket(1, {"A", "12", "345678"});
        },
        [](const QWidget& window) {
            return static_cast<int>(Rows(View(window, "resultList")).size());
        }};
    // In the files, the number after a class name says how many pair lines follow. goodFile
    // declares 2 and then 1, which makes three pairs in two classes; malformedFile declares 2 but
    // ends after one.
    static const Side winning{
        "openWinningNumbersAction",
        "saveWinningNumbersAction",
        "clearWinningNumbersAction",
        QStringLiteral("ban"),
        PrizeCount,
        WinningDirty,
        QStringLiteral(u"当たり番号を入力してください"),
        QByteArray("1\x93\x99,2\r\n*,345678\r\n12,1*\r\n2\x93\x99,1\r\n*,*2\r\n"),
        2,
        QByteArray("1\x93\x99,2\r\n*,345678\r\n"), // a pair line missing
        [] {
            PutClass(1, "1等", {{"*", "345678"}});
            PutClass(2, "2等", {{"1*", "*1"}});
            SetPrizeCount(2);
        },
        [] {
            PutClass(1, "1等", {{"*", "345678"}});
        },
        [](const QWidget& window) {
            return static_cast<int>(Rows(View(window, "winningList")).size());
        }};
    return name == QLatin1String("search") ? search : winning;
}

QStringList Describe(const QList<MessageRequest>& shown)
{
    QStringList out;
    for (const MessageRequest& r : shown) {
        if (r.icon == MessageIcon::Question && r.buttons == MessageButtons::YesNo &&
            r.title == MessageTitle()) {
            out.append(QLatin1Char('?') + r.text);
        } else if (r.icon == MessageIcon::Warning && r.buttons == MessageButtons::Ok &&
                   r.title == MessageTitle()) {
            out.append(QLatin1Char('!') + r.text);
        } else if (r.icon == MessageIcon::None && r.buttons == MessageButtons::Ok) {
            // The title goes into the text instead of being checked here, so the caller's expected
            // string has to cover it.
            out.append(r.title + QLatin1Char('|') + r.text);
        } else {
            out.append(QStringLiteral("unexpected box: ") + r.title + QLatin1Char('|') + r.text);
        }
    }
    return out;
}

QStringList Describe(const QList<FileDialogRequest>& shown)
{
    QStringList out;
    for (const FileDialogRequest& r : shown) {
        const QString& filter =
            r.defaultSuffix == QLatin1String("dat") ? kSearchFilter : kWinningFilter;
        if (r.filter != filter || r.filterIndex != 1) {
            out.append(QStringLiteral("unexpected filter: ") + r.filter);
            // Each request yields exactly one entry, which keeps the output in step with the order
            // of the dialogs.
            continue;
        }
        out.append(
            (r.kind == FileDialogKind::Open ? QStringLiteral("open:") : QStringLiteral("save:")) +
            r.defaultSuffix);
    }
    return out;
}

void PrintToPdf(const QWidget& window, const QString& pdf, QString& text)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    QVERIFY2(!pdftotext.isEmpty(), "pdftotext (poppler-utils) is not installed");
    // Removes a PDF from an earlier run, whose text could otherwise pass for this one's.
    QFile::remove(pdf);
    const int result = RunModal([&] { Trigger(window, "printAction"); },
                                [&](QDialog* dialog) {
                                    auto* preview = qobject_cast<QPrintPreviewDialog*>(dialog);
                                    // A failure leaves only this lambda; AnswerModal then rejects
                                    // the dialog that is still open.
                                    QVERIFY(preview != nullptr);
                                    QPrinter printer(QPrinter::HighResolution);
                                    printer.setOutputFormat(QPrinter::PdfFormat);
                                    printer.setOutputFileName(pdf);
                                    // Emitting the signal by hand makes the connected code draw on
                                    // this printer, with no print dialog involved. The printer is
                                    // destroyed when the lambda ends, before pdftotext opens the
                                    // file.
                                    emit preview->paintRequested(&printer);
                                    preview->reject();
                                });
    QCOMPARE(result, int(QDialog::Rejected));
    QProcess process;
    // The "-" sends the text to standard output, where it is read below.
    process.start(pdftotext, {pdf, QStringLiteral("-")});
    QVERIFY(process.waitForFinished());
    QCOMPARE(process.exitCode(), 0);
    text = QString::fromUtf8(process.readAllStandardOutput());
}

QStringList Rows(const QTreeView* view)
{
    QStringList rows;
    const QAbstractItemModel* model = view->model();
    // Visits top-level rows only. Empty cells keep their separator: "B", "" and "7" give "B||7".
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column) {
            cells.append(model->index(row, column).data().toString());
        }
        rows.append(cells.join(QLatin1Char('|')));
    }
    return rows;
}

namespace {

// The modal dialog that open shows, if any, given to steps and closed; its modal result,
// taken as it closes, since a command may destroy its dialog once it has closed.
int AnswerModal(const std::function<void()>& open, const std::function<void(QDialog*)>& steps)
{
    int result = kNoDialog;
    // Owned here, so that a command which opens no dialog leaves no timer behind.
    QTimer timer;
    timer.setSingleShot(true);
    // Runs inside the event loop of the dialog that open is blocked in. If open returns without
    // running an event loop, the timer dies unfired and the result stays kNoDialog.
    QObject::connect(&timer, &QTimer::timeout, &timer, [&] {
        // The QPointer turns null if steps gets the dialog destroyed, which the check after steps
        // relies on.
        const QPointer<QDialog> opened = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (opened == nullptr) {
            return;
        }
        // Set before steps runs, so a dialog that goes away without emitting finished still counts
        // as opened.
        result = QDialog::Rejected;
        QObject::connect(opened, &QDialog::finished, &timer, [&result](int r) { result = r; });
        steps(opened);
        // A test that failed half-way leaves the dialog open: close it so the run goes on.
        if (opened != nullptr && opened->isVisible()) {
            opened->reject();
        }
    });
    // Must come before open, which may not return until the dialog is closed. The timer fires
    // once, so only one dialog is answered.
    timer.start(0);
    open();
    return result;
}

} // namespace

int RunModal(const std::function<void()>& open, const std::function<void(QDialog*)>& steps)
{
    const int result = AnswerModal(open, steps);
    if (result == kNoDialog) {
        // Called directly because the QFAIL macro contains a bare return, which a function
        // returning int cannot have.
        QTest::qFail("the command opened no modal dialog", __FILE__, __LINE__);
    }
    return result;
}

bool OpensNoModal(const std::function<void()>& open)
{
    // With empty steps, AnswerModal itself rejects whatever opened, and the result then differs
    // from kNoDialog.
    return AnswerModal(open, [](QDialog*) {}) == kNoDialog;
}

void TypeInto(QWidget* dialog, const QList<QPair<const char*, QString>>& boxes)
{
    for (const auto& [name, text] : boxes) {
        // Key events pass through validators and emit textEdited, which setText would not. Text
        // already in the box is not cleared first.
        QTest::keyClicks(dialog->findChild<QLineEdit*>(QLatin1String(name)), text);
    }
}

void AddBoolRows(const char* column, const char* offRow, const char* onRow)
{
    // The column has to exist before newRow adds data to it; the test fetches the value under the
    // same name.
    QTest::addColumn<bool>(column);
    QTest::newRow(offRow) << false;
    QTest::newRow(onRow) << true;
}

} // namespace kasuberu::test
