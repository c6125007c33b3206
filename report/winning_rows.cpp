#include "report/winning_rows.h"

#include "report/messages.h"
#include "store/entry_tables.h"

namespace kasuberu {

WinningRows FillWinningRows(int selection)
{
    WinningRows result{{}, {kFilterAll, kFilterWinners}, 0};
    const int classCount = PrizeCount();
    bool shown = false;
    PrizeClass cls;
    for (int i = 0; i < classCount; ++i) {
        GetPrizeClass(i + 1, cls);
        result.filterItems.emplace_back(cls.name);
        if (selection == 0 || selection == 1 || selection == i + 2) {
            for (int k = 0; k < cls.pairCount; ++k) {
                result.rows.push_back(WinningRow{cls.groupPatterns[k], cls.numberPatterns[k]});
            }
            shown = true;
        }
    }
    result.selection = shown ? selection : 0;
    return result;
}

} // namespace kasuberu
