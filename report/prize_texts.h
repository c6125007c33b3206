#pragma once
// What the program says about prizes, in UTF-8: a ticket's prize, the totals, and where a prize
// of an amount can be claimed.

#include "report/ticket_prizes.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kasuberu {

// The exported list's column of each ticket's prize, and the labels of the totals after it.
inline constexpr std::string_view kPrizeColumnCaption = "当せん金";
inline constexpr std::string_view kHolderTotalLabel = "合計";
inline constexpr std::string_view kGrandTotalLabel = "総合計";

// A ticket's prize as one text: its amount ("700,000,000円"), then its prizes in kind, joined by
// "、"; empty when it won none.
std::string TicketPrizeText(const TicketPrize& prize);

// A tally as one text: its amount, then each prize in kind with its count ("ふるさと小包 1本"),
// joined by "、"; the amount stands also when it is 0円 and nothing in kind was won.
std::string TallyPrizeText(const PrizeTally& tally);

// What a search won, one text a line: "当せん金の合計　1,234,600円（5本）" when some class pays
// in yen (本: the tickets with a prize in yen, each once however many classes it won), and
// "賞品　ふるさと小包 1本、切手シート 3本" when prizes in kind were won.
std::vector<std::string> PrizeTotalLines(const PrizeTally& tally, const ClassPrizes& prizes);

// Where a prize of yen is claimed; the limits hold for each class's prize, not a ticket's sum.
std::string ClaimPlaceText(std::int64_t yen);

} // namespace kasuberu
