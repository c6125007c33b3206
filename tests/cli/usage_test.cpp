#include "check_process.h"
#include "cli/check_help.h"
#include "cli/check_manual.h"
#include "cli/check_table.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace kasuberu::test {
namespace {

const std::string kUsageHeadUtf8 = Hex("e4 bd bf e3 81 84 e6 96 b9 3a"); // 使い方:
const std::string kOperandsHeadUtf8 =
    Hex("e3 83 95 e3 82 a1 e3 82 a4 e3 83 ab e3 81 a8 e5 bc 95 e6 95 b0 3a"); // ファイルと引数:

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
        {"search", cards, winning, "--show"},    // no value
        {"search", "--csv=yes", cards, winning}, // a value for an option that takes none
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

// search writes its list one way: two outputs at once are a usage error, and neither is written.
TEST_F(UsageTest, OutputsThatCannotGoTogetherAreAUsageError)
{
    const std::string cards = Example("cards.dat");
    const std::string winning = Example("otoshidama-2026.ban");
    const std::string pdf = (m_dir / "list.pdf").string();
    const std::string xlsx = (m_dir / "list.xlsx").string();
    const struct
    {
        std::vector<std::string> args;
        std::string given;
    } cases[] = {
        {{"search", "--pdf", pdf, "--xlsx", xlsx, cards, winning}, "--xlsx --pdf"},
        {{"search", "--csv", "--xlsx", xlsx, cards, winning}, "--csv --xlsx"},
        {{"search", "--pdf=" + pdf, cards, winning, "--csv"}, "--csv --pdf"},
        {{"search", "--csv", "--xlsx", xlsx, "--pdf", pdf, cards, winning}, "--csv --xlsx --pdf"},
    };
    // 一緒に指定できないオプションです
    const std::string conflict = Hex("e4 b8 80 e7 b7 92 e3 81 ab e6 8c 87 e5 ae 9a e3 81 a7 e3 81 "
                                     "8d e3 81 aa e3 81 84 e3 82 aa e3 83 97 e3 82 b7 e3 83 a7 e3 "
                                     "83 b3 e3 81 a7 e3 81 99");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        const CheckRun run = Run(c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(Lines(run.err).at(0), conflict + ": " + c.given);
        EXPECT_NE(run.err.find(kUsageHeadUtf8), std::string::npos);
        EXPECT_FALSE(std::filesystem::exists(pdf));
        EXPECT_FALSE(std::filesystem::exists(xlsx));
    }
}

// The help of each output option names the other two, which it cannot go with.
TEST_F(UsageTest, SearchHelpSaysWhichOutputsCannotGoTogether)
{
    const std::string help = Run({"search", "--help"}).out;
    // とは一緒に指定できません
    const std::string cannot = Hex("e3 81 a8 e3 81 af e4 b8 80 e7 b7 92 e3 81 ab e6 8c 87 e5 ae "
                                   "9a e3 81 a7 e3 81 8d e3 81 be e3 81 9b e3 82 93");
    const std::string outputs[] = {"--csv", "--xlsx", "--pdf"};
    for (const std::string& option : outputs) {
        SCOPED_TRACE(option);
        const CheckOption* spec = FindCheckOption(*FindCheckCommand("search"), option);
        ASSERT_NE(spec, nullptr);
        // The description is the indented line under the option's form.
        const std::string head = "  " + OptionForm(*spec) + "\n      ";
        const std::size_t start = help.find(head);
        ASSERT_NE(start, std::string::npos);
        const std::string description = help.substr(
            start + head.size(), help.find('\n', start + head.size()) - start - head.size());
        EXPECT_NE(description.find(cannot), std::string::npos);
        for (const std::string& other : outputs) {
            if (other != option) {
                EXPECT_NE(description.find(other), std::string::npos) << other;
            }
        }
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

TEST_F(UsageTest, NoArgumentsPrintsOnlyTheUsage)
{
    const CheckRun run = Run({});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err.substr(0, kUsageHeadUtf8.size()), kUsageHeadUtf8);
    EXPECT_EQ(Run({"--help"}).out.substr(0, run.err.size()), run.err); // help opens with it
}

// Every command's help, asked for either way and wherever on the line, lists each option of the
// table with its value and default; a usage error shows that command's usage.
TEST_F(UsageTest, CommandHelpComesFromTheTable)
{
    for (const CheckCommandSpec& command : CheckCommands()) {
        const std::string name(command.name);
        const CheckRun help = Run({name, "--help"});
        EXPECT_EQ(help.exitCode, 0) << name;
        EXPECT_EQ(Run({name, "x", "-h", "y"}).out, help.out) << name;
        EXPECT_NE(help.out.find("kasuberu-check " + name), std::string::npos) << name;
        // No empty heading for a command without operands.
        EXPECT_EQ(help.out.find(kOperandsHeadUtf8) != std::string::npos, !command.operands.empty())
            << name;
        // What each exit code says of the files written is part of the command's contract.
        for (const CheckExitStatus& exit : command.exitStatuses) {
            EXPECT_NE(help.out.find("  " + std::to_string(exit.status) + "  " +
                                    std::string(exit.meaning) + '\n'),
                      std::string::npos)
                << name << " " << exit.status;
        }
        for (const CheckOption& option : command.options) {
            EXPECT_NE(help.out.find(OptionForm(option)), std::string::npos) << name;
            if (!option.defaultValue.empty()) {
                // （既定: VALUE）
                const std::string shown = Hex("ef bc 88 e6 97 a2 e5 ae 9a 3a 20") +
                                          std::string(option.defaultValue) + Hex("ef bc 89");
                EXPECT_NE(help.out.find(shown), std::string::npos) << name << " " << option.name;
            }
        }
        const CheckRun wrong = Run({name, "--no-such-option"});
        EXPECT_EQ(wrong.exitCode, 2) << name;
        EXPECT_NE(wrong.err.find(CommandSynopsis(command)), std::string::npos) << name;
    }
}

TEST_F(UsageTest, ManualPageNamesEveryCommandOptionAndExitCode)
{
    const std::string page = CheckManualPage();
    const auto roff = [](std::string text) {
        for (std::size_t at = text.find('-'); at != std::string::npos;
             at = text.find('-', at + 2)) {
            text.replace(at, 1, "\\-");
        }
        return text;
    };
    for (const CheckCommandSpec& command : CheckCommands()) {
        EXPECT_NE(page.find(".SS " + std::string(command.name)), std::string::npos);
        for (const CheckOption& option : command.options) {
            EXPECT_NE(page.find(roff(OptionForm(option))), std::string::npos) << option.name;
        }
        for (const CheckExitStatus& exit : command.exitStatuses) {
            EXPECT_NE(page.find("  " + std::to_string(exit.status) + "  " +
                                roff(std::string(exit.meaning)) + '\n'),
                      std::string::npos)
                << command.name << " " << exit.status;
        }
    }
}

TEST_F(UsageTest, DoubleDashEndsTheOptions)
{
    // A group that starts like an option.
    const std::string winning = WriteFile("dash.ban", "X,1\r\n--a,1\r\n");
    const CheckRun run = Run({"quick", winning, "--", "--a", "1"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out.substr(0, 6), "--a 1 ");
}

TEST_F(UsageTest, ArgumentThatIsNotTextIsRefused)
{
#ifndef _WIN32
    GTEST_SKIP() << "arguments are bytes here, handed over unchanged: only Windows hands them "
                    "over as UTF-16, which a lone surrogate makes invalid";
#else
    // A lone high surrogate as the group: no UTF-16 text.
    const std::filesystem::path program =
        std::filesystem::path(KASUBERU_CHECK_PATH).make_preferred();
    const std::wstring command = L"\"" + program.wstring() + L"\" quick x \xd800 1 >\"" +
                                 (m_dir / "stdout").wstring() + L"\" 2>\"" +
                                 (m_dir / "stderr").wstring() + L"\"";
    // cmd /c drops the first and the last quote: one more pair keeps the program's own.
    EXPECT_EQ(_wsystem((L"\"" + command + L"\"").c_str()), 2);
    std::ifstream in(m_dir / "stderr", std::ios::binary);
    std::ostringstream err;
    err << in.rdbuf();
    // 引数が正しい文字列ではありません: the argument with U+FFFD where the surrogate was
    EXPECT_EQ(ToHex(err.str()),
              ToHex(Hex("e5 bc 95 e6 95 b0 e3 81 8c e6 ad a3 e3 81 97 e3 81 84 "
                        "e6 96 87 e5 ad 97 e5 88 97 e3 81 a7 e3 81 af e3 81 82 "
                        "e3 82 8a e3 81 be e3 81 9b e3 82 93 3a 20 ef bf bd 0a")));
#endif
}

} // namespace
} // namespace kasuberu::test
