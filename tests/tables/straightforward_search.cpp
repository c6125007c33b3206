#include "tests/tables/straightforward_search.h"

#include "match/pattern_match.h"
#include "store/entry_tables.h"

namespace kasuberu {

bool MatchesByMatchPattern(const char* value, const char* pattern)
{
    int result = -1;
    MatchPattern(value, pattern, result);
    return result == 0;
}

void RunStraightforwardSearch(MatchFunction matches)
{
    SearchTable& tickets = SearchTableInPlace();
    const PrizeTable& prizes = PrizeTableInPlace();
    for (int i = 0; i < tickets.count; ++i) {
        TicketSlot& entry = tickets.entries[i];
        entry.hitFlag = 0;
        entry.hitMask = 0;
        for (int j = 0; j < prizes.count; ++j) {
            const PrizeClass& cls = prizes.classes[j];
            for (int k = 0; k < cls.pairCount; ++k) {
                if (matches(entry.group, cls.groupPatterns[k]) &&
                    matches(entry.number, cls.numberPatterns[k])) {
                    entry.hitFlag = 1;
                    entry.hitMask |= 1u << j;
                }
            }
        }
    }
}

} // namespace kasuberu
