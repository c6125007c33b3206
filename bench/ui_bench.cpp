// The main window at full capacity (10000 tickets, 32 classes of 32 pairs) on the offscreen
// platform: the search command and the open command up to the painted list, the search command's
// two parts (the search itself, then refilling and painting the list), start-up of the real
// program to its first painted window, and the peak memory with full tables.

#include "bench/child_peak_memory.h"
#include "bench/user_draws_fixture.h"
#include "match/winning_search.h"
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

#include <algorithm>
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

// The search command's first part: the winning search alone, in the window process.
void SearchAlone(benchmark::State& state, void (*fill)(unsigned))
{
    MainWindow window;
    ShowMainWindow(window, fill);
    for (auto _ : state) {
        RunWinningSearch();
    }
}

// The search command's second part: the result list refilled with every ticket and its classes
// ("全表示" after a search) and painted.
void ResultListAfterSearch(benchmark::State& state, void (*fill)(unsigned))
{
    MainWindow window;
    ShowMainWindow(window, fill);
    RunWinningSearch();
    for (auto _ : state) {
        window.fillResultList(ResultView::AllTickets(true));
        Paint(window);
    }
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

// Peak memory of a process that only shows the windows with full tables and runs the search
// command that lists every ticket: this program started afresh for the hostile search command
// alone (see bench/child_peak_memory.h for why its peak is read as it exits).
void PeakMemoryWithFullTables(benchmark::State& state)
{
    long peakKilobytes = 0;
    for (auto _ : state) {
        const ChildPeak peak =
            RunForPeakMemory("/proc/self/exe", {"--benchmark_filter=^SearchCommand/hostile$",
                                                "--benchmark_min_time=0.05"});
        if (peak.exitStatus != 0 || peak.peakKilobytes < 0) {
            state.SkipWithError("the search command did not run alone");
            break;
        }
        peakKilobytes = std::max(peakKilobytes, peak.peakKilobytes);
    }
    state.counters["peak_rss_MB"] = static_cast<double>(peakKilobytes) / 1024.0;
}

// Starts the program until it quits by itself, each start timed; a start that fails or hangs
// stops the benchmark.
void TimeStarts(benchmark::State& state, const QString& program, const QStringList& arguments,
                const QProcessEnvironment& env, int timeoutMs)
{
    for (auto _ : state) {
        QProcess process;
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer timer;
        timer.start();
        process.start(program, arguments);
        const bool ended = process.waitForFinished(timeoutMs);
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        if (!ended || process.exitCode() != 0) {
            state.SkipWithError("the program did not start and quit cleanly");
            break;
        }
    }
}

// The real program from its start to the first paint of the main window (it then quits, see
// app/first_paint_exit.h), with its own runtime directory so that a running copy does not
// refuse it, and a data folder of its own holding state.range(0) draws of the user's, whose
// catalogue start-up reads for the deadline reminder.
void StartUpToFirstPaint(benchmark::State& state)
{
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QTemporaryDir data;
    WriteUserDraws(std::filesystem::path(data.path().toStdU16String()) / "kasuberu" / "draws",
                   static_cast<int>(state.range(0)));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("KASUBERU_EXIT_AFTER_FIRST_PAINT"), QStringLiteral("1"));
    TimeStarts(state, QStringLiteral(KASUBERU_PROGRAM_PATH), {}, env, 10000);
}

// The Windows build's kasuberu.exe under Wine, on Qt's windows platform on the X display that
// scripts/bench-windows starts: the same measure, with Wine's own start of a program in it, as a
// user of the Windows program under Wine sees it.
void StartUpToFirstPaintUnderWine(benchmark::State& state)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("windows"));
    env.insert(QStringLiteral("KASUBERU_EXIT_AFTER_FIRST_PAINT"), QStringLiteral("1"));
    TimeStarts(state, qEnvironmentVariable("KASUBERU_BENCH_WINE"),
               {qEnvironmentVariable("KASUBERU_BENCH_WINDOWS_PROGRAM")}, env, 60000);
}

// Only when scripts/bench-windows names the Windows program and the Wine to run it with.
[[maybe_unused]] const bool kUnderWineRegistered = [] {
    if (!qEnvironmentVariableIsEmpty("KASUBERU_BENCH_WINDOWS_PROGRAM")) {
        benchmark::RegisterBenchmark("StartUpToFirstPaintUnderWine", StartUpToFirstPaintUnderWine)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(10);
    }
    return true;
}();

BENCHMARK_CAPTURE(SearchCommand, realistic, FillRealisticTables)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SearchCommand, hostile, FillHostileTables)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SearchAlone, realistic, FillRealisticTables)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SearchAlone, hostile, FillHostileTables)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ResultListAfterSearch, realistic, FillRealisticTables)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ResultListAfterSearch, hostile, FillHostileTables)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenCommand)->Unit(benchmark::kMillisecond);
BENCHMARK(PeakMemoryWithFullTables)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(StartUpToFirstPaint)
    ->Arg(0)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);

} // namespace
} // namespace kasuberu
