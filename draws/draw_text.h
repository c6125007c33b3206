#pragma once
// The texts of the draws (UTF-8): what a text the user gives a draw may hold (its lines are
// TAB-separated and shown on a terminal, so no control characters), and the lines of their files.

#include <functional>
#include <string_view>

namespace kasuberu {

// Whether text holds a C0 or C1 control character or DEL.
bool HoldsControlCharacter(std::string_view text);

// Whether text is well-formed UTF-8 (no overlong form, surrogate or value past U+10FFFF).
bool IsUtf8(std::string_view text);

// Hands take each line of a text file of the draws (the catalogue, a prizes file) with its number
// from 1, its line end gone, until take returns false. A leading UTF-8 byte order mark, lines
// beginning with '#' and blank lines are skipped.
void ForEachDrawsLine(std::string_view text,
                      const std::function<bool(int lineNumber, std::string_view line)>& take);

} // namespace kasuberu
