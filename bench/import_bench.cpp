// Importing tickets from CSV: a full table of 10000 rows read, guessed and checked, in UTF-8 and
// in code page 932; and a 100 MB file read through, its rows beyond the table only counted.

#include "import/ticket_import.h"
#include "report/cp932_codec.h"
#include "store/records.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// An address book export: a header, a family and a given name in Japanese (one of them quoted
// with a comma-free memo), a group and a six-digit number.
std::string AddressBook(int rows)
{
    // 名前,組,番号,メモ
    std::string csv = "\xe5\x90\x8d\xe5\x89\x8d,\xe7\xb5\x84,\xe7\x95\xaa\xe5\x8f\xb7,"
                      "\xe3\x83\xa1\xe3\x83\xa2\r\n";
    for (int n = 0; n < rows; ++n) {
        // 山田 太郎N,"A1",123456,"年賀状, 2026"
        csv += "\xe5\xb1\xb1\xe7\x94\xb0 \xe5\xa4\xaa\xe9\x83\x8e" + std::to_string(n) + ",\"A" +
               std::to_string(n % 100) + "\"," + std::to_string(100000 + n * 37 % 900000) +
               ",\"\xe5\xb9\xb4\xe8\xb3\x80\xe7\x8a\xb6, 2026\"\r\n";
    }
    return csv;
}

void ImportRows(benchmark::State& state, const std::string& csv)
{
    for (auto _ : state) {
        const kasuberu::CsvTable table = kasuberu::ReadCsvBytes(csv);
        const kasuberu::ImportPlan plan =
            kasuberu::PlanImport(table, kasuberu::GuessColumns(table));
        benchmark::DoNotOptimize(plan.tickets.data());
        if (plan.tickets.size() != static_cast<std::size_t>(kasuberu::kSearchCapacity)) {
            state.SkipWithError("not every row was taken");
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * csv.size()));
}

void BM_ImportUtf8Rows(benchmark::State& state)
{
    ImportRows(state, AddressBook(kasuberu::kSearchCapacity));
}
BENCHMARK(BM_ImportUtf8Rows)->Unit(benchmark::kMillisecond);

void BM_ImportCp932Rows(benchmark::State& state)
{
    std::string cp932;
    kasuberu::Utf8ToCp932(AddressBook(kasuberu::kSearchCapacity), cp932);
    ImportRows(state, cp932);
}
BENCHMARK(BM_ImportCp932Rows)->Unit(benchmark::kMillisecond);

// What a 100 MB file costs: the reader keeps a table's worth of rows and counts the rest.
void BM_Read100MegabyteFile(benchmark::State& state)
{
    const std::string row = AddressBook(1).substr(AddressBook(0).size());
    std::string csv;
    csv.reserve(100 * 1024 * 1024 + row.size());
    while (csv.size() < 100 * 1024 * 1024) {
        csv += row;
    }
    for (auto _ : state) {
        const kasuberu::CsvTable table = kasuberu::ReadCsvBytes(csv);
        benchmark::DoNotOptimize(table.recordsNotKept);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * csv.size()));
}
BENCHMARK(BM_Read100MegabyteFile)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

BENCHMARK_MAIN();
