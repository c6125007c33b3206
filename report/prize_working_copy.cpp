#include "report/prize_working_copy.h"

#include "match/text_helpers.h"
#include "report/slot_number.h"
#include "store/entry_tables.h"
#include "store/fixed_text.h"

#include <algorithm>

namespace kasuberu {
namespace {

constexpr unsigned char kTrimLimit = 0x20;

void Blank(PrizeClass& cls)
{
    cls.name[0] = '\0';
    cls.pairCount = 0;
}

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
    m_count = std::clamp(PrizeCount(), 0, kPrizeCapacity);
    for (int k = 1; k <= m_count; ++k) {
        GetPrizeClass(k, At(k - 1));
    }
    std::for_each(m_slots.begin() + m_count, m_slots.end(), Blank);
    return Show(SlotOf(m_count + 1LL));
}

int PrizeWorkingCopy::StepBack(long long classNumber, const std::string& name)
{
    int slot = SlotOf(classNumber);
    Store(slot, name);
    if (slot > 0) {
        --slot;
    }
    return Show(slot);
}

int PrizeWorkingCopy::StepForward(long long classNumber, const std::string& name)
{
    int slot = SlotOf(classNumber);
    if (Store(slot, name)) {
        --slot;
    }
    if (slot < m_count) {
        slot = std::min(slot + 1, kPrizeCapacity - 1);
    }
    return Show(slot);
}

int PrizeWorkingCopy::Jump(long long classNumber)
{
    return Show(SlotOf(classNumber));
}

void PrizeWorkingCopy::Commit(long long classNumber, const std::string& name)
{
    StepForward(classNumber, name);
    for (int k = 1; k <= kPrizeCapacity; ++k) {
        PutPrizeClass(k, Slot(k - 1));
    }
    SetPrizeCount(m_count);
}

PairAddResult PrizeWorkingCopy::AddPair(long long classNumber, const std::string& group,
                                        const std::string& number)
{
    const int slot = SlotOf(classNumber);
    if (group.empty() || number.empty()) {
        return PairAddResult::NotAdded;
    }
    PrizeClass& cls = At(slot);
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
    const int slot = SlotOf(classNumber);
    const PrizeClass& shown = Slot(m_shown);
    if (row < 0 || row >= shown.pairCount) {
        return std::nullopt;
    }
    TakenPair taken{shown.groupPatterns[row], shown.numberPatterns[row]};
    PrizeClass& cls = At(slot);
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
    PrizeClass& cls = At(slot);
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
    // The name as stored, so a text cut short by a NUL byte never leaves a nameless class.
    if (cls.name[0] == '\0') {
        Delete(slot);
        if (slot < m_count) {
            --m_count;
            return true;
        }
        return false;
    }
    if (slot == m_count && m_count < kPrizeCapacity) {
        ++m_count;
    }
    return false;
}

void PrizeWorkingCopy::Delete(int slot)
{
    // The later classes move down with their own pairs; the deleted class's pairs go with it.
    for (int i = slot; i < m_count; ++i) {
        if (i < kPrizeCapacity - 1) {
            At(i) = Slot(i + 1);
        } else {
            Blank(At(i));
        }
    }
}

int PrizeWorkingCopy::Show(int slot)
{
    m_shown = slot;
    return slot;
}

int PrizeWorkingCopy::SlotOf(long long classNumber) const
{
    return ClampedSlot(classNumber, m_count, kPrizeCapacity);
}

} // namespace kasuberu
