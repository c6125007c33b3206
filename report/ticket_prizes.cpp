#include "report/ticket_prizes.h"

#include "draws/draw_prizes.h"
#include "report/cp932_codec.h"
#include "store/entry_tables.h"
#include "store/records.h"

#include <algorithm>
#include <cstddef>
#include <unordered_map>

namespace kasuberu {
namespace {

// The amount a class pays, when it is one a draw can pay.
std::optional<std::int64_t> ClassYen(const Prize& prize)
{
    if (prize.yen && *prize.yen >= 0 && *prize.yen <= kLargestClassYen) {
        return prize.yen;
    }
    return std::nullopt;
}

// The classes a row shows: those its ticket won, or for one class's list that class alone.
std::uint32_t ShownClasses(const ResultRow& row, const ResultView& view)
{
    if (view.scope == ResultView::Scope::OneClass) {
        return 1u << view.prizeClass;
    }
    if (!view.withClasses) {
        return 0;
    }
    SearchEntry entry;
    return GetSearchEntry(1, row.position, entry) == 0 ? entry.hitMask : 0;
}

} // namespace

ClassPrizes PrizesOfLoadedClasses(const DrawEntry& draw)
{
    ClassPrizes prizes;
    if (draw.prizes.empty()) {
        return prizes;
    }
    PrizeClass cls;
    for (int n = 1; n <= PrizeCount(); ++n) {
        GetPrizeClass(n, cls);
        const ClassPrize* found = FindClassPrize(draw, Cp932ToUtf8(cls.name));
        prizes.push_back(found != nullptr ? std::optional<Prize>(found->prize) : std::nullopt);
    }
    return prizes;
}

bool HasPrizes(const ClassPrizes& prizes)
{
    return std::any_of(prizes.begin(), prizes.end(),
                       [](const std::optional<Prize>& prize) { return prize.has_value(); });
}

bool AnyClassPaysYen(const ClassPrizes& prizes)
{
    return std::any_of(prizes.begin(), prizes.end(),
                       [](const std::optional<Prize>& prize) { return prize && prize->yen; });
}

void PrizeTally::Add(const TicketPrize& prize)
{
    if (prize.yen) {
        yen += *prize.yen;
        ++yenTickets;
    }
    for (const std::string& kind : prize.kinds) {
        const auto found = std::find_if(kinds.begin(), kinds.end(), [&kind](const KindCount& seen) {
            return seen.kind == kind;
        });
        if (found == kinds.end()) {
            kinds.push_back({kind, 1});
        } else {
            ++found->count;
        }
    }
}

TicketPrize PrizeOfClasses(std::uint32_t classMask, const ClassPrizes& prizes)
{
    TicketPrize won;
    const std::size_t classCount = std::min<std::size_t>(prizes.size(), kPrizeCapacity);
    for (std::size_t j = 0; j < classCount; ++j) {
        if ((classMask & (1u << j)) == 0 || !prizes[j]) {
            continue;
        }
        if (const std::optional<std::int64_t> yen = ClassYen(*prizes[j])) {
            won.yen = won.yen.value_or(0) + *yen;
        } else if (!prizes[j]->kind.empty()) {
            won.kinds.push_back(prizes[j]->kind);
        }
    }
    return won;
}

PrizeTotals
VisitTicketPrizes(const ResultView& view, const ClassPrizes& prizes,
                  const std::function<void(const ResultRow&, const TicketPrize&)>& visit)
{
    PrizeTotals totals;
    // No hit mask has a bit for a class past the table's capacity.
    totals.classes.resize(std::min<std::size_t>(prizes.size(), kPrizeCapacity));
    std::unordered_map<std::string, std::size_t> holderIndex;
    VisitResultRows(view, [&](const ResultRow& row) {
        const std::uint32_t classes = ShownClasses(row, view);
        const TicketPrize prize = PrizeOfClasses(classes, prizes);
        visit(row, prize);
        if (!prize.yen && prize.kinds.empty()) {
            return;
        }
        totals.overall.Add(prize);
        const auto [at, added] = holderIndex.try_emplace(row.name, totals.holders.size());
        if (added) {
            totals.holders.push_back({row.name, {}});
        }
        totals.holders[at->second].tally.Add(prize);
        for (std::size_t j = 0; j < totals.classes.size(); ++j) {
            if ((classes & (1u << j)) != 0 && prizes[j]) {
                ++totals.classes[j].tickets;
                totals.classes[j].yen += ClassYen(*prizes[j]).value_or(0);
            }
        }
    });
    return totals;
}

PrizeTotals TotalPrizes(const ResultView& view, const ClassPrizes& prizes)
{
    return VisitTicketPrizes(view, prizes, [](const ResultRow&, const TicketPrize&) {});
}

} // namespace kasuberu
