// Loads arbitrary bytes as a winning-number file: the class and pair counts stay within the
// table and every text in use ends inside its field.

#include "fuzz_support.h"
#include "store/entry_tables.h"
#include "store/winning_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kasuberu;
    const int status = LoadWinningFile(InputAsFile(data, size));
    CheckRange(status, -2, 0);
    const PrizeTable& table = PrizeTableInPlace();
    CheckRange(table.count, 0, kPrizeCapacity);
    for (int n = 0; n < table.count; ++n) {
        const PrizeClass& cls = table.classes[n];
        CheckText(cls.name);
        CheckRange(cls.pairCount, 0, kPairCapacity);
        for (int k = 0; k < kPairCapacity; ++k) {
            CheckText(cls.groupPatterns[k]);
            CheckText(cls.numberPatterns[k]);
        }
    }
    return 0;
}
