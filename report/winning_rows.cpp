#include "report/winning_rows.h"

#include "report/messages.h"
#include "store/entry_tables.h"

#include <cstddef>
#include <utility>

namespace kasuberu {

PrizeList ReadPrizeList()
{
    PrizeList list;
    const int classCount = PrizeCount();
    PrizeClass cls;
    for (int i = 0; i < classCount; ++i) {
        GetPrizeClass(i + 1, cls);
        list.names.emplace_back(cls.name);
        std::vector<WinningRow>& pairs = list.pairs.emplace_back();
        for (int k = 0; k < cls.pairCount; ++k) {
            pairs.push_back(WinningRow{cls.groupPatterns[k], cls.numberPatterns[k]});
        }
    }
    return list;
}

WinningRows FillWinningRows(int selection)
{
    PrizeList list = ReadPrizeList();
    WinningRows result{{}, {kFilterAll, kFilterWinners}, 0};
    bool shown = false;
    for (std::size_t i = 0; i < list.names.size(); ++i) {
        result.filterItems.push_back(std::move(list.names[i]));
        if (selection == 0 || selection == 1 || selection == static_cast<int>(i) + 2) {
            result.rows.insert(result.rows.end(), list.pairs[i].begin(), list.pairs[i].end());
            shown = true;
        }
    }
    result.selection = shown ? selection : 0;
    return result;
}

} // namespace kasuberu
