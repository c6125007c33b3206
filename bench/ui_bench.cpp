// The main window at full capacity (10000 tickets, 32 classes of 32 pairs) on the offscreen
// platform: the search command and the open command up to the painted list, start-up of the
// real program to its first painted window, and the peak memory with full tables.

#include "store/entry_tables.h"
#include "store/search_file.h"
#include "tests/tables/generated_tables.h"
#include "ui/main_window.h"
#include "ui/toolkit/file_dialog.h"
#include "ui/toolkit/message_box.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTreeView>

#include <benchmark/benchmark.h>

#include <chrono>

namespace kasuberu {
namespace {

void Trigger(MainWindow& window, const char* action)
{
    window.findChild<QAction*>(QLatin1String(action))->trigger();
}

// Paints the main window and its lists now, as the event loop would after the command.
void Paint(MainWindow& window)
{
    window.repaint();
    QCoreApplication::processEvents();
}

void ShowMainWindow(MainWindow& window, void (*fill)(unsigned))
{
    MessageBox::SetTestMode(true);
    FileDialog::SetTestMode(true);
    ClearSearchTable();
    ClearPrizeTable();
    fill(1);
    window.fillWinningList(0);
    window.show();
    Paint(window);
}

// The search command from its menu item to the refilled, painted result list, "全表示" selected.
void SearchCommand(benchmark::State& state, void (*fill)(unsigned))
{
    MainWindow window;
    ShowMainWindow(window, fill);
    for (auto _ : state) {
        Trigger(window, "findWinnersAction");
        Paint(window);
    }
    state.counters["rows"] =
        window.findChild<QTreeView*>(QStringLiteral("resultList"))->model()->rowCount();
    MessageBox::TakeShown();
}

// Opening a 10000-ticket file from the menu item to the painted result list.
void OpenCommand(benchmark::State& state)
{
    MainWindow window;
    ShowMainWindow(window, FillRealisticTables);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tickets.dat"));
    SaveSearchFile(QFile::encodeName(path).constData());
    for (auto _ : state) {
        FileDialog::SetNextFileName(path);
        Trigger(window, "openSearchDataAction");
        Paint(window);
    }
    state.counters["tickets"] = SearchCount();
    FileDialog::TakeShown();
}

long PeakResidentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) {
            return line.mid(6).trimmed().split(' ').constFirst().toLong();
        }
    }
    return -1;
}

// Peak memory of a process that runs the windows with full tables after a search that lists
// every ticket. Reads VmHWM, so it is meaningful on Linux only.
void PeakMemoryWithFullTables(benchmark::State& state)
{
    MainWindow window;
    ShowMainWindow(window, FillHostileTables);
    for (auto _ : state) {
        Trigger(window, "findWinnersAction");
        Paint(window);
    }
    state.counters["VmHWM_MB"] = static_cast<double>(PeakResidentKilobytes()) / 1024.0;
    MessageBox::TakeShown();
}

// The real program from its start to the first paint of the main window (it then quits, see
// app/first_paint_exit.h), with its own runtime directory so that a running copy does not
// refuse it.
void StartUpToFirstPaint(benchmark::State& state)
{
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("KASUBERU_EXIT_AFTER_FIRST_PAINT"), QStringLiteral("1"));
    for (auto _ : state) {
        QProcess program;
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer timer;
        timer.start();
        program.start(QStringLiteral(KASUBERU_PROGRAM_PATH), {});
        const bool ended = program.waitForFinished(10000);
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        if (!ended || program.exitCode() != 0) {
            state.SkipWithError("the program did not start and quit cleanly");
            break;
        }
    }
}

BENCHMARK_CAPTURE(SearchCommand, realistic, FillRealisticTables)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SearchCommand, hostile, FillHostileTables)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenCommand)->Unit(benchmark::kMillisecond);
BENCHMARK(PeakMemoryWithFullTables)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(StartUpToFirstPaint)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

} // namespace
} // namespace kasuberu
