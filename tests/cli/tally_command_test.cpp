#include "check_process.h"

#include <filesystem>

namespace kasuberu::test {
namespace {

const std::string kHonUtf8 = Hex("e6 9c ac"); // 本
const std::string kHonCp932 = Hex("96 7b");
const std::string kSatoUtf8 = Hex("e4 bd 90 e8 97 a4 20 e8 8a b1 e5 ad 90"); // 佐藤 花子

using TallyCommandTest = CheckProcessTest;

TEST_F(TallyCommandTest, CountsByLastDigitOrLastTwo)
{
    const std::string cards = Example("cards.dat");
    const CheckRun one = Run({"tally", cards});
    EXPECT_EQ(one.exitCode, 0);
    const std::vector<std::string> oneLines = Lines(one.out);
    ASSERT_EQ(oneLines.size(), 10u);
    EXPECT_EQ(oneLines[0], "0\t    3" + kHonUtf8); // 157620, 378250, 186530
    EXPECT_EQ(oneLines[7], "7\t    2" + kHonUtf8); // 205037, 849027

    const CheckRun two = Run({"tally", "--digits", "2", "--encoding", "cp932", cards});
    const std::vector<std::string> twoLines = Lines(two.out);
    ASSERT_EQ(twoLines.size(), 100u);
    EXPECT_EQ(twoLines[2], "02\t    1" + kHonCp932); // 702
    EXPECT_EQ(twoLines[99], "99\t    0" + kHonCp932);
}

TEST_F(TallyCommandTest, FileNamedOutsideCodePage932)
{
    // 𠮷한😀.dat, given as UTF-8: on Windows it reaches the program as UTF-16 and is opened by
    // its wide name; a narrow (ANSI) name could not hold it. A missing one is reported as such.
    const std::string name = Hex("f0 a0 ae b7 ed 95 9c f0 9f 98 80 2e 64 61 74");
    const std::filesystem::path path = m_dir / std::u8string(name.begin(), name.end());
    std::filesystem::copy_file(Example("cards.dat"), path);
    const std::u8string utf8Path = path.u8string();
    const std::string argument(utf8Path.begin(), utf8Path.end());
    const CheckRun run = Run({"tally", argument});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, Run({"tally", Example("cards.dat")}).out);

    std::filesystem::remove(path);
    const CheckRun missing = Run({"tally", argument});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.err.find(": " + argument + "\n"), std::string::npos) << missing.err;
}

TEST_F(TallyCommandTest, TicketsOfOneRow)
{
    const std::string cards = Example("cards.dat");
    const CheckRun run = Run({"tally", "--row", "7", cards});
    EXPECT_EQ(run.exitCode, 0);
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 2u); // 205037, 849027 in table order
    EXPECT_EQ(lines[0], "205037\tB1246\t" + kSatoUtf8);
    EXPECT_EQ(lines[1].substr(0, 13), "849027\tC1102\t");
    EXPECT_EQ(Lines(Run({"tally", "--row", "37", "--digits", "2", cards}).out).size(), 1u);
}

TEST_F(TallyCommandTest, RowWithoutTicketsSaysSo)
{
    const CheckRun run = Run({"tally", "--digits", "2", "--row", "5", Example("cards.dat")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "");
    // 下2桁が 05 のくじはありません
    EXPECT_EQ(run.err, Hex("e4 b8 8b 32 e6 a1 81 e3 81 8c 20 30 35 20 e3 81 ae e3 81 8f e3 81 98 "
                           "e3 81 af e3 81 82 e3 82 8a e3 81 be e3 81 9b e3 82 93 0a"));
}

TEST_F(TallyCommandTest, RowOutsideTheTallyIsAUsageError)
{
    const std::string cards = Example("cards.dat");
    for (const char* row : {"10", "-1", "x", "100"}) {
        const CheckRun run = Run({"tally", "--row", row, cards});
        EXPECT_EQ(run.exitCode, 2) << row;
        EXPECT_EQ(run.out, "") << row;
    }
    EXPECT_EQ(Run({"tally", "--digits", "2", "--row", "100", cards}).exitCode, 2);
    EXPECT_EQ(Run({"tally", "--digits", "3", cards}).exitCode, 2);
}

TEST_F(TallyCommandTest, EmptyTicketsAreRefused)
{
    const CheckRun run = Run({"tally", WriteFile("empty.dat", "")});
    EXPECT_EQ(run.exitCode, 2);
    // 検索データを入力してください
    EXPECT_EQ(run.err, Hex("e6 a4 9c e7 b4 a2 e3 83 87 e3 83 bc e3 82 bf e3 82 92 e5 85 a5 e5 8a "
                           "9b e3 81 97 e3 81 a6 e3 81 8f e3 81 a0 e3 81 95 e3 81 84 0a"));
}

} // namespace
} // namespace kasuberu::test
