#include "match/search_plan.h"

#include "match/field_text.h"

#include <algorithm>
#include <cstring>

namespace kasuberu {
namespace {

constexpr std::size_t kHalves = Lanes::kCount / Lanes::kPerHalf;

std::string_view GroupText(const PrizeClass& cls, int k)
{
    return {cls.groupPatterns[k], FieldTextLength(cls.groupPatterns[k], kGroupSize)};
}

// True when some lane is not zero.
bool AnyLane(const Lanes& lanes)
{
    const LaneHalf either = lanes.half[0] | lanes.half[1];
    std::uint64_t words[2];
    std::memcpy(words, &either, sizeof words);
    return (words[0] | words[1]) != 0;
}

} // namespace

void SearchPlan::Compile(const PrizeTable& prizes)
{
    m_everyTicket = 0;
    m_index.Clear();
    m_pairCount = 0;
    const int classCount = std::clamp(prizes.count, 0, kPrizeCapacity);
    for (int j = 0; j < classCount; ++j) {
        const PrizeClass& cls = prizes.classes[j];
        const std::uint32_t classBit = std::uint32_t{1} << j;
        for (int k = 0; k < std::clamp(cls.pairCount, 0, kPairCapacity); ++k) {
            Pair& pair = m_pairs[m_pairCount];
            pair.group.Compile(cls.groupPatterns[k], sizeof cls.groupPatterns[k]);
            pair.number.Compile(cls.numberPatterns[k], sizeof cls.numberPatterns[k]);
            pair.lowClassBit = static_cast<std::uint16_t>(classBit);
            pair.highClassBit = static_cast<std::uint16_t>(classBit >> 16);
            if (pair.group.GetKind() == CompiledPattern::Kind::Any) {
                if (pair.number.GetKind() == CompiledPattern::Kind::Any) {
                    m_everyTicket |= classBit;
                    continue;
                }
                if (m_index.Add(pair.number, classBit)) {
                    continue;
                }
            }
            pair.groupText = GroupText(cls, k);
            ++m_pairCount;
        }
    }
    // Which pair sets a class bit does not matter, so the pairs may be tried in any order.
    std::sort(m_pairs, m_pairs + m_pairCount,
              [](const Pair& a, const Pair& b) { return a.groupText < b.groupText; });
    for (int i = 0; i < m_pairCount; ++i) {
        m_pairs[i].newGroup = i == 0 || m_pairs[i].groupText != m_pairs[i - 1].groupText;
    }
}

void SearchPlan::HitMasks(const ValueBlock& groups, const ValueBlock& numbers,
                          std::uint32_t (&masks)[ValueBlock::kLanes]) const
{
    Lanes low = {};  // classes 1..16 won, per lane
    Lanes high = {}; // classes 17..32
    Lanes groupMatches = {};
    bool anyGroup = false;
    for (int i = 0; i < m_pairCount; ++i) {
        const Pair& pair = m_pairs[i];
        if (pair.newGroup) {
            groupMatches = pair.group.Matches(groups);
            anyGroup = AnyLane(groupMatches);
        }
        if (!anyGroup) {
            continue;
        }
        const Lanes numberMatches = pair.number.Matches(numbers);
        for (std::size_t h = 0; h < kHalves; ++h) {
            const LaneHalf both = Where((groupMatches.half[h] != 0) & (numberMatches.half[h] != 0));
            low.half[h] |= both & pair.lowClassBit;
            high.half[h] |= both & pair.highClassBit;
        }
    }
    for (std::size_t l = 0; l < ValueBlock::kLanes; ++l) {
        masks[l] = m_everyTicket | m_index.Lookup(numbers.Text(l)) | low.Get(l) |
                   std::uint32_t{high.Get(l)} << 16;
    }
}

} // namespace kasuberu
