#pragma once
// Byte-string helpers. They know nothing of double-byte characters, and need not: no byte of a
// Shift-JIS double-byte character is below 0x40, so trimming bytes up to 0x20 and splitting at
// '*' or ',' never cuts one.

#include <cstddef>

namespace kasuberu {

// Removes leading bytes b with 0 <= (signed char)b <= (signed char)limit. -1 when text is empty.
int TrimLeading(char* text, unsigned char limit);
// Removes trailing bytes by the same rule. -1 when text is empty.
int TrimTrailing(char* text, unsigned char limit);

// Copies field n (from 1) of text split at separator into dest (destSize bytes, always
// terminated; a longer field is cut). 0 success; -1 empty text; -2 n < 1 (dest untouched);
// -3 fewer than n fields (dest emptied).
int GetNthField(const char* text, const char* separator, int n, char* dest, std::size_t destSize);

// Number of non-overlapping occurrences of separator in text; 0 for an empty separator.
int CountOccurrences(const char* text, const char* separator);

} // namespace kasuberu
