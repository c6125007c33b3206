#include "report/result_view.h"

#include "report/messages.h"
#include "store/entry_tables.h"

namespace kasuberu {

ResultView ResultView::ForFilter(int filterIndex)
{
    if (filterIndex <= 0) {
        return AllTickets(true);
    }
    return filterIndex == 1 ? Winners() : OneClass(filterIndex - 2);
}

std::string ResultViewName(const ResultView& view)
{
    switch (view.scope) {
    case ResultView::Scope::AllTickets:
        return kFilterAll;
    case ResultView::Scope::Winners:
        return kFilterWinners;
    case ResultView::Scope::OneClass:
        break;
    }
    PrizeClass cls;
    return GetPrizeClass(view.prizeClass + 1, cls) == 0 ? std::string(cls.name) : std::string();
}

} // namespace kasuberu
