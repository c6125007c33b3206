#include "report/written_digits.h"

#include <algorithm>

namespace kasuberu {

std::string HalfWidthDigits(std::string_view utf8)
{
    // U+FF10..U+FF19 are EF BC 90..99 in UTF-8.
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (utf8.substr(i, 2) == "\xef\xbc" && i + 2 < utf8.size() &&
            static_cast<unsigned char>(utf8[i + 2]) >= 0x90 &&
            static_cast<unsigned char>(utf8[i + 2]) <= 0x99) {
            out += static_cast<char>('0' + (static_cast<unsigned char>(utf8[i + 2]) - 0x90));
            i += 2;
        } else {
            out += utf8[i];
        }
    }
    return out;
}

bool AllDigits(std::string_view text)
{
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace kasuberu
