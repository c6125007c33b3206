#pragma once
// The quick check: one group and number typed by hand, checked against every prize class by
// the rule of the winning search. Reads the prize table through copies; changes nothing.
// Texts are code page 932 bytes.

#include <cstdint>
#include <string>
#include <string_view>

namespace kasuberu {

struct QuickCheckResult
{
    std::string group;  // the group as matched: bytes up to 0x20 trimmed from both ends
    std::string number; // the number, trimmed the same way
    std::uint32_t mask; // bit i-1: class i won
    bool hit;           // at least one class won
    std::string line;   // "%s %s 当たり！ %s" with the class list, or "%s %s はずれ！"
};

// Checks group and number (cut at a NUL byte, if any) against every pair of every class; the
// group is matched literally, a star in it being an ordinary byte. The class list holds the
// won names, each followed by one space, while list and name stay below 500 bytes (a name that
// does not fit is left out). Returns -1 with result untouched when there is no prize class
// (the caller says "当たり番号を入力してください"), else 0.
int RunQuickCheck(std::string_view group, std::string_view number, QuickCheckResult& result);

} // namespace kasuberu
