#pragma once
// 組 and 番号 as people write them in an address book or a sheet: "22組", "０２２", "146504番",
// and a 連番 as a range of numbers in one cell, "146500〜146509".

#include <optional>
#include <string>
#include <string_view>

namespace kasuberu {

// The words people write after a 組 and after a 番号.
inline constexpr std::string_view kGroupSuffix = "組";
inline constexpr std::string_view kNumberSuffix = "番";

// The digits of text when it is digits (half- or full-width) followed by nothing or by suffix
// ("組" after a 組, "番" after a 番号); nothing otherwise. Leading zeros stay as typed: the
// matcher reads "06" and "6" alike only through the patterns a draw is given.
std::optional<std::string> WrittenDigits(std::string_view text, std::string_view suffix);

// The two ends of a range of 番号, as ASCII digits.
struct WrittenRange
{
    std::string first;
    std::string last;
};

// A range "146500〜146509": two numbers as WrittenDigits reads a 番号, with the wave dash, the
// full-width tilde, "~" or "-" between them; nothing when text is no such range.
std::optional<WrittenRange> WrittenNumberRange(std::string_view text);

} // namespace kasuberu
