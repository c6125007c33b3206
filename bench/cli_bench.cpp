// The whole kasuberu-check process at full capacity (10000 tickets, 32 classes of 32 pairs):
// start, load both files, search, write every row. The files are written once by the store from
// the realistic generated tables of the search benchmark (its hostile tables hold groups longer
// than a file may carry). Wall time per run, and the peak resident memory of a kasuberu-check
// process; run from a Release build. Also the commands that read the user's own draws, with
// 10,000 of them.

#include "bench/bench_folder.h"
#include "bench/user_draws_fixture.h"
#include "store/entry_tables.h"
#include "store/fixed_text.h"
#include "store/search_file.h"
#include "store/winning_file.h"
#include "tests/tables/generated_tables.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#ifndef _WIN32
#include "bench/child_peak_memory.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
extern char** environ;
#endif

namespace kasuberu {
namespace {

using FillTables = void (*)(unsigned seed);

struct FullFiles
{
    std::string tickets;
    std::string winning;
};

// The realistic tables with the names a user types: Japanese ticket names of 8 to 14 bytes and
// class names such as "12等", all in code page 932, so that the output goes through the decoder.
void FillJapaneseNamedTables(unsigned seed)
{
    FillRealisticTables(seed);
    const char* names[] = {
        "\x93\x63\x92\x86 \x88\xea\x98\x59",                        // 田中 一郎
        "\x8d\xb2\x93\xa1 \x89\xd4\x8e\x71",                        // 佐藤 花子
        "\x97\xe9\x96\xd8\x8f\xa4\x93\x58",                         // 鈴木商店
        "\x92\x86\x91\xba \x82\xb3\x82\xad\x82\xe7",                // 中村 さくら
        "\x92\x72\x93\x63\x8f\xa4\x8e\x96\x87\x8a\x8e\x78\x93\x58", // 池田商事㈱支店
    };
    SearchEntry entry;
    for (int n = 1; n <= SearchCount(); ++n) {
        GetSearchEntry(0, n, entry);
        CopyText(entry.name, names[n % 5]);
        PutSearchEntry(n, entry);
    }
    PrizeClass cls;
    for (int n = 1; n <= PrizeCount(); ++n) {
        GetPrizeClass(n, cls);
        CopyText(cls.name, (std::to_string(n) + "\x93\x99").c_str()); // n等
        PutPrizeClass(n, cls);
    }
}

FullFiles WriteFullFiles(const char* name, FillTables fill)
{
    const std::filesystem::path& dir = BenchFolder();
    ClearSearchTable();
    ClearPrizeTable();
    fill(1);
    FullFiles files{(dir / (std::string(name) + ".dat")).string(),
                    (dir / (std::string(name) + ".ban")).string()};
    if (SaveSearchFile(files.tickets.c_str()) != 0 || SaveWinningFile(files.winning.c_str()) != 0) {
        std::abort();
    }
    return files;
}

// Runs kasuberu-check with args, its output thrown away; returns its exit status and adds the
// process's processor time (user and system) to cpuSeconds where the platform reports it, since
// wall time on a busy machine also holds the time spent waiting for a processor.
int RunCheck(const std::vector<std::string>& args, double& cpuSeconds)
{
#ifdef _WIN32
    std::string command = "\"" KASUBERU_CHECK_PATH "\"";
    for (const std::string& arg : args) {
        command += " \"" + arg + "\"";
    }
    static_cast<void>(cpuSeconds);
    return std::system((command + " >NUL 2>NUL").c_str());
#else
    std::vector<char*> argv{const_cast<char*>(KASUBERU_CHECK_PATH)};
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int status = -1;
    if (posix_spawn(&pid, KASUBERU_CHECK_PATH, &actions, nullptr, argv.data(), environ) == 0) {
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        cpuSeconds += static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                      static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    }
    posix_spawn_file_actions_destroy(&actions);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
}

std::vector<std::string> SearchArguments(const FullFiles& files, const char* show,
                                         const char* encoding)
{
    return {"search", "--show", show, "--encoding", encoding, files.tickets, files.winning};
}

void Search(benchmark::State& state, const char* name, FillTables fill, const char* show,
            const char* encoding)
{
    const std::vector<std::string> args =
        SearchArguments(WriteFullFiles(name, fill), show, encoding);
    double cpuSeconds = 0;
    for (auto _ : state) {
        const int status = RunCheck(args, cpuSeconds);
        if (status != 0 && status != 1) {
            state.SkipWithError("kasuberu-check failed");
            break;
        }
    }
    state.counters["process_cpu_ms"] =
        benchmark::Counter(cpuSeconds * 1e3, benchmark::Counter::kAvgIterations);
}

#ifndef _WIN32
// The peak resident memory of a kasuberu-check process, each run a fresh one; the largest of the
// runs. The time of these runs means nothing: the process is traced to read its peak.
void SearchPeakMemory(benchmark::State& state, const char* name, FillTables fill, const char* show,
                      const char* encoding)
{
    const std::vector<std::string> args =
        SearchArguments(WriteFullFiles(name, fill), show, encoding);
    long peakKilobytes = 0;
    for (auto _ : state) {
        const ChildPeak peak = RunForPeakMemory(KASUBERU_CHECK_PATH, args);
        if ((peak.exitStatus != 0 && peak.exitStatus != 1) || peak.peakKilobytes < 0) {
            state.SkipWithError("kasuberu-check failed or its peak could not be read");
            break;
        }
        peakKilobytes = std::max(peakKilobytes, peak.peakKilobytes);
    }
    state.counters["peak_rss_MB"] = static_cast<double>(peakKilobytes) / 1024.0;
}
#endif

// The user's data folder with 10,000 draws of their own, written once.
const std::filesystem::path& UserDataWithManyDraws()
{
    static const std::filesystem::path home = [] {
        const std::filesystem::path data = BenchFolder() / "user-data";
        WriteTypedUserDraws(data / "kasuberu" / "draws", 10000);
        return data;
    }();
    return home;
}

// Names the user's data folder to the programs run meanwhile, and gives the old one back after,
// so that the other benchmarks read what they read without it.
class UserDataHome
{
public:
#ifdef _WIN32
    static constexpr const char* kVariable = "APPDATA";
#else
    static constexpr const char* kVariable = "XDG_DATA_HOME";
#endif
    explicit UserDataHome(const std::filesystem::path& home)
    {
        if (const char* old = std::getenv(kVariable)) {
            m_old = old;
        }
        Set(home.string());
    }
    ~UserDataHome()
    {
        Set(m_old.value_or(std::string()));
    }
    UserDataHome(const UserDataHome&) = delete;
    UserDataHome& operator=(const UserDataHome&) = delete;

private:
    static void Set(const std::string& value)
    {
#ifdef _WIN32
        _putenv_s(kVariable, value.c_str());
#else
        if (value.empty()) {
            unsetenv(kVariable);
        } else {
            setenv(kVariable, value.c_str(), 1);
        }
#endif
    }

