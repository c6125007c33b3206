#pragma once
// The one matching rule for groups and numbers. '*' is the only special byte:
//   no star     - the value equals the pattern, byte for byte;
//   one star    - the value begins with the part before it and ends with the part after it
//                 (the two tests are independent, so they may overlap: "1*1" matches "1");
//   two or more - the non-empty pieces occur in order anywhere in the value, each starting at
//                 least one byte after the start of the one before; neither end is anchored.

namespace kasuberu {

// Sets result to 0 when value matches pattern, else -1. Always returns 0.
int MatchPattern(const char* value, const char* pattern, int& result);

} // namespace kasuberu
