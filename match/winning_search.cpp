#include "match/winning_search.h"

#include "match/pattern_match.h"
#include "store/entry_tables.h"

namespace kasuberu {

int RunWinningSearch()
{
    SearchTable& tickets = SearchTableInPlace();
    const PrizeTable& prizes = PrizeTableInPlace();
    for (int i = 0; i < tickets.count; ++i) {
        SearchEntry& entry = tickets.entries[i];
        entry.hitFlag = 0;
        entry.hitMask = 0;
        for (int j = 0; j < prizes.count; ++j) {
            const PrizeClass& cls = prizes.classes[j];
            for (int k = 0; k < cls.pairCount; ++k) {
                int result = -1;
                MatchPattern(entry.group, cls.groupPatterns[k], result);
                if (result != 0) {
                    continue;
                }
                MatchPattern(entry.number, cls.numberPatterns[k], result);
                if (result == 0) {
                    entry.hitFlag = 1;
                    entry.hitMask |= 1u << j;
                }
            }
        }
    }
    return 0;
}

} // namespace kasuberu
