// Reading and writing the search-data file: how lines split, the hostile files, and round trips.

#include "store/entry_tables.h"
#include "store/search_file.h"
#include "store_file_test.h"

#include <string>

namespace kasuberu {
namespace {

using namespace std::string_literals;

const std::string kFriend = "\x97"
                            "F\x90"
                            "lA";      // 友人A in Shift-JIS
const std::string kPrize = "\x93\x99"; // 等: four of them fill a group of 8 bytes

using SearchFileTest = StoreFileTest;

TEST_F(SearchFileTest, SplitsLinesIntoEntries)
{
    const struct
    {
        std::string line;
        int status;
        std::string table; // as SearchTableText shows it
    } cases[] = {
        {kFriend + ",12,345678", 0, kFriend + "|12|345678\n"},
        {kFriend + ",,345678", 0, kFriend + "||345678\n"},
        {kFriend + ",,,345678", 0, kFriend + "||345678\n"},
        {kFriend + ",12,,,345678", 0, kFriend + "|12|345678\n"},
        {kFriend + ",12,345678,memo", 0, kFriend + "|12|345678\n"},
        {",," + kFriend + ",12,345678", 0, kFriend + "|12|345678\n"},
        {kFriend + ",12,", 0, ""},
        {kFriend, 0, ""},
        {",12,345678", 0, ""},
        {",,,", 0, ""},
        {"", 0, ""},
        {" a ,\"b\", c ", 0, " a |\"b\"| c \n"},
        {"\xef\xbc,\x81\x43,1", 0, "\xef\xbc|\x81\x43|1\n"},
        {",12,123456789", -2, ""},
        {kFriend + ",123456789,1", -2, ""},
        {"a," + kPrize + kPrize + kPrize + kPrize + ",1", 0,
         "a|" + kPrize + kPrize + kPrize + kPrize + "|1\n"},
        {"a," + kPrize + kPrize + kPrize + kPrize + "x,1", -2, ""},
        {"a,1,1234567890123456", 0, "a|1|1234567890123456\n"},
        {"a,1,12345678901234567", -2, ""},
        {"a,1,12345678901234567,", -2, ""},
        {std::string(255, 'n') + ",1,2", 0, std::string(255, 'n') + "|1|2\n"},
        {std::string(256, 'n') + ",1,2", -2, ""},
        {std::string(256, 'n'), -2, ""},
    };
    for (const auto& c : cases) {
        ClearSearchTable();
        WriteBytes("t.dat", c.line + "\r\n");
        EXPECT_EQ(LoadSearchFile(PathOf("t.dat").c_str()), c.status) << c.line;
        EXPECT_EQ(SearchTableText(), c.table) << c.line;
    }
}

TEST_F(SearchFileTest, ReadsHostileBytesByTheLineRules)
{
    const std::string memo290 = "a,1,2," + std::string(284, 'm'); // 290 bytes
    const struct
    {
        const char* what;
        std::string bytes;
        int status;
        std::string table;
    } cases[] = {
        {"empty file", "", 0, ""},
        {"LF alone, no end on the last line", "a,1,2\nb,,3", 0, "a|1|2\nb||3\n"},
        {"lone CR bytes", "a\r,1\r,\r2\r\r\n\r", 0, "a|1|2\n"},
        {"0x1A ends the file", "a,1,2\x1a,3\r\nb,4,5\r\n", 0, "a|1|2\n"},
        {"NUL first", "a,1,2\r\n\0b,1,2\r\n"s, -2, ""},
        {"NUL ends the text", "a,1\0,2\r\nb,1,2\0zz\r\n"s, 0, "b|1|2\n"},
        {"290 bytes", memo290 + "\r\n", 0, "a|1|2\n"},
        {"290 bytes and CRs", "\r" + memo290 + "\r\r\n", 0, "a|1|2\n"},
        {"291 bytes", memo290 + "m\r\n", -2, ""},
        {"291 bytes, no line end", memo290 + "m", 0, "a|1|2\n"},
        {"over-long line", "a,1,2\n" + std::string(1000, 'x') + "\n", -2, ""},
        {"NUL early in a cut line", "a,1,2\0"s + std::string(293, 'x') + "b,1,2\r\n", 0,
         "a|1|2\nb|1|2\n"},
    };
    for (const auto& c : cases) {
        ClearSearchTable();
        WriteBytes("t.dat", c.bytes);
        EXPECT_EQ(LoadSearchFile(PathOf("t.dat").c_str()), c.status) << c.what;
        EXPECT_EQ(SearchTableText(), c.table) << c.what;
    }
}

TEST_F(SearchFileTest, LoadsTheFirst10000EntriesOnly)
{
    std::string bytes;
    for (int n = 1; n <= 10000; ++n) {
        const std::string number = std::to_string(n);
        bytes.append("n").append(number).append(",,").append(number);
        bytes.append(n % 2 ? "\r\n,,\r\n" : "\n");
    }
    WriteBytes("t.dat", bytes + "over,,1\r\n" + std::string(400, 'x'));
    EXPECT_EQ(LoadSearchFile(PathOf("t.dat").c_str()), 0);
    EXPECT_EQ(SearchCount(), 10000);
    EXPECT_STREQ(SearchTableInPlace().Name(9999), "n10000");
}

TEST_F(SearchFileTest, LoadReplacesTheEntriesAndKeepsHitsAndCursor)
{
    TicketSlot& slot = SearchTableInPlace().entries[0];
    slot.hitMask = 6;
    SetEditCursor(3);
    SearchTableInPlace().dirty = 1;
    WriteBytes("t.dat", "a,1,2\r\n");
    ASSERT_EQ(LoadSearchFile(PathOf("t.dat").c_str()), 0);
    EXPECT_EQ(SearchDirty(), 0);
    EXPECT_EQ(EditCursor(), 3);
    EXPECT_EQ(slot.hitMask, 6u);

    EXPECT_EQ(LoadSearchFile(PathOf("missing.dat").c_str()), -1);
    EXPECT_EQ(LoadSearchFile(m_dir.string().c_str()), -1);
    EXPECT_EQ(SearchTableText(), "a|1|2\n");

    WriteBytes("bad.dat", "b,1,2\r\nc,123456789,1\r\n");
    EXPECT_EQ(LoadSearchFile(PathOf("bad.dat").c_str()), -2);
    EXPECT_EQ(SearchCount(), 0);
    EXPECT_EQ(EditCursor(), -1);
    EXPECT_STREQ(SearchTableInPlace().Name(0), "");
    EXPECT_EQ(slot.hitMask, 0u);
}

TEST_F(SearchFileTest, SavesCrLfLinesThatReadBack)
{
    const std::string bytes = kFriend + ",12,345678\r\n" + "b,,1234567890123456\r\n" +
                              std::string(255, 'n') + "," + kPrize + kPrize + kPrize + kPrize +
                              ",1\r\n";
    WriteBytes("in.dat", bytes);
    ASSERT_EQ(LoadSearchFile(PathOf("in.dat").c_str()), 0);
    const std::string table = SearchTableText();
    SearchTableInPlace().dirty = 1;
    ASSERT_EQ(SaveSearchFile(PathOf("out.dat").c_str()), 0);
    EXPECT_EQ(SearchDirty(), 0);
    EXPECT_EQ(ReadBytes("out.dat"), bytes);
    ClearSearchTable();
    ASSERT_EQ(LoadSearchFile(PathOf("out.dat").c_str()), 0);
    EXPECT_EQ(SearchTableText(), table);
}

TEST_F(SearchFileTest, SavingAnEmptyTableTouchesNoFile)
{
    WriteBytes("old.dat", "a,1,2\r\n");
    EXPECT_EQ(SaveSearchFile(PathOf("old.dat").c_str()), -3);
    EXPECT_EQ(ReadBytes("old.dat"), "a,1,2\r\n");
    EXPECT_EQ(SaveSearchFile(PathOf("new.dat").c_str()), -3);
    EXPECT_FALSE(std::filesystem::exists(PathOf("new.dat")));
}

} // namespace
} // namespace kasuberu

