#include "report/prize_texts.h"

#include "draws/yen_amount.h"

namespace kasuberu {
namespace {

constexpr std::string_view kListSeparator = "、";

void AppendItem(std::string& text, std::string_view item)
{
    if (!text.empty()) {
        text += kListSeparator;
    }
    text += item;
}

std::string KindCountsText(const std::vector<KindCount>& kinds)
{
    std::string text;
    for (const KindCount& kind : kinds) {
        AppendItem(text, kind.kind + " " + std::to_string(kind.count) + "本");
    }
    return text;
}

} // namespace

std::string TicketPrizeText(const TicketPrize& prize)
{
    std::string text = prize.yen ? FormatYen(*prize.yen) : std::string();
    for (const std::string& kind : prize.kinds) {
        AppendItem(text, kind);
    }
    return text;
}

std::string TallyPrizeText(const PrizeTally& tally)
{
    std::string text = tally.yenTickets > 0 || tally.kinds.empty() ? FormatYen(tally.yen) : "";
    const std::string kinds = KindCountsText(tally.kinds);
    if (!kinds.empty()) {
        AppendItem(text, kinds);
    }
    return text;
}

std::vector<std::string> PrizeTotalLines(const PrizeTally& tally, const ClassPrizes& prizes)
{
    std::vector<std::string> lines;
    if (AnyClassPaysYen(prizes)) {
        lines.push_back("当せん金の合計　" + FormatYen(tally.yen) + "（" +
                        std::to_string(tally.yenTickets) + "本）");
    }
    if (!tally.kinds.empty()) {
        lines.push_back("賞品　" + KindCountsText(tally.kinds));
    }
    return lines;
}

std::string ClaimPlaceText(std::int64_t yen)
{
    std::string place;
    if (yen <= 10'000) {
        place = "宝くじ売り場";
    } else if (yen <= 50'000) {
        place = "宝くじ売り場（1万円までの売り場を除く）";
    } else if (yen <= 100'000) {
        place = "「10万円」の表示がある宝くじ売り場、またはみずほ銀行本支店";
    } else {
        place = "みずほ銀行本支店";
    }
    if (yen >= 500'000) {
        place += "（本人確認書類が必要）";
    }
    return place;
}

} // namespace kasuberu
