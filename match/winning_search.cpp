#include "match/winning_search.h"

#include "match/search_plan.h"
#include "match/value_block.h"
#include "match/vector_state.h"
#include "store/entry_tables.h"

#include <algorithm>

namespace kasuberu {

int RunWinningSearch()
{
    ClearUpperVectorState();
    // Allocated once for the whole run and compiled anew for each search, since the prize
    // table may have changed in between. Initialized as the program is loaded, not on the first
    // search, so that no memory of theirs is touched before a search uses it.
    constinit static SearchPlan plan;
    constinit static ValueBlock groups;
    constinit static ValueBlock numbers;
    plan.Compile(PrizeTableInPlace());

    SearchTable& tickets = SearchTableInPlace();
    const std::size_t count =
        static_cast<std::size_t>(std::clamp(tickets.count, 0, kSearchCapacity));
    for (std::size_t first = 0; first < count; first += ValueBlock::kLanes) {
        // The last block's spare lanes keep older values; their masks are not stored.
        const std::size_t laneCount = std::min(ValueBlock::kLanes, count - first);
        for (std::size_t l = 0; l < laneCount; ++l) {
            const TicketSlot& entry = tickets.entries[first + l];
            groups.Assign(l, entry.group, sizeof entry.group);
            numbers.Assign(l, entry.number, sizeof entry.number);
        }
        std::uint32_t masks[ValueBlock::kLanes];
        plan.HitMasks(groups, numbers, masks);
        for (std::size_t l = 0; l < laneCount; ++l) {
            TicketSlot& entry = tickets.entries[first + l];
            entry.hitMask = masks[l];
            // A bit is set only by a full match of some pair, so any bit means a hit.
            entry.hitFlag = masks[l] != 0 ? 1 : 0;
        }
    }
    return 0;
}

} // namespace kasuberu
