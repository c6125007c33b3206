#pragma once
// Byte strings written as hex ("87 40"), so that no expectation depends on the source file's
// encoding.

#include <string>
#include <string_view>

namespace kasuberu::test {

// "87 40" -> "\x87\x40"; spaces are ignored.
std::string Hex(std::string_view hex);
// "\x87\x40" -> "87 40", for readable failure messages.
std::string ToHex(std::string_view bytes);

} // namespace kasuberu::test
