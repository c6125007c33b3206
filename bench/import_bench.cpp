// Importing tickets from CSV: a full table of 10000 rows read, guessed and checked, in UTF-8 and
// in code page 932; a 100 MB file read through, its rows beyond the table only counted; and the
// peak memory of kasuberu-check importing files of any shape: wide ones of mostly empty columns,
// long fields, wide rows of long fields.

#include "bench/bench_folder.h"
#include "import/ticket_import.h"
#include "report/cp932_codec.h"
#include "store/records.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#ifndef _WIN32
#include "bench/child_peak_memory.h"
#endif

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
        // As the import reads: every column of the first rows, then the chosen columns of every
        // row.
        const kasuberu::CsvTable preview = kasuberu::ReadCsvBytes(
            csv, kasuberu::PreviewReadOptions(kasuberu::CsvEncodingChoice::Detect));
        const kasuberu::ColumnChoice choice = kasuberu::GuessColumns(preview);
        const kasuberu::CsvTable table =
            kasuberu::ReadCsvBytes(csv, kasuberu::RowsReadOptions(preview.encoding, choice));
        const kasuberu::ImportPlan plan =
            kasuberu::PlanImport(table, choice, kasuberu::kSearchCapacity);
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

#ifndef _WIN32
// The shape of a file for the peak memory: a header and `rows` rows of `columns` columns, the
// first three of which hold a ticket and the others `filler` bytes each (none: empty). With
// longTickets every ticket after the first has fields of `filler` bytes, far too long to take.
struct Shape
{
    int rows;
    int columns;
    std::size_t filler;
    bool longTickets;
};

std::string ShapedFile(const Shape& shape)
{
    const std::string filler(shape.filler, 'x');
    std::string others;
    for (int column = 3; column < shape.columns; ++column) {
        others += "," + filler;
    }
    std::string csv = "name,group,number" +
                      std::string(static_cast<std::size_t>(shape.columns - 3), ',') + "\r\n";
    for (int n = 0; n < shape.rows; ++n) {
        if (shape.longTickets && n > 0) {
            csv += filler + "," + filler + "," + filler;
        } else {
            csv += "n" + std::to_string(n) + ",A1," + std::to_string(100000 + n);
        }
        csv += others + "\r\n";
    }
    return csv;
}

// The peak resident memory of kasuberu-check import, a fresh process each run; the time means
// nothing, the process is traced to read its peak.
void ImportPeakMemory(benchmark::State& state, const char* name, Shape shape)
{
    const std::filesystem::path csv = kasuberu::BenchFolder() / (std::string(name) + ".csv");
    std::ofstream(csv, std::ios::binary) << ShapedFile(shape);
    const std::vector<std::string> args = {
        "import", "--out", (kasuberu::BenchFolder() / "tickets.dat").string(), csv.string()};
    long peakKilobytes = 0;
    for (auto _ : state) {
        const kasuberu::ChildPeak peak = kasuberu::RunForPeakMemory(KASUBERU_CHECK_PATH, args);
        // 1: some rows refused, as the long tickets are.
        if (peak.exitStatus > 1 || peak.peakKilobytes < 0) {
            state.SkipWithError("kasuberu-check import failed or its peak could not be read");
            break;
        }
        peakKilobytes = std::max(peakKilobytes, peak.peakKilobytes);
    }
    state.counters["csv_MB"] = static_cast<double>(std::filesystem::file_size(csv)) / 1e6;
    state.counters["peak_rss_MB"] = static_cast<double>(peakKilobytes) / 1024.0;
}
const int kRows = kasuberu::kSearchCapacity;
BENCHMARK_CAPTURE(ImportPeakMemory, columns_3, "columns_3", Shape{kRows, 3, 0, false})
    ->Iterations(3);
BENCHMARK_CAPTURE(ImportPeakMemory, columns_1024, "columns_1024", Shape{kRows, 1024, 0, false})
    ->Iterations(3);
// Every ticket field 1100 bytes long: only what tells "too long" is kept.
BENCHMARK_CAPTURE(ImportPeakMemory, long_fields, "long_fields", Shape{kRows, 3, 1100, true})
    ->Iterations(3);
// The first rows, shown whole before the import, 1024 columns of 1100 bytes each.
BENCHMARK_CAPTURE(ImportPeakMemory, wide_long_preview, "wide_long_preview",
                  Shape{11, 1024, 1100, false})
    ->Iterations(3);
#endif

} // namespace

BENCHMARK_MAIN();
