#pragma once
// The prize table compiled for one search: the classes that every ticket wins, the pairs that a
// PairIndex looks up, and the remaining pairs as compiled patterns, ordered so that pairs with
// the same group pattern follow each other and share one test of the groups. Held in fixed
// arrays, so compiling and using a plan never allocates.

#include "match/compiled_pattern.h"
#include "match/pair_index.h"
#include "match/value_block.h"
#include "store/records.h"

#include <cstdint>
#include <string_view>

namespace kasuberu {

class SearchPlan
{
public:
    // Compiles classes 1..count of the prize table and pairs 1..pair count of each.
    void Compile(const PrizeTable& prizes);
    // The hit masks of the sixteen tickets whose groups and numbers fill the blocks' lanes:
    // bit j-1 for each class j of which some pair matches both the group and the number.
    void HitMasks(const ValueBlock& groups, const ValueBlock& numbers,
                  std::uint32_t (&masks)[ValueBlock::kLanes]) const;

private:
    struct Pair
    {
        CompiledPattern group;
        CompiledPattern number;
        // The class's bit split into the halves of a 16-bit lane: classes 1..16, then 17..32.
        std::uint16_t lowClassBit = 0;
        std::uint16_t highClassBit = 0;
        std::string_view groupText; // in the prize table, which no search changes
        bool newGroup = false;      // the group pattern differs from the previous pair's
    };

    std::uint32_t m_everyTicket = 0; // classes with a pair that matches any group and number
    PairIndex m_index;
    Pair m_pairs[kPrizeCapacity * kPairCapacity];
    int m_pairCount = 0;
};

} // namespace kasuberu
