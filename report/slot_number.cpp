#include "report/slot_number.h"

#include <algorithm>
#include <limits>

namespace kasuberu {
namespace {

bool IsCSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace

long long LeadingNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && IsCSpace(text[i])) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Far beyond any slot, and far from overflowing: a longer run of digits changes nothing.
    constexpr long long kCeiling = std::numeric_limits<int>::max();
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = std::min(value * 10 + (text[i] - '0'), kCeiling);
    }
    return negative ? -value : value;
}

int ClampedSlot(long long number, int count, int capacity)
{
    const long long top = std::min(count, capacity - 1);
    return static_cast<int>(std::clamp(number - 1, 0LL, top));
}

} // namespace kasuberu
