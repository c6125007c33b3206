/*
 * Compares the Japanese texts made from prize amounts and prizes in kind with literal strings.
 * They cover one ticket's prize, the tally over many tickets, the total lines of a result and the
 * place where an amount is claimed. No fixture or table is needed, since the expected text follows
 * from the arguments alone.
 */
#include "report/prize_texts.h"

#include <gtest/gtest.h>

namespace kasuberu {
namespace {

TEST(PrizeTexts, ATicketsPrizeAmountFirstThenWhatInKind)
{
    EXPECT_EQ(TicketPrizeText({}), "");
    EXPECT_EQ(TicketPrizeText({700'000'300, {}}), "700,000,300円");
    EXPECT_EQ(TicketPrizeText({std::nullopt, {"ふるさと小包", "切手シート"}}),
              "ふるさと小包、切手シート");
    EXPECT_EQ(TicketPrizeText({10'000, {"ふるさと小包"}}), "10,000円、ふるさと小包");
}

TEST(PrizeTexts, TalliesCountWhatInKind)
{
    const std::vector<KindCount> kinds = {{"ふるさと小包", 1}, {"切手シート", 3}};
    // An empty tally still reads 0円, unlike an empty ticket prize, which gives no text. The zero
    // is dropped as soon as there is a prize in kind to name.
    EXPECT_EQ(TallyPrizeText({}), "0円");
    EXPECT_EQ(TallyPrizeText({1'234'600, 5, {}}), "1,234,600円");
    EXPECT_EQ(TallyPrizeText({0, 0, kinds}), "ふるさと小包 1本、切手シート 3本");
    EXPECT_EQ(TallyPrizeText({300, 1, kinds}), "300円、ふるさと小包 1本、切手シート 3本");
}

TEST(PrizeTexts, TotalLinesForWhatTheClassesPay)
{
    // What the classes offer decides which lines can appear, even when nothing was won: a yen
    // prize keeps the money line at 0円（0本）, while a prize in kind that nobody won gives no line.
    const ClassPrizes yen = {Prize{300'000, {}}, std::nullopt};
    const ClassPrizes inKind = {Prize{std::nullopt, "ふるさと小包"}};
    const ClassPrizes both = {Prize{300'000, {}}, Prize{std::nullopt, "ふるさと小包"}};
    const PrizeTally nothing;
    const PrizeTally won{1'234'600, 5, {{"ふるさと小包", 1}, {"切手シート", 3}}};
    using Lines = std::vector<std::string>;
    EXPECT_EQ(PrizeTotalLines(nothing, yen), Lines{"当せん金の合計　0円（0本）"});
    EXPECT_EQ(PrizeTotalLines(nothing, inKind), Lines{});
    EXPECT_EQ(PrizeTotalLines(won, both), (Lines{"当せん金の合計　1,234,600円（5本）",
                                                 "賞品　ふるさと小包 1本、切手シート 3本"}));
}

TEST(PrizeTexts, WhereAPrizeIsClaimedByItsAmount)
{
    const std::string anyCounter = "宝くじ売り場";
    const std::string notTheSmallest = "宝くじ売り場（1万円までの売り場を除く）";
    const std::string marked = "「10万円」の表示がある宝くじ売り場、またはみずほ銀行本支店";
    const std::string bank = "みずほ銀行本支店";
    const std::string papers = "（本人確認書類が必要）";
    struct Case
    {
        std::int64_t yen;
        // The amounts sit on both sides of each limit. 10,000, 50,000 and 100,000 still belong to
        // the lower band, whereas 500,000 already opens the band that asks for identity papers.
        std::string place;
    } const cases[] = {
        {300, anyCounter},        {10'000, anyCounter},
        {10'001, notTheSmallest}, {50'000, notTheSmallest},
        {50'001, marked},         {100'000, marked},
        {100'001, bank},          {499'999, bank},
        {500'000, bank + papers}, {700'000'000, bank + papers},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClaimPlaceText(c.yen), c.place) << c.yen;
    }
}

} // namespace
} // namespace kasuberu
