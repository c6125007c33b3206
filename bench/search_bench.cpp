// RunWinningSearch at full capacity (10000 tickets, 32 classes of 32 pairs) on a realistic and a
// hostile prize list, with the straightforward triple loop over MatchPattern and the same loop
// over fnmatch(3) as peers. Run single-threaded from a Release build.

#include "match/winning_search.h"
#include "store/entry_tables.h"
#include "tests/tables/generated_tables.h"
#include "tests/tables/straightforward_search.h"

#include <benchmark/benchmark.h>

#if __has_include(<fnmatch.h>)
#include <fnmatch.h>
#define KASUBERU_HAVE_FNMATCH 1
#endif

namespace kasuberu {
namespace {

using FillTables = void (*)(unsigned seed);

int CountWinners()
{
    int winners = 0;
    for (int n = 1; n <= SearchCount(); ++n) {
        winners += SearchTableInPlace().entries[n - 1].hitFlag;
    }
    return winners;
}

void Prepare(FillTables fill)
{
    ClearSearchTable();
    ClearPrizeTable();
    fill(1);
}

void FastSearch(benchmark::State& state, FillTables fill)
{
    Prepare(fill);
    for (auto _ : state) {
        RunWinningSearch();
        benchmark::ClobberMemory();
    }
    state.counters["winners"] = CountWinners();
}

void PeerSearch(benchmark::State& state, FillTables fill, MatchFunction matches)
{
    Prepare(fill);
    for (auto _ : state) {
        RunStraightforwardSearch(matches);
        benchmark::ClobberMemory();
    }
    state.counters["winners"] = CountWinners();
}

BENCHMARK_CAPTURE(FastSearch, realistic, FillRealisticTables)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FastSearch, hostile, FillHostileTables)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PeerSearch, realistic_MatchPattern, FillRealisticTables, MatchesByMatchPattern)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PeerSearch, hostile_MatchPattern, FillHostileTables, MatchesByMatchPattern)
    ->Unit(benchmark::kMillisecond);

#ifdef KASUBERU_HAVE_FNMATCH
// fnmatch reads '?', '[' and '\\' as special too; the generated lists hold none of them.
bool MatchesByFnmatch(const char* value, const char* pattern)
{
    return fnmatch(pattern, value, 0) == 0;
}

BENCHMARK_CAPTURE(PeerSearch, realistic_fnmatch, FillRealisticTables, MatchesByFnmatch)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PeerSearch, hostile_fnmatch, FillHostileTables, MatchesByFnmatch)
    ->Unit(benchmark::kMillisecond);
#endif

} // namespace
} // namespace kasuberu

BENCHMARK_MAIN();
