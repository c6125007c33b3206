#include "check_process.h"

namespace kasuberu::test {
namespace {

const std::string kUsageHeadUtf8 = Hex("e4 bd bf e3 81 84 e6 96 b9 3a"); // 使い方:

using UsageTest = CheckProcessTest;

TEST_F(UsageTest, UsageErrorsPrintTheUsageAndExitTwo)
{
    const std::string cards = Example("cards.dat");
    const std::string winning = Example("otoshidama-2026.ban");
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"check"},
        {"search", cards},
        {"search", cards, winning, "extra"},
        {"search", "--digits", "2", cards, winning}, // an option of another command
        {"search", "--show", "some", cards, winning},
        {"search", "--show", "class=0", cards, winning},
        {"search", "--show", "class=x", cards, winning},
        {"search", "--encoding", "latin1", cards, winning},
        {"search", cards, winning, "--show"}, // no value
        {"quick", winning, "12"},
        {"tally", "--verbose", cards},
    };
    for (const std::vector<std::string>& args : cases) {
        const CheckRun run = Run(args);
        const std::string what = args.empty() ? "(none)" : args[0] + " ...";
        EXPECT_EQ(run.exitCode, 2) << what;
        EXPECT_EQ(run.out, "") << what;
        EXPECT_NE(run.err.find(kUsageHeadUtf8), std::string::npos) << what;
    }
}

TEST_F(UsageTest, HelpAndVersion)
{
    const CheckRun help = Run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.out.substr(0, kUsageHeadUtf8.size()), kUsageHeadUtf8);
    EXPECT_NE(help.out.find("kasuberu-check tally"), std::string::npos);
    const CheckRun version = Run({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out.substr(0, 15), "kasuberu-check ");
}

TEST_F(UsageTest, DoubleDashEndsTheOptions)
{
    // A group that starts like an option.
    const std::string winning = WriteFile("dash.ban", "X,1\r\n--a,1\r\n");
    const CheckRun run = Run({"quick", winning, "--", "--a", "1"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out.substr(0, 6), "--a 1 ");
}

} // namespace
} // namespace kasuberu::test
