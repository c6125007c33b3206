#include "report/prize_working_copy.h"

#include "match/text_helpers.h"
#include "store/entry_tables.h"
#include "store/fixed_text.h"

#include <algorithm>

namespace kasuberu {
namespace {

constexpr unsigned char kTrimLimit = 0x20;

std::string TrimmedEnd(std::string text)
{
    TrimTrailing(text.data(), kTrimLimit);
    text.resize(std::char_traits<char>::length(text.c_str()));
    return text;
}

bool HasPair(const PrizeClass& cls, const std::string& group, const std::string& number)
{
    for (int k = 0; k < cls.pairCount; ++k) {
        if (group == cls.groupPatterns[k] && number == cls.numberPatterns[k]) {
            return true;
        }
    }
    return false;
}

} // namespace

int PrizeWorkingCopy::Open()
{
    m_slots.Load(PrizeCount(), [](int n, PrizeClass& cls) { GetPrizeClass(n, cls); });
    return Show(m_slots.SlotOf(Count() + 1LL));
}

int PrizeWorkingCopy::StepBack(long long classNumber, const std::string& name)
{
    const int slot = m_slots.SlotOf(classNumber);
    Store(slot, name);
    return Show(m_slots.Before(slot));
}

int PrizeWorkingCopy::StepForward(long long classNumber, const std::string& name)
{
    const int slot = m_slots.SlotOf(classNumber);
    return Show(m_slots.After(slot, Store(slot, name)));
}

int PrizeWorkingCopy::Jump(long long classNumber)
{
    return Show(m_slots.SlotOf(classNumber));
}

void PrizeWorkingCopy::Commit(long long classNumber, const std::string& name)
{
    StepForward(classNumber, name);
    m_slots.Commit(PutPrizeClass, SetPrizeCount);
}

PairAddResult PrizeWorkingCopy::AddPair(long long classNumber, const std::string& group,
                                        const std::string& number)
{
    const int slot = m_slots.SlotOf(classNumber);
    if (group.empty() || number.empty()) {
        return PairAddResult::NotAdded;
    }
    PrizeClass& cls = m_slots.At(slot);
    if (cls.pairCount >= kPairCapacity) {
        return PairAddResult::Full;
    }
    const std::string trimmedGroup = TrimmedEnd(group);
    const std::string trimmedNumber = TrimmedEnd(number);
    if (HasPair(cls, trimmedGroup, trimmedNumber)) {
        return PairAddResult::NotAdded;
    }
    CopyText(cls.groupPatterns[cls.pairCount], trimmedGroup.c_str());
    CopyText(cls.numberPatterns[cls.pairCount], trimmedNumber.c_str());
    ++cls.pairCount;
    // The pair list is rebuilt from the class the pair went into.
    Show(slot);
    return PairAddResult::Added;
}

std::optional<TakenPair> PrizeWorkingCopy::TakeBack(long long classNumber, int row)
{
    const int slot = m_slots.SlotOf(classNumber);
    const PrizeClass& shown = Slot(m_shown);
    if (row < 0 || row >= shown.pairCount) {
        return std::nullopt;
    }
    TakenPair taken{shown.groupPatterns[row], shown.numberPatterns[row]};
    PrizeClass& cls = m_slots.At(slot);
    if (row < cls.pairCount) {
        for (int i = row; i < cls.pairCount; ++i) {
            if (i < kPairCapacity - 1) {
                CopyText(cls.groupPatterns[i], cls.groupPatterns[i + 1]);
                CopyText(cls.numberPatterns[i], cls.numberPatterns[i + 1]);
            } else {
                cls.groupPatterns[i][0] = '\0';
                cls.numberPatterns[i][0] = '\0';
            }
        }
        --cls.pairCount;
    }
    Show(slot);
    return taken;
}

bool PrizeWorkingCopy::Store(int slot, const std::string& name)
{
    const PrizeClass& shown = Slot(m_shown);
    PrizeClass& cls = m_slots.At(slot);
    // The shown class keeps its pairs as they are: those added here were trimmed already, and
    // those read from a file keep their bytes.
    if (slot != m_shown) {
        // The pair list shows the shown class: its rows go into the named class, but only as
        // many as both have, so no row that is not there is ever read.
        const int rows = std::min(cls.pairCount, shown.pairCount);
        for (int j = 0; j < rows; ++j) {
            CopyText(cls.groupPatterns[j], shown.groupPatterns[j]);
            CopyText(cls.numberPatterns[j], shown.numberPatterns[j]);
        }
    }
    CopyText(cls.name, name.c_str());
    // Decided on the name as stored, so a text cut short by a NUL byte never leaves a nameless
    // class inside the count. A deleted class's pairs go with it.
    return m_slots.Settle(slot);
}

int PrizeWorkingCopy::Show(int slot)
{
    m_shown = slot;
    return slot;
}

} // namespace kasuberu
