/*
 * Swaps full-width digits, comma and point for ASCII in one pass over the bytes, copying the rest,
 * so the result is never longer than the input.
 */
#include "draws/half_width.h"

#include <algorithm>

namespace kasuberu {

std::string FoldToHalfWidth(std::string_view utf8)
{
    // ０..９ are U+FF10..U+FF19, ，U+FF0C and ．U+FF0E: EF BC 90..99, EF BC 8C and EF BC 8E.
    std::string folded;
    folded.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        // A sequence cut off before its third byte falls through and is copied byte by byte. EF BC
        // 95 gives '0' + 5, "5", and i += 2 with the loop's ++i skips all three bytes.
        if (utf8.substr(i, 2) == "\xEF\xBC" && i + 2 < utf8.size()) {
            const auto last = static_cast<unsigned char>(utf8[i + 2]);
            if (last >= 0x90 && last <= 0x99) {
                folded += static_cast<char>('0' + (last - 0x90));
                i += 2;
                continue;
            }
            if (last == 0x8C || last == 0x8E) {
                folded += last == 0x8C ? ',' : '.';
                i += 2;
                continue;
            }
        }
        folded += utf8[i];
    }
    return folded;
}

bool AllDigits(std::string_view text)
{
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace kasuberu
