#include "check_process.h"

#include <algorithm>
#include <filesystem>

namespace kasuberu::test {
namespace {

using DrawsCommandTest = CheckProcessTest;

// The TAB-separated fields of a line whose last field is never empty.
std::vector<std::string> Fields(std::string line)
{
    std::replace(line.begin(), line.end(), '\t', '\n');
    return Lines(line);
}

TEST_F(DrawsCommandTest, ListsTheShippedDrawsNewestFirst)
{
    const CheckRun run = Run({"draws"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 8u);
    for (const std::string& line : lines) {
        const std::vector<std::string> fields = Fields(line);
        ASSERT_EQ(fields.size(), 4u) << line;
        EXPECT_TRUE(std::filesystem::is_regular_file(fields[3])) << line;
    }
    // Every shipped period is over by now; 2021's is not known.
    EXPECT_EQ(Fields(lines[0]), (std::vector<std::string>{"2025年（令和7年）お年玉付郵便はがき",
                                                          "2025年1月21日～7月22日", "終了しました",
                                                          Fields(lines[0])[3]}));
    EXPECT_EQ(std::filesystem::path(Fields(lines[0])[3]).filename(), "otoshidama-2025.ban");
    EXPECT_EQ(Fields(lines[4]), (std::vector<std::string>{"2021年（令和3年）お年玉付郵便はがき", "",
                                                          "", Fields(lines[4])[3]}));
}

TEST_F(DrawsCommandTest, SearchAndQuickTakeADrawName)
{
    const std::string cards = Example("cards.dat");
    // The shipped 2025 file has the same bytes as the example: the same result by name or by path
    // (no winner among the cards, so no reminder either).
    const CheckRun byPath = Run({"search", cards, Example("otoshidama-2025.ban")});
    const CheckRun byName = Run({"search", cards, "otoshidama-2025"});
    EXPECT_EQ(byName.exitCode, 1);
    EXPECT_EQ(byName.out, byPath.out);
    EXPECT_EQ(Lines(byName.out).size(), 20u);

    const CheckRun quick = Run({"quick", "otoshidama-2025", "A", "332832"});
    EXPECT_EQ(quick.exitCode, 0);
    EXPECT_EQ(quick.out, "A 332832 当たり！ 2等 3等 \n");

    const CheckRun unknown = Run({"quick", "otoshidama-1999", "A", "332832"});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_EQ(unknown.err, "ファイルが見つかりません: otoshidama-1999\n");
}

TEST_F(DrawsCommandTest, ResultOfAShippedDrawAddsTheClaimReminder)
{
    const std::string tickets = WriteFile("t.dat", "X,B,394371\r\n");
    const std::string ended = "この回の引換期間は 2024年7月17日 で終了しています。\n";
    const CheckRun shipped = Run({"search", tickets, "otoshidama-2024"});
    EXPECT_EQ(shipped.exitCode, 0);
    ASSERT_EQ(Lines(shipped.out).size(), 3u);
    EXPECT_EQ(Lines(shipped.out)[2] + "\n", ended);
    // The same numbers from a file of the user's own: no claim period known.
    const CheckRun own = Run({"search", tickets, Example("otoshidama-2024.ban")});
    EXPECT_EQ(Lines(own.out).size(), 2u);
    // No winner, no reminder.
    const std::string loser = WriteFile("l.dat", "X,B,000001\r\n");
    EXPECT_EQ(Lines(Run({"search", loser, "otoshidama-2024"}).out).size(), 2u);
}

} // namespace
} // namespace kasuberu::test
