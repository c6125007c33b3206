#include "draws/yen_amount.h"

namespace kasuberu {

std::string FormatYen(std::int64_t yen)
{
    // Digits from the unsigned magnitude, so that the smallest int64 has one too.
    std::uint64_t magnitude = yen < 0 ? 0 - static_cast<std::uint64_t>(yen) : yen;
    std::string reversed;
    int digits = 0;
    do {
        if (digits > 0 && digits % 3 == 0) {
            reversed += ',';
        }
        reversed += static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
        ++digits;
    } while (magnitude != 0);
    std::string text = yen < 0 ? "-" : "";
    text.append(reversed.rbegin(), reversed.rend());
    return text + "円";
}

} // namespace kasuberu
