// The search-data entry dialog on a full table (10000 tickets) on the offscreen platform:
// opening it, up to the painted dialog showing the first free record, and committing it, up to
// the table holding every slot again.

#include "store/entry_tables.h"
#include "tests/tables/generated_tables.h"
#include "ui/forms.h"
#include "ui/search_entry_dialog.h"

#include <QCoreApplication>
#include <QPushButton>

#include <benchmark/benchmark.h>

namespace kasuberu {
namespace {

void FullTable()
{
    DestroyForms();
    CreateForms();
    ClearSearchTable();
    ClearPrizeTable();
    FillRealisticTables(1);
}

// Shows the dialog as exec() would and paints it.
void Open()
{
    Form3->show();
    Form3->repaint();
    QCoreApplication::processEvents();
}

void OpenSearchEntry(benchmark::State& state)
{
    FullTable();
    for (auto _ : state) {
        Open();
        state.PauseTiming();
        Form3->reject();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["tickets"] = SearchCount();
}

void CommitSearchEntry(benchmark::State& state)
{
    FullTable();
    auto* commit = Form3->findChild<QPushButton*>(QStringLiteral("Button4"));
    for (auto _ : state) {
        state.PauseTiming();
        Open();
        state.ResumeTiming();
        commit->click();
    }
    state.counters["tickets"] = SearchCount();
}

BENCHMARK(OpenSearchEntry)->Unit(benchmark::kMillisecond);
BENCHMARK(CommitSearchEntry)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kasuberu
