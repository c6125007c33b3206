#pragma once
// The record or class number that the entry dialogs read from their number box, and the slot
// it names in a working copy.

#include <string_view>

namespace kasuberu {

// Reads text by the rules of C's atol (leading white space, an optional sign, decimal digits up
// to the first other byte; no digits give 0), saturating instead of overflowing.
long long LeadingNumber(std::string_view text);

// The 0-based slot that the 1-based number names: number - 1 kept within 0..count (the slot
// past the end) and never above capacity - 1, so no number ever indexes outside the copy.
int ClampedSlot(long long number, int count, int capacity);

} // namespace kasuberu
