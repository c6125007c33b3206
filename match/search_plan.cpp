#include "match/search_plan.h"

#include <algorithm>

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

std::uint32_t SearchPlan::HitMask(const PreparedValue& group, const PreparedValue& number) const
{
    std::uint32_t mask = m_everyTicket | m_index.Lookup(number);
    for (int i = 0; i < m_pairCount; ++i) {
        const Pair& pair = m_pairs[i];
        // Once a class is won its other pairs cannot change the mask.
        if ((mask & pair.classBit) == 0 && pair.group.Matches(group) &&
            pair.number.Matches(number)) {
            mask |= pair.classBit;
        }
    }
    return mask;
}

} // namespace kasuberu
