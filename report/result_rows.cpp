#include "report/result_rows.h"

#include "store/entry_tables.h"

#include <cstring>

namespace kasuberu {
namespace {

constexpr std::size_t kClassTextSize = 512;

// The names of the won classes, each followed by a space; a name that would not fit in the
// class-text buffer is left out, and later, shorter names may still follow.
std::string WonClassNames(std::uint32_t hitMask)
{
    std::string text;
    PrizeClass cls;
    const int classCount = PrizeCount();
    for (int j = 0; j < classCount; ++j) {
        if ((hitMask & (1u << j)) == 0 || GetPrizeClass(j + 1, cls) != 0) {
            continue;
        }
        const std::size_t nameLen = std::strlen(cls.name);
        if (text.size() + nameLen + 2 < kClassTextSize) {
            text.append(cls.name, nameLen);
            text += ' ';
        }
    }
    return text;
}

std::string ClassName(int classIndex)
{
    PrizeClass cls;
    if (GetPrizeClass(classIndex + 1, cls) != 0) {
        return {};
    }
    return cls.name;
}

void AddRow(ResultRows& result, int caption, const SearchEntry& entry, std::string classText,
            int position)
{
    result.rows.push_back(ResultRow{std::to_string(caption), entry.name, entry.group, entry.number,
                                    std::move(classText), position});
}

} // namespace

ResultRows FillResultRows(int mode, int argument)
{
    ResultRows result{{}, 0};
    const int ticketCount = SearchCount();
    if (mode < 0 || mode > 2 || (mode == 2 && (argument < 0 || argument >= kPrizeCapacity))) {
        return result;
    }
    const int copyFlag = mode == 0 ? argument : 1;
    const std::string modeTwoClassText = mode == 2 ? ClassName(argument) : std::string();
    SearchEntry entry;
    for (int n = 1; n <= ticketCount; ++n) {
        GetSearchEntry(copyFlag, n, entry);
        if (mode == 0) {
            std::string classText = WonClassNames(entry.hitMask);
            result.count += classText.empty() ? 0 : 1;
            AddRow(result, n, entry, std::move(classText), n);
        } else if (entry.hitFlag != 0 && (mode == 1 || (entry.hitMask & (1u << argument)) != 0)) {
            ++result.count;
            AddRow(result, result.count, entry,
                   mode == 1 ? WonClassNames(entry.hitMask) : modeTwoClassText, n);
        }
    }
    return result;
}

} // namespace kasuberu
