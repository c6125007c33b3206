// Reads arbitrary bytes as a draw's prizes file: either a clear fault and no prizes, or prizes
// that are each sound, of one class apiece, and that read back the same once written as the
// program writes them.

#include "draws/draw_prizes.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kasuberu;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<ClassPrize> prizes;
    std::string fault;
    if (!ParseDrawPrizes(text, "x.prizes.tsv", prizes, fault)) {
        if (!prizes.empty() || fault.empty()) {
            __builtin_trap();
        }
        return 0;
    }
    if (!DrawPrizesFault(prizes).empty()) {
        __builtin_trap();
    }
    std::vector<ClassPrize> again;
    if (!ParseDrawPrizes(DrawPrizesText(prizes), "x.prizes.tsv", again, fault) || again != prizes) {
        __builtin_trap();
    }
    return 0;
}
