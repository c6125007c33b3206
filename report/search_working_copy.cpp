#include "report/search_working_copy.h"

#include "report/slot_number.h"
#include "store/entry_tables.h"
#include "store/fixed_text.h"

#include <algorithm>

namespace kasuberu {
namespace {

void Blank(SearchEntry& entry)
{
    entry = SearchEntry{};
}

} // namespace

SearchWorkingCopy::SearchWorkingCopy() : m_slots(kSearchCapacity)
{
}

int SearchWorkingCopy::Open()
{
    m_count = std::clamp(SearchCount(), 0, kSearchCapacity);
    for (int k = 1; k <= m_count; ++k) {
        GetSearchEntry(0, k, At(k - 1));
    }
    std::for_each(m_slots.begin() + m_count, m_slots.end(), Blank);
    const int cursor = EditCursor();
    return cursor >= 0 ? SlotOf(cursor + 1LL) : SlotOf(m_count + 1LL);
}

int SearchWorkingCopy::StepBack(long long recordNumber, const SearchBoxes& boxes)
{
    int slot = SlotOf(recordNumber);
    Store(slot, boxes);
    if (slot > 0) {
        --slot;
    }
    return slot;
}

int SearchWorkingCopy::StepForward(long long recordNumber, const SearchBoxes& boxes)
{
    int slot = SlotOf(recordNumber);
    if (Store(slot, boxes)) {
        --slot;
    }
    if (slot < m_count) {
        slot = std::min(slot + 1, kSearchCapacity - 1);
    }
    return slot;
}

int SearchWorkingCopy::Jump(long long recordNumber)
{
    return SlotOf(recordNumber);
}

void SearchWorkingCopy::Commit(long long recordNumber, const SearchBoxes& boxes)
{
    StepForward(recordNumber, boxes);
    for (int k = 1; k <= kSearchCapacity; ++k) {
        PutSearchEntry(k, Slot(k - 1));
    }
    SetSearchCount(m_count);
}

bool SearchWorkingCopy::Store(int slot, const SearchBoxes& boxes)
{
    SearchEntry& entry = At(slot);
    CopyText(entry.name, boxes.name.c_str());
    CopyText(entry.group, boxes.group.c_str());
    CopyText(entry.number, boxes.number.c_str());
    // The name as stored, so a text cut short by a NUL byte never leaves a nameless record.
    if (entry.name[0] == '\0') {
        Delete(slot);
        if (slot < m_count) {
            --m_count;
            return true;
        }
        return false;
    }
    if (slot == m_count && m_count < kSearchCapacity) {
        ++m_count;
    }
    return false;
}

void SearchWorkingCopy::Delete(int slot)
{
    // The later records move down one slot; the slot past the end comes down with whatever
    // group and number were typed there, and a full table frees its last slot.
    for (int i = slot; i < m_count; ++i) {
        if (i < kSearchCapacity - 1) {
            At(i) = Slot(i + 1);
        } else {
            Blank(At(i));
        }
    }
}

int SearchWorkingCopy::SlotOf(long long recordNumber) const
{
    return ClampedSlot(recordNumber, m_count, kSearchCapacity);
}

} // namespace kasuberu
