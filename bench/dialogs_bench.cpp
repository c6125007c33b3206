// The search-data entry dialog on a full table (10000 tickets) on the offscreen platform:
// opening it, up to the painted dialog showing the first free record, and committing it, up to
// the table holding every slot again.

#include "store/entry_tables.h"
#include "tests/tables/generated_tables.h"
#include "ui/main_window.h"
#include "ui/search_entry_dialog.h"

#include <QCoreApplication>
#include <QPushButton>

#include <benchmark/benchmark.h>

namespace kasuberu {
namespace {

// The program's windows over a full table; the dialog is the main window's own.
SearchEntryDialog* FullTable(MainWindow& window)
{
    ClearSearchTable();
    ClearPrizeTable();
    FillRealisticTables(1);
    return window.findChild<SearchEntryDialog*>();
}

// Shows the dialog as exec() would and paints it.
void Open(SearchEntryDialog* dialog)
{
    dialog->show();
    dialog->repaint();
    QCoreApplication::processEvents();
}

void OpenSearchEntry(benchmark::State& state)
{
    MainWindow window;
    SearchEntryDialog* dialog = FullTable(window);
    for (auto _ : state) {
        Open(dialog);
        state.PauseTiming();
        dialog->reject();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["tickets"] = SearchCount();
}

void CommitSearchEntry(benchmark::State& state)
{
    MainWindow window;
    SearchEntryDialog* dialog = FullTable(window);
    auto* commit = dialog->findChild<QPushButton*>(QStringLiteral("commitButton"));
    for (auto _ : state) {
        state.PauseTiming();
        Open(dialog);
        state.ResumeTiming();
        commit->click();
    }
    state.counters["tickets"] = SearchCount();
}

BENCHMARK(OpenSearchEntry)->Unit(benchmark::kMillisecond);
BENCHMARK(CommitSearchEntry)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kasuberu