namespace kasuberu {
namespace {

// The lines a load drops or cuts, which saving the table again would lose.
TEST_F(SearchFileTest, FindsTheFirstLineTheLoadDoesNotKeep)
{
    const struct
    {
        std::string bytes;
        int line;
    } cases[] = {
        {"a,12,345678\r\nb,,1\nc,12,,,9", 0},
        {"a,12,345678\r\nb,1,2,memo\r\n", 2},
        {"a,12,345678\r\n\r\nb,1,2\r\n", 2},
        {"a,12,345678\r\nb,12\r\n", 2},
        {"a,12,345678\r\nb,12,\r\n", 2},
        {",,,\r\na,1,2\r\n", 1},
        {"a,1," + std::string(300, '9') + "\r\n", 1},
        // A NUL byte ends the line for the load, an end-of-file mark the file.
        {"a,12,345678\r\nb,1,2\0memo\r\n"s, 2},
        {"a,12,345678\r\nb,1,2\x1a\r\nc,1,3\r\n", 2},
        {"a,12,345678\r\n\x1a"
         "c,1,3\r\n",
         2},
        {"a,12,345678\r\n\x1a", 0},
    };
    for (const auto& c : cases) {
        WriteBytes("t.dat", c.bytes);
        EXPECT_EQ(FirstUnkeptSearchLine(PathOf("t.dat").c_str()), c.line) << c.bytes;
    }
    std::string full;
    for (int n = 0; n < kSearchCapacity; ++n) {
        full += "t,1," + std::to_string(n) + "\r\n";
    }
    WriteBytes("full.dat", full + "over,1,2\r\n");
    EXPECT_EQ(FirstUnkeptSearchLine(PathOf("full.dat").c_str()), kSearchCapacity + 1);
    EXPECT_EQ(FirstUnkeptSearchLine(PathOf("missing.dat").c_str()), -1);
}

} // namespace
} // namespace kasuberu
