// Loading full files: 10000 tickets, and 32 prize classes of 32 pairs each.

#include "store/entry_tables.h"
#include "store/search_file.h"
#include "store/winning_file.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// A file in the temporary directory for the length of one benchmark.
class BenchFile
{
public:
    BenchFile(const char* name, const std::string& bytes)
        : m_path(std::filesystem::temp_directory_path() / name)
    {
        std::ofstream(m_path, std::ios::binary) << bytes;
    }
    ~BenchFile() { std::filesystem::remove(m_path); }
    BenchFile(const BenchFile&) = delete;
    BenchFile& operator=(const BenchFile&) = delete;

    std::string Path() const { return m_path.string(); }

private:
    std::filesystem::path m_path;
};

// Tickets as users type them: a Shift-JIS name, a two-digit group and a six-digit number.
std::string SearchFileBytes()
{
    std::string bytes;
    for (int n = 0; n < kasuberu::kSearchCapacity; ++n) {
        const std::string number = std::to_string(100000 + n * 37 % 900000);
        bytes
            .append("\x97"
                    "F\x90"
                    "l")
            .append(std::to_string(n))
            .append(",");
        bytes.append(std::to_string(n % 100)).append(",").append(number).append("\r\n");
    }
    return bytes;
}

// Classes with the longest well-formed pair lines: 8-byte groups and 16-byte numbers.
std::string WinningFileBytes()
{
    std::string bytes;
    for (int c = 0; c < kasuberu::kPrizeCapacity; ++c) {
        bytes.append("\x93\x99").append(std::to_string(c)).append(",32\r\n");
        for (int k = 0; k < kasuberu::kPairCapacity; ++k) {
            bytes.append("*1234567,*123456789012").append(std::to_string(100 + k)).append("\r\n");
        }
    }
    return bytes;
}

void BM_LoadSearchFile(benchmark::State& state)
{
    const BenchFile file("kasuberu-bench.dat", SearchFileBytes());
    for (auto _ : state) {
        if (kasuberu::LoadSearchFile(file.Path().c_str()) != 0) {
            state.SkipWithError("the file did not load");
        }
    }
    state.counters["entries"] = kasuberu::SearchCount();
}
BENCHMARK(BM_LoadSearchFile)->Unit(benchmark::kMillisecond);

void BM_LoadWinningFile(benchmark::State& state)
{
    const BenchFile file("kasuberu-bench.ban", WinningFileBytes());
    for (auto _ : state) {
        if (kasuberu::LoadWinningFile(file.Path().c_str()) != 0) {
            state.SkipWithError("the file did not load");
        }
    }
    state.counters["classes"] = kasuberu::PrizeCount();
}
BENCHMARK(BM_LoadWinningFile)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
