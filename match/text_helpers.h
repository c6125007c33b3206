#pragma once
// Byte-string helpers. They know nothing of double-byte characters, and need not: no byte of a
// Shift-JIS double-byte character is below 0x40, so trimming bytes up to 0x20 never cuts one.

namespace kasuberu {

// Removes leading bytes b with 0 <= (signed char)b <= (signed char)limit. -1 when text is empty.
int TrimLeading(char* text, unsigned char limit);
// Removes trailing bytes by the same rule. -1 when text is empty.
int TrimTrailing(char* text, unsigned char limit);

} // namespace kasuberu
