#include "report/search_working_copy.h"

#include "store/entry_tables.h"
#include "store/fixed_text.h"

namespace kasuberu {

int SearchWorkingCopy::Open()
{
    m_slots.Load(SearchCount(), [](int n, SearchEntry& entry) { GetSearchEntry(0, n, entry); });
    const int cursor = EditCursor();
    return m_slots.SlotOf(cursor >= 0 ? cursor + 1LL : Count() + 1LL);
}

int SearchWorkingCopy::StepBack(long long recordNumber, const SearchBoxes& boxes)
{
    const int slot = m_slots.SlotOf(recordNumber);
    Store(slot, boxes);
    return m_slots.Before(slot);
}

int SearchWorkingCopy::StepForward(long long recordNumber, const SearchBoxes& boxes)
{
    const int slot = m_slots.SlotOf(recordNumber);
    return m_slots.After(slot, Store(slot, boxes));
}

int SearchWorkingCopy::Jump(long long recordNumber)
{
    return m_slots.SlotOf(recordNumber);
}

void SearchWorkingCopy::Commit(long long recordNumber, const SearchBoxes& boxes)
{
    StepForward(recordNumber, boxes);
    m_slots.Commit(PutSearchEntry, SetSearchCount);
}

int SearchWorkingCopy::Keep(long long recordNumber, const SearchBoxes& boxes)
{
    const int slot = m_slots.SlotOf(recordNumber);
    Store(slot, boxes);
    return m_slots.SlotOf(slot + 1LL);
}

int SearchWorkingCopy::AddRun(const TicketRun& run)
{
    SearchEntry entry{};
    CopyText(entry.name, run.name.c_str());
    CopyText(entry.group, run.group.c_str());
    for (const std::string& number : run.numbers) {
        CopyText(entry.number, number.c_str());
        if (!m_slots.Append(entry)) {
            break;
        }
    }
    return m_slots.SlotOf(Count());
}

bool SearchWorkingCopy::Store(int slot, const SearchBoxes& boxes)
{
    // All three boxes are stored, even with an empty name: a group and number typed on the slot
    // past the end come back when the user steps there again.
    SearchEntry& entry = m_slots.At(slot);
    CopyText(entry.name, boxes.name.c_str());
    CopyText(entry.group, boxes.group.c_str());
    CopyText(entry.number, boxes.number.c_str());
    // Decided on the name as stored, so a text cut short by a NUL byte never leaves a nameless
    // record inside the count.
    return m_slots.Settle(slot);
}

} // namespace kasuberu