    std::optional<std::string> m_old;
};

void UserDrawsCommand(benchmark::State& state, const std::vector<std::string>& args)
{
    const UserDataHome home(UserDataWithManyDraws());
    double cpuSeconds = 0;
    for (auto _ : state) {
        if (RunCheck(args, cpuSeconds) != 0) {
            state.SkipWithError("kasuberu-check failed");
            break;
        }
    }
    state.counters["process_cpu_ms"] =
        benchmark::Counter(cpuSeconds * 1e3, benchmark::Counter::kAvgIterations);
}

// draws: every draw listed.
void UserDrawsList(benchmark::State& state)
{
    UserDrawsCommand(state, {"draws"});
}

// A search by the name of the catalogue's last draw, whose one ticket wins, so that the claim
// reminder looks the draw up as well.
void UserDrawSearchByName(benchmark::State& state)
{
    const std::filesystem::path tickets = BenchFolder() / "one-winner.dat";
    std::ofstream(tickets, std::ios::binary) << "X,B,123456\r\n";
    UserDrawsCommand(state, {"search", tickets.string(), "draw-1928-own9999"});
}

BENCHMARK(UserDrawsList)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(UserDrawSearchByName)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_CAPTURE(Search, japanese_all_utf8, "japanese", FillJapaneseNamedTables, "all", "utf-8")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(Search, realistic_all_utf8, "realistic", FillRealisticTables, "all", "utf-8")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(Search, realistic_all_cp932, "realistic", FillRealisticTables, "all", "cp932")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(Search, realistic_winners_utf8, "realistic", FillRealisticTables, "winners",
                  "utf-8")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

#ifndef _WIN32
BENCHMARK_CAPTURE(SearchPeakMemory, japanese_all_utf8, "japanese", FillJapaneseNamedTables, "all",
                  "utf-8")
    ->Iterations(3);
BENCHMARK_CAPTURE(SearchPeakMemory, realistic_all_utf8, "realistic", FillRealisticTables, "all",
                  "utf-8")
    ->Iterations(3);
#endif

} // namespace
} // namespace kasuberu

BENCHMARK_MAIN();
