/*
 * Reads typed numbers as plain digits; a range is cut at its sign and each end is read like a lone
 * number.
 */
#include "import/written_ticket.h"

#include "draws/half_width.h"

namespace kasuberu {
namespace {

// What people put between the ends of a range: 〜 (U+301C), ～ (U+FF5E), ~ and -.
constexpr std::string_view kRangeSigns[] = {"\xe3\x80\x9c", "\xef\xbd\x9e", "~", "-"};

} // namespace

std::optional<std::string> WrittenDigits(std::string_view text, std::string_view suffix)
{
    // Strictly longer, so a text that is only the suffix is not cut down to nothing.
    if (text.size() > suffix.size() && text.substr(text.size() - suffix.size()) == suffix) {
        text.remove_suffix(suffix.size());
    }
    std::string digits = FoldToHalfWidth(text);
    if (!AllDigits(digits)) {
        return std::nullopt;
    }
    return digits;
}

std::optional<WrittenRange> WrittenNumberRange(std::string_view text)
{
    // The order of the signs decides, not their place in the text: "1-2~3" is cut at "~" and gives
    // nothing, as "1-2" is not all digits.
    for (std::string_view sign : kRangeSigns) {
        const std::size_t at = text.find(sign);
        if (at == std::string_view::npos) {
            continue;
        }
        std::optional<std::string> first = WrittenDigits(text.substr(0, at), kNumberSuffix);
        std::optional<std::string> last =
            WrittenDigits(text.substr(at + sign.size()), kNumberSuffix);
        if (!first || !last) {
            return std::nullopt;
        }
        return WrittenRange{std::move(*first), std::move(*last)};
    }
    return std::nullopt;
}

} // namespace kasuberu
