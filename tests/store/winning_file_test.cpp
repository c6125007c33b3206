// Reading and writing the winning-number file: header and pair lines, the hostile files, and
// round trips.

#include "store/entry_tables.h"
#include "store/line_reader.h"
#include "store/winning_file.h"
#include "store_file_test.h"

#include <string>

namespace kasuberu {
namespace {

using namespace std::string_literals;

const std::string kFirst = "1\x93\x99"; // 1等 in Shift-JIS

std::string PairLines(int count)
{
    std::string lines;
    for (int k = 1; k <= count; ++k) {
        lines += std::to_string(k) + ",*" + std::to_string(k) + "\r\n";
    }
    return lines;
}

std::string PairTable(int count)
{
    std::string lines;
    for (int k = 1; k <= count; ++k) {
        const std::string number = std::to_string(k);
        lines.append(" ").append(number).append("|*").append(number).append("\n");
    }
    return lines;
}

using WinningFileTest = StoreFileTest;

TEST_F(WinningFileTest, ReadsHeaderAndPairLines)
{
    const std::string pairs = "12,345678\n*,*78\n";
    const std::string table = kFirst + ":2\n 12|345678\n *|*78\n";
    const struct
    {
        std::string bytes;
        int status;
        std::string table; // as PrizeTableText shows it
    } cases[] = {
        {kFirst + ",2\n" + pairs, 0, table},
        {kFirst + ",,2\n" + pairs, 0, table},
        {kFirst + ",2,memo\n" + pairs, 0, table},
        {kFirst + ", 2\n" + pairs, 0, table},
        {kFirst + ",\t2\n" + pairs, 0, table},
        {kFirst + ",\v2\n" + pairs, 0, table},
        {kFirst + ",\f2\n" + pairs, 0, table},
        {kFirst + ",\t\f2\n" + pairs, 0, table},
        {",," + kFirst + ",+2\n" + pairs, 0, table},
        {kFirst + ",0\nB,0\n", 0, kFirst + ":0\nB:0\n"},
        {kFirst + ",abc\nB,0\n", 0, kFirst + ":0\nB:0\n"},
        {kFirst + "\nB,0\n", 0, "B:0\n"},
        {",2\nB,0\n", 0, "B:0\n"},
        {kFirst + ",1000\n", -2, ""},
        {"A,   1\n1,2\n", -2, ""},
        {"A, 1x\n1,2\n", 0, "A:1\n 1|2\n"},
        {kFirst + ",-99\nB,0\n", 0, kFirst + ":0\nB:0\n"},
        {"A,2\n12,,345678\n12,345678,memo\n", 0, "A:2\n 12|345678\n 12|345678\n"},
        {"A,1\n,345678\n", -2, ""},
        {"A,1\n12\n", -2, ""},
        {"A,1\n123456789,1\n", -2, ""},
        {"A,1\n12,12345678901234567\n", -2, ""},
        {"A,1\n12345678,1234567890123456\n", 0, "A:1\n 12345678|1234567890123456\n"},
        {"A,1\n1,2\n12,345678\n", -2, ""},
        {"A,1\n1,2\n*,*\n", 0, "A:1\n 1|2\n*:0\n"},
        {"A,2\n1,2\nB,0\n", 0, "A:2\n 1|2\n B|0\n"},
        {"A,3\n1,2\n", -2, ""},
        {"A,0\n\n\0x\nB,0\n"s, 0, "A:0\nB:0\n"},
        {"A,2\n\n1,2\n", 0, "A:2\n |\n 1|2\n"},
        {"A,2\n\0x\n1,2"s, 0, "A:2\n |\n 1|2\n"},
        {"A,2\n12345678,1234567890123456,mmmmmmx,y\n", 0,
         "A:2\n 12345678|1234567890123456\n x|y\n"},
        {"A,1\n12345678,12345678901234567890123456\n", -2, ""},
        {std::string(255, 'N') + ",0,mmm" + "B,0\n", 0, std::string(255, 'N') + ":0\nB:0\n"},
        {std::string(256, 'N') + ",0\n", -2, ""},
        {"A\r,1\r\n\r*\r,\r1\rB,0\x1a\nC,0\n", 0, "A:1\n *|1B\n"},
        {"A,1\n*,1\x1a\nB,0\n", 0, "A:1\n *|1\n"},
        {"A,1\n\x1a*,1\n", -2, ""},
        {"A,40\n" + PairLines(40) + "B,0\n", 0, "A:32\n" + PairTable(32) + "B:0\n"},
        {"A,999\n" + PairLines(999), 0, "A:32\n" + PairTable(32)},
        {"A,33\n" + PairLines(32) + "12\nB,0\n", 0, "A:32\n" + PairTable(32) + "B:0\n"},
        {"", 0, ""},
    };
    for (const auto& c : cases) {
        ClearPrizeTable();
        WriteBytes("t.ban", c.bytes);
        EXPECT_EQ(LoadWinningFile(PathOf("t.ban").c_str()), c.status) << c.bytes;
        EXPECT_EQ(PrizeTableText(), c.table) << c.bytes;
    }
}

TEST_F(WinningFileTest, LoadsTheFirst32ClassesOnly)
{
    std::string bytes;
    for (int n = 1; n <= 32; ++n) {
        const std::string number = std::to_string(n);
        bytes.append("C").append(number).append(",1\r\n*,*").append(number).append("\r\n\r\n");
    }
    WriteBytes("t.ban", bytes + "C33,1000\r\n");
    EXPECT_EQ(LoadWinningFile(PathOf("t.ban").c_str()), 0);
    EXPECT_EQ(PrizeCount(), 32);
    EXPECT_STREQ(PrizeTableInPlace().classes[31].numberPatterns[0], "*32");
}

TEST_F(WinningFileTest, ABlankPairLineLeavesNothingOfAnEarlierTable)
{
    WriteBytes("full.ban", "A,2\n1,2\n3,4\n");
    ASSERT_EQ(LoadWinningFile(PathOf("full.ban").c_str()), 0);
    WriteBytes("blank.ban", "A,2\n\n\n");
    ASSERT_EQ(LoadWinningFile(PathOf("blank.ban").c_str()), 0);
    EXPECT_EQ(PrizeTableText(), "A:2\n |\n |\n");
}

TEST_F(WinningFileTest, AFailedLoadEmptiesTheTableAndAMissingFileKeepsIt)
{
    WriteBytes("good.ban", "A,1\n1,2\nB,0\n");
    ASSERT_EQ(LoadWinningFile(PathOf("good.ban").c_str()), 0);
    EXPECT_EQ(LoadWinningFile(PathOf("missing.ban").c_str()), -1);
    EXPECT_EQ(LoadWinningFile(m_dir.string().c_str()), -1);
    EXPECT_EQ(PrizeTableText(), "A:1\n 1|2\nB:0\n");

    PrizeTableInPlace().dirty = 1;
    WriteBytes("bad.ban", "C,1\n1\n");
    EXPECT_EQ(LoadWinningFile(PathOf("bad.ban").c_str()), -2);
    EXPECT_EQ(PrizeCount(), 0);
    EXPECT_EQ(WinningDirty(), 0);
    EXPECT_STREQ(PrizeTableInPlace().classes[0].name, "");
    EXPECT_STREQ(PrizeTableInPlace().classes[0].groupPatterns[0], "");
}

TEST_F(WinningFileTest, ReadPairLinesNeedsAReader)
{
    PrizeClass cls{};
    EXPECT_EQ(ReadPairLines(nullptr, cls, 1), -1);
}

TEST_F(WinningFileTest, SavesCrLfLinesThatReadBack)
{
    const std::string bytes = kFirst + ",2\r\n*,123456\r\n12345678,1234567890123456\r\n" +
                              "B,0\r\n" + std::string(255, 'N') + ",1\r\n\x93\x99,*9\r\n";
    WriteBytes("in.ban", bytes);
    ASSERT_EQ(LoadWinningFile(PathOf("in.ban").c_str()), 0);
    const std::string table = PrizeTableText();
    PrizeTableInPlace().dirty = 1;
    ASSERT_EQ(SaveWinningFile(PathOf("out.ban").c_str()), 0);
    EXPECT_EQ(WinningDirty(), 0);
    EXPECT_EQ(ReadBytes("out.ban"), bytes);
    ClearPrizeTable();
    ASSERT_EQ(LoadWinningFile(PathOf("out.ban").c_str()), 0);
    EXPECT_EQ(PrizeTableText(), table);
}

TEST_F(WinningFileTest, SavingAnEmptyTableTouchesNoFile)
{
    WriteBytes("old.ban", "A,0\r\n");
    EXPECT_EQ(SaveWinningFile(PathOf("old.ban").c_str()), -3);
    EXPECT_EQ(ReadBytes("old.ban"), "A,0\r\n");
}

} // namespace
} // namespace kasuberu
