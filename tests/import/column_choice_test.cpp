#include "hex_bytes.h"
#include "import/column_choice.h"

#include <gtest/gtest.h>

namespace kasuberu::test {
namespace {

const std::string kName = Hex("e5 90 8d e5 89 8d");   // 名前
const std::string kShimei = Hex("e6 b0 8f e5 90 8d"); // 氏名
const std::string kFamily = Hex("e5 a7 93");          // 姓
const std::string kGiven = Hex("e5 90 8d");           // 名
const std::string kGroup = Hex("e7 b5 84");           // 組
const std::string kNumber = Hex("e7 95 aa e5 8f b7"); // 番号

struct GuessCase
{
    std::string header;
    std::vector<int> name;
    int group;
    int number;
    bool header_;
};

TEST(ColumnChoiceTest, GuessesFromTheHeaderRow)
{
    const GuessCase cases[] = {
        {kName + "," + kGroup + "," + kNumber, {0}, 1, 2, true},
        {"memo," + kNumber + "," + kGroup + "," + kShimei, {3}, 2, 1, true},
        {" Number ,GROUP,Name", {2}, 1, 0, true},
        {kFamily + "," + kGiven + ",x," + kGroup + "," + kNumber, {0, 1}, 3, 4, true},
        // 名前 wins over 姓 and 名; a header that names only some columns leaves the rest open.
        {kFamily + "," + kGiven + "," + kName, {2}, -1, -1, true},
        // A family or a given name alone is no name.
        {kFamily + "," + kGroup + "," + kNumber, {}, 1, 2, true},
        {kGroup + "," + kNumber + "," + kGiven, {}, 0, 1, true},
        // No known name: the first row is a ticket in the program's own order.
        {"a,1,2", {0}, 1, 2, false},
    };
    for (const GuessCase& c : cases) {
        SCOPED_TRACE(ToHex(c.header));
        const ColumnChoice choice = GuessColumns(ReadCsvBytes(c.header + "\r\n"));
        EXPECT_EQ(choice.name, c.name);
        EXPECT_EQ(choice.group, c.group);
        EXPECT_EQ(choice.number, c.number);
        EXPECT_EQ(choice.header, c.header_);
    }
}

TEST(ColumnChoiceTest, FindsAColumnByNumberFromOneOrByHeaderName)
{
    const CsvTable table = ReadCsvBytes("id, " + kGroup + " ,Tel\r\n1,2,3\r\n");
    EXPECT_EQ(FindColumn(table, "1"), 0);
    EXPECT_EQ(FindColumn(table, "3"), 2);
    EXPECT_EQ(FindColumn(table, "4"), -1);
    EXPECT_EQ(FindColumn(table, kGroup), 1);
    EXPECT_EQ(FindColumn(table, "tel"), 2);
    EXPECT_EQ(FindColumn(table, "0"), -1);
    EXPECT_EQ(FindColumn(table, "99999"), -1);
    EXPECT_EQ(FindColumn(table, "fax"), -1);
    EXPECT_EQ(FindColumn(table, ""), -1);
    EXPECT_EQ(ColumnCount(table), 3);
}

} // namespace
} // namespace kasuberu::test
