// Adding 連番 to the search-data entry dialog's working copy through the rule and the copy the
// dialog uses: a whole table of 10000 tickets as 1000 packs of 10, and as one run.

#include "report/search_working_copy.h"
#include "report/ticket_run.h"
#include "store/entry_tables.h"
#include "store/records.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <variant>

namespace {

// Each iteration opens the copy on an empty table, as the dialog does, then adds the runs of
// count tickets until the table is full.
void AddRuns(benchmark::State& state, int count)
{
    kasuberu::ClearSearchTable();
    kasuberu::SetEditCursor(-1);
    auto copy = std::make_unique<kasuberu::SearchWorkingCopy>();
    const std::string typedCount = std::to_string(count);
    for (auto _ : state) {
        copy->Open();
        for (int first = 0; first < kasuberu::kSearchCapacity; first += count) {
            // The name and 組 of a ジャンボ pack; the numbers from 100000 on.
            const auto made = kasuberu::MakeTicketRun(
                {"\xe5\xb9\xb4\xe6\x9c\xab", "22", std::to_string(100000 + first), typedCount},
                copy->FreeSlots());
            copy->AddRun(std::get<kasuberu::TicketRun>(made));
        }
        benchmark::DoNotOptimize(copy->Slot(kasuberu::kSearchCapacity - 1));
        if (copy->Count() != kasuberu::kSearchCapacity) {
            state.SkipWithError("the table was not filled");
        }
    }
    state.SetItemsProcessed(state.iterations() * kasuberu::kSearchCapacity);
}

void BM_AddTenThousandTicketsAsPacksOfTen(benchmark::State& state)
{
    AddRuns(state, kasuberu::kDefaultRunCount);
}
BENCHMARK(BM_AddTenThousandTicketsAsPacksOfTen)->Unit(benchmark::kMillisecond);

void BM_AddTenThousandTicketsAsOneRun(benchmark::State& state)
{
    AddRuns(state, kasuberu::kSearchCapacity);
}
BENCHMARK(BM_AddTenThousandTicketsAsOneRun)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
