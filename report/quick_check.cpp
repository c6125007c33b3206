#include "report/quick_check.h"

#include "match/pattern_match.h"
#include "match/text_helpers.h"
#include "report/cp932_literal.h"
#include "store/entry_tables.h"

#include <cstring>

namespace kasuberu {
namespace {

constexpr std::size_t kClassListLimit = 500;
const char* const kHitWord = Cp932Literal(" 当たり！ ");
const char* const kMissWord = Cp932Literal(" はずれ！");

// The text up to its first NUL, with bytes up to 0x20 removed from both ends.
std::string Trimmed(std::string_view text)
{
    std::string buffer(text.substr(0, text.find('\0')));
    TrimLeading(buffer.data(), 0x20);
    TrimTrailing(buffer.data(), 0x20);
    buffer.resize(std::strlen(buffer.c_str()));
    return buffer;
}

bool PairMatches(const std::string& group, const std::string& number, const PrizeClass& cls, int k)
{
    int result = -1;
    MatchPattern(group.c_str(), cls.groupPatterns[k], result);
    if (result != 0) {
        return false;
    }
    MatchPattern(number.c_str(), cls.numberPatterns[k], result);
    return result == 0;
}

std::uint32_t WonClasses(const std::string& group, const std::string& number)
{
    std::uint32_t mask = 0;
    PrizeClass cls;
    const int classCount = PrizeCount();
    for (int i = 1; i <= classCount; ++i) {
        GetPrizeClass(i, cls);
        for (int k = 0; k < cls.pairCount; ++k) {
            if (PairMatches(group, number, cls, k)) {
                mask |= 1u << (i - 1);
            }
        }
    }
    return mask;
}

std::string ClassList(std::uint32_t mask)
{
    std::string list;
    PrizeClass cls;
    const int classCount = PrizeCount();
    for (int i = 1; i <= classCount; ++i) {
        if ((mask & (1u << (i - 1))) == 0) {
            continue;
        }
        GetPrizeClass(i, cls);
        const std::size_t nameLen = std::strlen(cls.name);
        if (list.size() + nameLen < kClassListLimit) {
            list.append(cls.name, nameLen);
            list += ' ';
        }
    }
    return list;
}

} // namespace

int RunQuickCheck(std::string_view group, std::string_view number, QuickCheckResult& result)
{
    if (PrizeCount() == 0) {
        return -1;
    }
    result.group = Trimmed(group);
    result.number = Trimmed(number);
    result.mask = WonClasses(result.group, result.number);
    result.hit = result.mask != 0;
    result.line = result.group + ' ' + result.number;
    if (result.hit) {
        result.line += kHitWord + ClassList(result.mask);
    } else {
        result.line += kMissWord;
    }
    return 0;
}

} // namespace kasuberu
