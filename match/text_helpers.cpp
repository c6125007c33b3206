#include "match/text_helpers.h"

#include <cstring>

namespace kasuberu {
namespace {

bool IsTrimmable(char byte, unsigned char limit)
{
    // Compared as signed bytes: 0x80 and above are negative and never trimmable.
    const signed char b = static_cast<signed char>(byte);
    return b >= 0 && b <= static_cast<signed char>(limit);
}

} // namespace

int TrimLeading(char* text, unsigned char limit)
{
    if (text[0] == '\0') {
        return -1;
    }
    std::size_t skip = 0;
    while (text[skip] != '\0' && IsTrimmable(text[skip], limit)) {
        ++skip;
    }
    if (skip > 0) {
        std::memmove(text, text + skip, std::strlen(text + skip) + 1);
    }
    return 0;
}

int TrimTrailing(char* text, unsigned char limit)
{
    if (text[0] == '\0') {
        return -1;
    }
    for (std::size_t i = std::strlen(text); i > 0 && IsTrimmable(text[i - 1], limit); --i) {
        text[i - 1] = '\0';
    }
    return 0;
}

} // namespace kasuberu
