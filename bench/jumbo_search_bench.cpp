// RunWinningSearch over 10000 ジャンボ tickets with a 年末ジャンボ prize list made by the draw's
// own list: 組違い賞 as the group patterns that leave the 1等's 組 out, against the same list
// with 組違い賞 as the single pair "*" (which also pays the 1等 ticket). Run single-threaded from
// a Release build.

#include "draws/lottery_draw.h"
#include "match/winning_search.h"
#include "store/entry_tables.h"
#include "store/records.h"
#include "table_entries.h"

#include <benchmark/benchmark.h>

#include <random>

namespace kasuberu {
namespace {

// Invented numbers in the lottery's forms; their values do not matter to the speed.
LotteryDraw YearEndDraw()
{
    using F = LotteryForm;
    LotteryDraw draw;
    draw.title = "年末ジャンボ宝くじ";
    draw.drawDate = {2030, 12, 31};
    draw.classes = {
        {"1等", "7億円", F::GroupAndNumber, 0, {{"165", "186859"}}},
        {"2等",
         "1000万円",
         F::GroupAndNumber,
         0,
         {{"48", "123456"}, {"7", "154321"}, {"133", "199001"}}},
        {"3等",
         "100万円",
         F::GroupLastDigit,
         0,
         {{"4", "133153"}, {"1", "100234"}, {"9", "177777"}, {"0", "145678"}, {"5", "160606"}}},
        {"4等",
         "5万円",
         F::EveryGroup,
         0,
         {{"", "184793"}, {"", "152618"}, {"", "144606"}, {"", "145961"}, {"", "100987"}}},
        {"5等", "1万円", F::LastDigits, 4, {{"", "4321"}}},
        {"6等", "3000円", F::LastDigits, 3, {{"", "973"}}},
        {"7等", "1000円", F::LastDigits, 2, {{"", "57"}}},
        {"8等", "300円", F::LastDigits, 1, {{"", "5"}}},
    };
    draw.neighbours.prize = "1億5千万円";
    draw.otherGroups.prize = "10万円";
    return draw;
}

// 10000 tickets of 組 01..200 (two digits at least, as results pages write them) and numbers
// 100000..199999.
void FillTickets()
{
    std::mt19937 rng(1);
    std::uniform_int_distribution<int> group(1, 200);
    std::uniform_int_distribution<int> number(kLotteryNumberFirst, kLotteryNumberLast);
    for (int n = 1; n <= kSearchCapacity; ++n) {
        const std::string digits = std::to_string(group(rng));
        test::PutTicket(
            n, {"a", digits.size() == 1 ? "0" + digits : digits, std::to_string(number(rng))});
    }
    SetSearchCount(kSearchCapacity);
}

void JumboSearch(benchmark::State& state, bool plainOtherGroups)
{
    ClearSearchTable();
    ClearPrizeTable();
    FillTickets();
    const LotteryDraw draw = YearEndDraw();
    std::vector<PrizeListClass> list = LotteryPrizeList(draw);
    if (plainOtherGroups) {
        list[2].pairs = {{"*", "186859"}};
    }
    for (std::size_t j = 0; j < list.size(); ++j) {
        test::Pairs pairs;
        for (const auto& [group, number] : list[j].pairs) {
            pairs.emplace_back(group, number);
        }
        test::PutClass(static_cast<int>(j) + 1, list[j].name, pairs);
    }
    SetPrizeCount(static_cast<int>(list.size()));
    state.counters["otherGroupPairs"] = static_cast<double>(list[2].pairs.size());
    for (auto _ : state) {
        RunWinningSearch();
        benchmark::ClobberMemory();
    }
    int winners = 0;
    for (int n = 1; n <= SearchCount(); ++n) {
        winners += SearchTableInPlace().entries[n - 1].hitFlag;
    }
    state.counters["winners"] = winners;
}

BENCHMARK_CAPTURE(JumboSearch, generated_other_groups, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(JumboSearch, plain_other_groups, true)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace kasuberu

BENCHMARK_MAIN();
