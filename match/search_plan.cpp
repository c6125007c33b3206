#include "match/search_plan.h"

#include <algorithm>
#include <bit>

namespace kasuberu {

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
            pair.classBit = classBit;
            if (pair.group.GetKind() == CompiledPattern::Kind::Any) {
                if (pair.number.GetKind() == CompiledPattern::Kind::Any) {
                    m_everyTicket |= classBit;
                    continue;
                }
                if (m_index.Add(pair.number, classBit)) {
                    continue;
                }
            }
            ++m_pairCount;
        }
    }
}

void SearchPlan::HitMasks(const ValueBlock& groups, const ValueBlock& numbers,
                          std::uint32_t (&masks)[ValueBlock::kLanes]) const
{
    for (std::size_t l = 0; l < ValueBlock::kLanes; ++l) {
        masks[l] = m_everyTicket | m_index.Lookup(numbers.Text(l));
    }
    for (int i = 0; i < m_pairCount; ++i) {
        const Pair& pair = m_pairs[i];
        const std::uint32_t groupLanes = pair.group.Matches(groups);
        if (groupLanes == 0) {
            continue;
        }
        for (std::uint32_t lanes = groupLanes & pair.number.Matches(numbers); lanes != 0;
             lanes &= lanes - 1) {
            masks[std::countr_zero(lanes)] |= pair.classBit;
        }
    }
}

} // namespace kasuberu
