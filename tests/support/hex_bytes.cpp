#include "hex_bytes.h"

#include <cstdio>

namespace kasuberu::test {

std::string Hex(std::string_view hex)
{
    std::string bytes;
    std::string digits;
    for (char c : hex) {
        if (c == ' ') {
            continue;
        }
        digits += c;
        if (digits.size() == 2) {
            bytes += static_cast<char>(std::stoi(digits, nullptr, 16));
            digits.clear();
        }
    }
    return bytes;
}

std::string ToHex(std::string_view bytes)
{
    std::string hex;
    for (unsigned char byte : bytes) {
        char text[4];
        std::snprintf(text, sizeof text, hex.empty() ? "%02x" : " %02x", byte);
        hex += text;
    }
    return hex;
}

} // namespace kasuberu::test
