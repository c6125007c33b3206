#include "table_fixture.h"

#include "hex_bytes.h"

#include "match/winning_search.h"
#include "report/result_rows.h"
#include "store/entry_tables.h"

namespace kasuberu::test {
namespace {

class ResultRowsTest : public TableFixture
{
protected:
    // Four tickets; the second wins classes 1 and 3, the fourth class 2, the first nothing, the
    // third class 3.
    void SetUpSearched()
    {
        SetTickets({{"a", "01", "111111"},
                    {"b", "02", "222222"},
                    {"c", "03", "333333"},
                    {"d", "04", "444444"}});
        AddClass("one", {{"02", "222222"}});
        AddClass("two", {{"*", "*44"}});
        AddClass("three", {{"*", "*2"}, {"03", "*"}});
        RunWinningSearch();
    }
};

struct ExpectedRow
{
    const char* caption;
    const char* name;
    const char* classText;
    int position;
};

void ExpectRows(const ResultRows& actual, int count, const std::vector<ExpectedRow>& expected)
{
    EXPECT_EQ(actual.count, count);
    ASSERT_EQ(actual.rows.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(actual.rows[i].caption, expected[i].caption);
        EXPECT_EQ(actual.rows[i].name, expected[i].name);
        EXPECT_EQ(actual.rows[i].classText, expected[i].classText);
        EXPECT_EQ(actual.rows[i].position, expected[i].position);
    }
}

TEST_F(ResultRowsTest, EveryTicketWithHitData)
{
    SetUpSearched();
    const ResultRows result = FillResultRows(ResultView::AllTickets(true));
    ExpectRows(result, 3,
               {{"1", "a", "", 1},
                {"2", "b", "one three ", 2},
                {"3", "c", "three ", 3},
                {"4", "d", "two ", 4}});
    EXPECT_EQ(result.rows[1].group, "02");
    EXPECT_EQ(result.rows[1].number, "222222");
}

TEST_F(ResultRowsTest, EveryTicketWithoutHitDataShowsBlankClasses)
{
    SetUpSearched();
    ExpectRows(FillResultRows(ResultView::AllTickets(false)), 0,
               {{"1", "a", "", 1}, {"2", "b", "", 2}, {"3", "c", "", 3}, {"4", "d", "", 4}});
}

TEST_F(ResultRowsTest, WinnersAreNumberedFromOneAndKeepTheirPositions)
{
    SetUpSearched();
    ExpectRows(FillResultRows(ResultView::Winners()), 3,
               {{"1", "b", "one three ", 2}, {"2", "c", "three ", 3}, {"3", "d", "two ", 4}});
}

TEST_F(ResultRowsTest, WinnersOfOneClassShowThatNameAlone)
{
    SetUpSearched();
    ExpectRows(FillResultRows(ResultView::OneClass(2)), 2,
               {{"1", "b", "three", 2}, {"2", "c", "three", 3}});
}

TEST_F(ResultRowsTest, NoWinnerGivesNoRowsOrBlankClasses)
{
    SetTickets({{"a", "01", "111111"}, {"b", "02", "222222"}});
    AddClass("one", {{"*", "999999"}});
    AddClass("two", {{"*", "888888"}});
    RunWinningSearch();
    ExpectRows(FillResultRows(ResultView::AllTickets(true)), 0,
               {{"1", "a", "", 1}, {"2", "b", "", 2}});
    ExpectRows(FillResultRows(ResultView::Winners()), 0, {});
    ExpectRows(FillResultRows(ResultView::OneClass(1)), 0, {});
}

TEST_F(ResultRowsTest, ClassNamesThatDoNotFitIn512BytesAreLeftOut)
{
    const std::string longFirst(255, 'x');
    const std::string longSecond(255, 'y');
    SetTickets({{"a", "01", "123456"}});
    AddClass(longFirst, {{"*", "*"}});
    AddClass(longSecond, {{"*", "*"}});
    AddClass("short", {{"*", "*"}});
    RunWinningSearch();
    const std::string expected = longFirst + " short ";
    ExpectRows(FillResultRows(ResultView::AllTickets(true)), 1, {{"1", "a", expected.c_str(), 1}});
    ExpectRows(FillResultRows(ResultView::OneClass(1)), 1, {{"1", "a", longSecond.c_str(), 1}});
}

// After a name of 255 bytes and its space, a second name fits while the text, its space and the
// NUL stay within 511 bytes: 256 + 253 + 2 is below 512, 256 + 254 + 2 is not.
TEST_F(ResultRowsTest, TheClassTextLimitHoldsAtExactly512Bytes)
{
    const std::string first(255, 'x');
    for (const auto& [length, fits] : {std::pair{253u, true}, {254u, false}}) {
        ClearPrizeTable();
        const std::string second(length, 'y');
        SetTickets({{"a", "01", "123456"}});
        AddClass(first, {{"*", "*"}});
        AddClass(second, {{"*", "*"}});
        RunWinningSearch();
        const std::string expected = first + " " + (fits ? second + " " : "");
        ExpectRows(FillResultRows(ResultView::AllTickets(true)), 1,
                   {{"1", "a", expected.c_str(), 1}});
    }
}

TEST_F(ResultRowsTest, UnknownClassGivesNoRows)
{
    SetUpSearched();
    for (int prizeClass : {-1, 3, 32}) {
        ExpectRows(FillResultRows(ResultView::OneClass(prizeClass)), 0, {});
    }
}

// The filter box's items choose what a search shows, and name it.
TEST_F(ResultRowsTest, FilterItemsGiveTheirViewsAndNames)
{
    SetUpSearched();
    struct Case
    {
        int filterIndex;
        ResultView view;
        std::string name;
    } const cases[] = {
        {0, ResultView::AllTickets(true), Hex("91 53 95 5c 8e a6")}, // 全表示
        {1, ResultView::Winners(), Hex("93 96 82 bd 82 e8")},        // 当たり
        {2, ResultView::OneClass(0), "one"},
        {4, ResultView::OneClass(2), "three"},
        {5, ResultView::OneClass(3), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filterIndex);
        EXPECT_EQ(ResultView::ForFilter(c.filterIndex), c.view);
        EXPECT_EQ(ResultViewName(c.view), c.name);
    }
}

} // namespace
} // namespace kasuberu::test
