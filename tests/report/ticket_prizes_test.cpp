#include "prize_tables.h"

#include <gtest/gtest.h>

namespace kasuberu::test {
namespace {

using TicketPrizesTest = PrizeTablesTest;

std::string Describe(const TicketPrize& prize)
{
    std::string text = prize.yen ? std::to_string(*prize.yen) : "-";
    for (const std::string& kind : prize.kinds) {
        text += "+" + kind;
    }
    return text;
}

std::string Describe(const PrizeTally& tally)
{
    std::string text = std::to_string(tally.yen) + "/" + std::to_string(tally.yenTickets);
    for (const KindCount& kind : tally.kinds) {
        text += "+" + kind.kind + "x" + std::to_string(kind.count);
    }
    return text;
}

TEST_F(TicketPrizesTest, ATicketIsPaidForEveryClassItWon)
{
    struct Case
    {
        std::uint32_t classes;
        const char* prize;
    } const cases[] = {
        {0b0000, "-"},
        {0b0001, "700000000"},
        {0b0011, "700000300"},
        {0b0111, "700000300+ふるさと小包"},
        {0b0100, "-+ふるさと小包"},
        {0b1000, "-"},   // a class without a prize
        {1u << 31, "-"}, // past the classes that have prizes
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Describe(PrizeOfClasses(c.classes, m_prizes)), c.prize) << c.classes;
    }
}

TEST_F(TicketPrizesTest, AnAmountNoDrawPaysCountsAsNone)
{
    for (const std::int64_t yen : {std::int64_t{-1}, kLargestClassYen + 1, INT64_MAX}) {
        EXPECT_EQ(Describe(PrizeOfClasses(1, {Prize{yen, {}}})), "-") << yen;
    }
    EXPECT_EQ(Describe(PrizeOfClasses(1, {Prize{kLargestClassYen, {}}})), "10000000000000");
}

TEST_F(TicketPrizesTest, TotalsOverallPerHolderAndPerClass)
{
    std::vector<std::string> rows;
    const PrizeTotals totals = VisitTicketPrizes(
        ResultView::Winners(), m_prizes, [&rows](const ResultRow& row, const TicketPrize& prize) {
            rows.push_back(row.name + ":" + Describe(prize));
        });
    EXPECT_EQ(rows, (std::vector<std::string>{"yamada:700000300", "sato:300",
                                              "yamada:-+ふるさと小包", "sato:-"}));
    // Ticket 1's two classes count once among the tickets with a prize in yen.
    EXPECT_EQ(Describe(totals.overall), "700000600/2+ふるさと小包x1");
    ASSERT_EQ(totals.holders.size(), 2u);
    EXPECT_EQ(totals.holders[0].name, "yamada");
    EXPECT_EQ(Describe(totals.holders[0].tally), "700000300/1+ふるさと小包x1");
    EXPECT_EQ(totals.holders[1].name, "sato");
    EXPECT_EQ(Describe(totals.holders[1].tally), "300/1");
    ASSERT_EQ(totals.classes.size(), 4u);
    const int tickets[] = {1, 2, 1, 0};
    const std::int64_t yen[] = {700'000'000, 600, 0, 0};
    for (std::size_t j = 0; j < 4; ++j) {
        EXPECT_EQ(totals.classes[j].tickets, tickets[j]) << j;
        EXPECT_EQ(totals.classes[j].yen, yen[j]) << j;
    }
}

TEST_F(TicketPrizesTest, EachViewCountsWhatItShows)
{
    struct Case
    {
        ResultView view;
        const char* overall;
    } const cases[] = {
        {ResultView::AllTickets(true), "700000600/2+ふるさと小包x1"},
        {ResultView::AllTickets(false), "0/0"}, // no marks: nothing won is shown
        {ResultView::OneClass(1), "600/2"},     // the class's own prize, not the tickets' sums
        {ResultView::OneClass(2), "0/0+ふるさと小包x1"},
        {ResultView::OneClass(40), "0/0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Describe(TotalPrizes(c.view, m_prizes).overall), c.overall)
            << static_cast<int>(c.view.scope) << " " << c.view.prizeClass;
    }
}

TEST(TicketPrizes, PrizesAreThereWhenAnyClassHasOne)
{
    EXPECT_FALSE(HasPrizes({}));
    EXPECT_FALSE(HasPrizes({std::nullopt, std::nullopt}));
    EXPECT_TRUE(HasPrizes({std::nullopt, Prize{std::nullopt, "切手シート"}}));
}

} // namespace
} // namespace kasuberu::test
