#pragma once
// The group patterns of a ジャンボ 組 as people type it: 組 6 may be written "6", "06" or "006" on
// a ticket, and a prize of 組 6 must find each. The matcher compares bytes, so a prize class
// carries one pattern per spelling; for 組違い賞 (the number in any other 組) patterns of digits
// and stars whose matches, among 組 of one to three digits, are exactly the 組 of another value.

#include <string>
#include <vector>

namespace kasuberu {

// The most digits a 組 is written with, and the largest 組 they hold.
inline constexpr int kJumboGroupDigitsMost = 3;
inline constexpr int kJumboGroupMost = 999;

// The spellings of a 組 of 1..kJumboGroupMost with and without leading zeros, shortest first:
// "6", "06", "006" for 6; "22", "022" for 22; "165" for 165.
std::vector<std::string> GroupSpellings(int group);

// Group patterns for "any 組 but this one" (1..kJumboGroupMost): a 組 of one to three digits
// matches one of them exactly when its value differs from group, "0", "00" and "000" included
// (no 組 has the value 0). A group of any other form ("", "12a", "1234") may match or not.
// At most 15 patterns, each of at most 3 bytes.
std::vector<std::string> OtherGroupPatterns(int group);

} // namespace kasuberu
