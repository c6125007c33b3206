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

int GetNthField(const char* text, const char* separator, int n, char* dest, std::size_t destSize)
{
    if (text[0] == '\0') {
        return -1;
    }
    if (n < 1) {
        return -2;
    }
    const std::size_t sepLen = std::strlen(separator);
    const char* pos = text;
    for (int skipped = 0; skipped < n - 1; ++skipped) {
        const char* found = std::strstr(pos, separator);
        if (found == nullptr) {
            dest[0] = '\0';
            return -3;
        }
        pos = found + sepLen;
    }
    const char* end = std::strstr(pos, separator);
    std::size_t len = end ? static_cast<std::size_t>(end - pos) : std::strlen(pos);
    if (len > destSize - 1) {
        len = destSize - 1;
    }
    std::memcpy(dest, pos, len);
    dest[len] = '\0';
    return 0;
}

int CountOccurrences(const char* text, const char* separator)
{
    const std::size_t sepLen = std::strlen(separator);
    if (sepLen == 0) {
        return 0; // an empty separator would be found at the same place forever
    }
    int count = 0;
    for (const char* found = std::strstr(text, separator); found != nullptr;
         found = std::strstr(found + sepLen, separator)) {
        ++count;
    }
    return count;
}

} // namespace kasuberu
