// Loads arbitrary bytes as a search-data file: the count stays within the table and every text
// in use ends inside its field.

#include "fuzz_support.h"
#include "store/entry_tables.h"
#include "store/search_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kasuberu;
    const int status = LoadSearchFile(InputAsFile(data, size));
    CheckRange(status, -2, 0);
    const SearchTable& table = SearchTableInPlace();
    CheckRange(table.count, 0, kSearchCapacity);
    for (int n = 0; n < table.count; ++n) {
        const TicketSlot& entry = table.entries[n];
        if (entry.longName != 0) {
            CheckText(table.longNames[n]);
        } else {
            CheckText(entry.shortName);
        }
        CheckText(entry.group);
        CheckText(entry.number);
    }
    return 0;
}
