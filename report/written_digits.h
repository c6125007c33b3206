#pragma once
// Digits as people type them: a Japanese input method gives full-width digits (０–９), which
// mean the same as 0–9 to the user.

#include <string>
#include <string_view>

namespace kasuberu {

// utf8 with every full-width digit (U+FF10..U+FF19) as its ASCII digit, the rest as it is.
std::string HalfWidthDigits(std::string_view utf8);

// True when text is one or more ASCII digits and nothing else.
bool AllDigits(std::string_view text);

} // namespace kasuberu
