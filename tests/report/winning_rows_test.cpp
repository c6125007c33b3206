#include "hex_bytes.h"
#include "table_fixture.h"

#include "report/winning_rows.h"
#include "store/entry_tables.h"

namespace kasuberu::test {
namespace {

using WinningRowsTest = TableFixture;

std::vector<std::string> Flatten(const WinningRows& result)
{
    std::vector<std::string> rows;
    for (const WinningRow& row : result.rows) {
        rows.push_back(row.groupPattern + "," + row.numberPattern);
    }
    return rows;
}

TEST_F(WinningRowsTest, SelectionsShowAllPairsOrOneClass)
{
    AddClass("one", {{"1", "11"}, {"*", "12"}});
    AddClass("two", {{"2", "21"}});
    const std::vector<std::string> all = {"1,11", "*,12", "2,21"};
    struct Case
    {
        int selection;
        std::vector<std::string> rows;
        int endsOn;
    };
    const Case cases[] = {
        {0, all, 0},      {1, all, 1}, {2, {"1,11", "*,12"}, 2},
        {3, {"2,21"}, 3}, {4, {}, 0},  {-1, {}, 0},
    };
    for (const Case& c : cases) {
        const WinningRows result = FillWinningRows(c.selection);
        EXPECT_EQ(Flatten(result), c.rows) << c.selection;
        EXPECT_EQ(result.selection, c.endsOn) << c.selection;
        EXPECT_EQ(result.filterItems,
                  (std::vector<std::string>{Hex("91 53 95 5c 8e a6"), Hex("93 96 82 bd 82 e8"),
                                            "one", "two"}));
    }
}

TEST_F(WinningRowsTest, NoClassesEndOnShowAll)
{
    const WinningRows result = FillWinningRows(1);
    EXPECT_TRUE(result.rows.empty());
    EXPECT_EQ(result.filterItems.size(), 2u);
    EXPECT_EQ(result.selection, 0);
}

TEST_F(WinningRowsTest, ClassWithoutPairsStillCountsAsShown)
{
    AddClass("empty", {});
    EXPECT_EQ(FillWinningRows(2).selection, 2);
}

// A reading tells apart every change a search would see: the pairs moved to another class too,
// though the list of every pair stays the same.
TEST_F(WinningRowsTest, PrizeListReadingsDifferWhereASearchWould)
{
    AddClass("one", {{"1", "11"}, {"*", "12"}});
    AddClass("two", {{"2", "21"}});
    const PrizeList read = ReadPrizeList();
    EXPECT_EQ(read.names, (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(ReadPrizeList(), read);
    const WinningRows shown = FillWinningRows(0);
    ClearPrizeTable();
    AddClass("one", {{"1", "11"}});
    AddClass("two", {{"*", "12"}, {"2", "21"}});
    EXPECT_EQ(FillWinningRows(0), shown);
    EXPECT_NE(ReadPrizeList(), read);
}

} // namespace
} // namespace kasuberu::test
