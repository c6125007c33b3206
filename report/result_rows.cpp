#include "report/result_rows.h"

#include "store/entry_tables.h"

#include <algorithm>
#include <array>

namespace kasuberu {
namespace {

constexpr std::size_t kClassTextSize = 512;

// The member that holds each column's cell, in the order of ResultColumn.
constexpr std::array<std::string ResultRow::*, kResultColumnCount> kCells = {
    &ResultRow::caption, &ResultRow::name, &ResultRow::group, &ResultRow::number,
    &ResultRow::classText};
static_assert(std::ranges::none_of(kCells, [](auto cell) { return cell == nullptr; }),
              "every column has its cell");

// The class names, read once per fill rather than once per ticket and class.
std::vector<std::string> ClassNames()
{
    std::vector<std::string> names;
    PrizeClass cls;
    const int classCount = PrizeCount();
    for (int j = 1; j <= classCount; ++j) {
        GetPrizeClass(j, cls);
        names.emplace_back(cls.name);
    }
    return names;
}

// Sets text to the names of the won classes, each followed by a space; a name that would not
// fit in the class-text buffer is left out, and later, shorter names may still follow.
void SetWonClassNames(std::string& text, std::uint32_t hitMask,
                      const std::vector<std::string>& names)
{
    text.clear();
    for (std::size_t j = 0; j < names.size(); ++j) {
        if ((hitMask & (1u << j)) != 0 && text.size() + names[j].size() + 2 < kClassTextSize) {
            text += names[j];
            text += ' ';
        }
    }
}

void SetRow(ResultRow& row, int caption, const SearchEntry& entry, int position)
{
    row.caption = std::to_string(caption);
    row.name = entry.name;
    row.group = entry.group;
    row.number = entry.number;
    row.position = position;
}

} // namespace

std::string& ResultRow::Cell(ResultColumn column)
{
    return this->*kCells[static_cast<std::size_t>(column)];
}

const std::string& ResultRow::Cell(ResultColumn column) const
{
    return this->*kCells[static_cast<std::size_t>(column)];
}

int VisitResultRows(const ResultView& view, const std::function<void(const ResultRow&)>& visit)
{
    using Scope = ResultView::Scope;
    const int ticketCount = SearchCount();
    const int k = view.prizeClass;
    if (view.scope == Scope::OneClass && (k < 0 || k >= kPrizeCapacity)) {
        return 0;
    }
    const bool everyTicket = view.scope == Scope::AllTickets;
    const int copyFlag = !everyTicket || view.withClasses ? 1 : 0;
    const std::vector<std::string> names = ClassNames();
    int count = 0;
    ResultRow row;
    if (view.scope == Scope::OneClass && k < static_cast<int>(names.size())) {
        row.classText = names[static_cast<std::size_t>(k)];
    }
    SearchEntry entry;
    for (int n = 1; n <= ticketCount; ++n) {
        GetSearchEntry(copyFlag, n, entry);
        const bool listed =
            everyTicket || (entry.hitFlag != 0 &&
                            (view.scope == Scope::Winners || (entry.hitMask & (1u << k)) != 0));
        if (!listed) {
            continue;
        }
        if (view.scope != Scope::OneClass) {
            SetWonClassNames(row.classText, entry.hitMask, names);
        }
        // Every ticket is numbered by entry, counting those with classes; the others count rows.
        count += !everyTicket || !row.classText.empty() ? 1 : 0;
        SetRow(row, everyTicket ? n : count, entry, n);
        visit(row);
    }
    return count;
}

ResultRows FillResultRows(const ResultView& view)
{
    ResultRows result{{}, 0};
    result.count =
        VisitResultRows(view, [&result](const ResultRow& row) { result.rows.push_back(row); });
    return result;
}

} // namespace kasuberu
