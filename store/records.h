#pragma once
// The data model: one ticket, one prize class, and the two fixed tables that hold them.
// Texts are NUL-terminated Shift-JIS (code page 932) byte strings in fixed arrays; an empty
// string means "not set". Sizes below include the terminator.

#include <cstdint>

namespace kasuberu {

inline constexpr int kSearchCapacity = 10000; // tickets in the search table
inline constexpr int kPrizeCapacity = 32;     // prize classes (one hit-mask bit each)
inline constexpr int kPairCapacity = 32;      // pattern pairs per prize class

inline constexpr int kNameSize = 256;  // name / class name: at most 255 bytes
inline constexpr int kGroupSize = 16;  // group / group pattern: at most 15 bytes
inline constexpr int kNumberSize = 17; // number / number pattern: at most 16 bytes

// The longest texts that the entry dialogs and the files supply; the fields hold a little more.
inline constexpr int kNameLimit = 250;
inline constexpr int kGroupLimit = 8;
inline constexpr int kNumberLimit = 16;

// One ticket (検索データ).
struct SearchEntry
{
    char name[kNameSize];
    char group[kGroupSize];
    char number[kNumberSize];
    std::uint8_t hitFlag;  // 1 when the last search matched at least one class
    std::uint32_t hitMask; // bit j: the last search matched class j+1
};

// One prize class (当たり種別). Pair k is groupPatterns[k] with numberPatterns[k]: the two
// parallel arrays are the layout every copy of a class uses.
struct PrizeClass
{
    char name[kNameSize];
    std::int32_t pairCount; // 0..kPairCapacity
    char groupPatterns[kPairCapacity][kGroupSize];
    char numberPatterns[kPairCapacity][kNumberSize];
};

inline constexpr int kShortNameSize = 24; // a name of at most 23 bytes stays in its slot

// One ticket as the search table holds it: 64 bytes, the name in the slot when it is short and
// in the table's long names otherwise. A full table of short names then takes 640 KB rather than
// the 3 MB of 10000 whole records, and a short-lived process such as kasuberu-check spends far
// less time having the system provide that memory than searching.
struct TicketSlot
{
    char group[kGroupSize];
    char number[kNumberSize];
    std::uint8_t hitFlag;  // as in SearchEntry
    std::uint8_t longName; // 1 when the name is held in SearchTable::longNames
    std::uint32_t hitMask; // as in SearchEntry
    char shortName[kShortNameSize];
};

struct SearchTable
{
    TicketSlot entries[kSearchCapacity];
    // The name of slot i when it is longer than a short name. Only the parts that long names use
    // are ever written, so the rest never takes memory.
    char longNames[kSearchCapacity][kNameSize];
    std::int32_t count; // entries 1..count are in use
    std::int32_t dirty; // changed since last clear, load or save
    // Slots from this one on have never been written since the last clear: they are empty, and
    // the clear need not touch them.
    std::int32_t written;

    // The name held for slot i.
    const char* Name(int i) const
    {
        return entries[i].longName != 0 ? longNames[i] : entries[i].shortName;
    }
};

struct PrizeTable
{
    PrizeClass classes[kPrizeCapacity];
    std::int32_t count;
    std::int32_t dirty;
};

} // namespace kasuberu
