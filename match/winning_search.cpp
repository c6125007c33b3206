#include "match/winning_search.h"

#include "match/prepared_value.h"
#include "match/search_plan.h"
#include "store/entry_tables.h"

#include <algorithm>

namespace kasuberu {

int RunWinningSearch()
{
    // Allocated once for the whole run and compiled anew for each search, since the prize
    // table may have changed in between.
    static SearchPlan plan;
    plan.Compile(PrizeTableInPlace());

    SearchTable& tickets = SearchTableInPlace();
    PreparedValue group;
    PreparedValue number;
    const int count = std::clamp(tickets.count, 0, kSearchCapacity);
    for (int i = 0; i < count; ++i) {
        SearchEntry& entry = tickets.entries[i];
        group.Assign(entry.group, sizeof entry.group);
        number.Assign(entry.number, sizeof entry.number);
        entry.hitMask = plan.HitMask(group, number);
        // A bit is set only by a full match of some pair, so any bit means a hit.
        entry.hitFlag = entry.hitMask != 0 ? 1 : 0;
    }
    return 0;
}

} // namespace kasuberu
