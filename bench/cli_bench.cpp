// The whole kasuberu-check process at full capacity (10000 tickets, 32 classes of 32 pairs):
// start, load both files, search, write every row. The files are written once by the store from
// the realistic generated tables of the search benchmark (its hostile tables hold groups longer
// than a file may carry). Wall time per run; run from a Release build.

#include "generated_tables.h"
#include "store/entry_tables.h"
#include "store/search_file.h"
#include "store/winning_file.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#ifndef _WIN32
#include <fcntl.h>
#include <spawn.h>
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

FullFiles WriteFullFiles(const char* name, FillTables fill)
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "kasuberu-bench-cli";
    std::filesystem::create_directories(dir);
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

// Runs kasuberu-check with args, its output thrown away; returns its exit status.
int RunCheck(const std::vector<std::string>& args)
{
#ifdef _WIN32
    std::string command = "\"" KASUBERU_CHECK_PATH "\"";
    for (const std::string& arg : args) {
        command += " \"" + arg + "\"";
    }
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
        waitpid(pid, &status, 0);
    }
    posix_spawn_file_actions_destroy(&actions);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
}

void Search(benchmark::State& state, const char* name, FillTables fill, const char* show,
            const char* encoding)
{
    const FullFiles files = WriteFullFiles(name, fill);
    const std::vector<std::string> args = {"search", "--show",      show,         "--encoding",
                                           encoding, files.tickets, files.winning};
    for (auto _ : state) {
        const int status = RunCheck(args);
        if (status != 0 && status != 1) {
            state.SkipWithError("kasuberu-check failed");
            break;
        }
    }
}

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

} // namespace
} // namespace kasuberu

BENCHMARK_MAIN();
