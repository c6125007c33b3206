#pragma once
// Amounts in yen as the program writes them.

#include <cstdint>
#include <string>

namespace kasuberu {

// yen with a comma between each group of three digits and 円 after it (UTF-8): "1,234,600円",
// "0円", a negative amount with its minus sign first.
std::string FormatYen(std::int64_t yen);

} // namespace kasuberu
