// The result list at full capacity (10000 tickets, after a search over 32 classes of 32 pairs)
// written as an Excel workbook and, for comparison, as CSV: wall time per file written through
// the safe save, and the read-back that checks a written workbook; with a prize for every class,
// the CSV with its prize column and totals, and the totals alone (the window's line after each
// search). Run from a Release build.

#include "export/result_xlsx.h"
#include "export/workbook_check.h"
#include "match/winning_search.h"
#include "report/result_csv.h"
#include "report/ticket_prizes.h"
#include "store/records.h"
#include "tests/tables/generated_tables.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace kasuberu {
namespace {

// A folder of this run's own, removed at the end.
class BenchFolder
{
public:
    BenchFolder()
        : m_path(std::filesystem::temp_directory_path() /
                 ("kasuberu-export-bench-" + std::to_string(std::random_device()())))
    {
        std::filesystem::create_directories(m_path);
    }
    ~BenchFolder()
    {
        std::error_code error;
        std::filesystem::remove_all(m_path, error);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    std::filesystem::path File(const char* name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

void SearchedFullTables()
{
    FillRealisticTables(7);
    RunWinningSearch();
}

void BM_ExportXlsxEveryTicket(benchmark::State& state)
{
    SearchedFullTables();
    const BenchFolder folder;
    const XlsxHeading heading{"2026年（令和8年）お年玉付郵便はがき", "2026年1月20日～7月21日"};
    for (auto _ : state) {
        if (SaveResultXlsx(folder.File("results.xlsx"), ResultView::AllTickets(true), heading) !=
            0) {
            state.SkipWithError("the workbook could not be written");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_ExportXlsxEveryTicket)->Unit(benchmark::kMillisecond);

// The part of the workbook's save that reads the written file back to check it is whole.
void BM_ReadBackXlsxEveryTicket(benchmark::State& state)
{
    SearchedFullTables();
    const BenchFolder folder;
    const std::filesystem::path path = folder.File("results.xlsx");
    if (SaveResultXlsx(path, ResultView::AllTickets(true), {}) != 0) {
        state.SkipWithError("the workbook could not be written");
        return;
    }
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    for (auto _ : state) {
        benchmark::DoNotOptimize(WorkbookIsWhole(bytes));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_ReadBackXlsxEveryTicket)->Unit(benchmark::kMillisecond);

void BM_ExportCsvEveryTicket(benchmark::State& state)
{
    SearchedFullTables();
    const BenchFolder folder;
    for (auto _ : state) {
        if (SaveResultCsv(folder.File("results.csv"), ResultView::AllTickets(true),
                          ResultCsvEncoding::Utf8WithBom) != 0) {
            state.SkipWithError("the CSV could not be written");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_ExportCsvEveryTicket)->Unit(benchmark::kMillisecond);

// Every class with a prize: amounts and prizes in kind by turns.
ClassPrizes EveryClassPrizes()
{
    ClassPrizes prizes;
    for (int j = 0; j < kPrizeCapacity; ++j) {
        prizes.push_back(j % 2 == 0 ? Prize{(j + 1) * 10'000, {}}
                                    : Prize{std::nullopt, "賞品" + std::to_string(j)});
    }
    return prizes;
}

void BM_ExportCsvWithPrizesEveryTicket(benchmark::State& state)
{
    SearchedFullTables();
    const BenchFolder folder;
    const ClassPrizes prizes = EveryClassPrizes();
    for (auto _ : state) {
        if (SaveResultCsv(folder.File("results.csv"), ResultView::AllTickets(true),
                          ResultCsvEncoding::Utf8WithBom, prizes) != 0) {
            state.SkipWithError("the CSV could not be written");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_ExportCsvWithPrizesEveryTicket)->Unit(benchmark::kMillisecond);

void BM_PrizeTotalsEveryTicket(benchmark::State& state)
{
    SearchedFullTables();
    const ClassPrizes prizes = EveryClassPrizes();
    for (auto _ : state) {
        benchmark::DoNotOptimize(TotalPrizes(ResultView::Winners(), prizes));
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_PrizeTotalsEveryTicket)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kasuberu

BENCHMARK_MAIN();
