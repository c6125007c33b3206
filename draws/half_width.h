#pragma once
// What a results page prints, or a Japanese keyboard types, in full width: the digits ０..９, the
// comma ，and the point ．. Amounts and the numbers of a draw take them as their ASCII twins.

#include <string>
#include <string_view>

namespace kasuberu {

// The UTF-8 text with each full-width digit, comma and point replaced by its ASCII form; every
// other character is kept as it is.
std::string FoldToHalfWidth(std::string_view utf8);

// True when text is one or more ASCII digits and nothing else.
bool AllDigits(std::string_view text);

} // namespace kasuberu
