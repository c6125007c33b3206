#pragma once
// The slots and the working count that both entry dialogs edit: all the table's slots copied in
// when the dialog opens, the moves of "<" and ">", the deletion that an emptied name causes, the
// append on the slot past the end, and the commit that puts every slot and then the count.
// Record is SearchEntry or PrizeClass; what a store step writes into a slot is the dialog's own.

#include "report/slot_number.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace kasuberu {

template <typename Record, int Capacity> class WorkingSlots
{
public:
    WorkingSlots() : m_slots(Capacity) {}

    int Count() const { return m_count; }
    const Record& Slot(int slot) const { return m_slots[static_cast<std::size_t>(slot)]; }
    Record& At(int slot) { return m_slots[static_cast<std::size_t>(slot)]; }

    // The slot that a 1-based number box names, clamped as the Enter jump clamps it.
    int SlotOf(long long number) const { return ClampedSlot(number, m_count, Capacity); }

    // Takes records 1..count from the table with get(n, record) and blanks the other slots.
    template <typename Get> void Load(int count, Get get)
    {
        m_count = std::clamp(count, 0, Capacity);
        for (int n = 1; n <= m_count; ++n) {
            get(n, At(n - 1));
        }
        std::fill(m_slots.begin() + m_count, m_slots.end(), Record{});
    }

    // Ends a store step into slot: a record whose stored name is empty is deleted (the later
    // ones move down, the last slot is blanked), a name on the slot past the end is appended.
    // True when a record below the count was deleted.
    bool Settle(int slot)
    {
        if (Slot(slot).name[0] != '\0') {
            if (slot == m_count && m_count < Capacity) {
                ++m_count;
            }
            return false;
        }
        for (int i = slot; i < m_count; ++i) {
            At(i) = i < Capacity - 1 ? Slot(i + 1) : Record{};
        }
        if (slot < m_count) {
            --m_count;
            return true;
        }
        return false;
    }

    // Takes record into the slot past the end; false, nothing taken, when every slot is used.
    bool Append(const Record& record)
    {
        if (m_count == Capacity) {
            return false;
        }
        At(m_count++) = record;
        return true;
    }

    // The slot "<" shows after its store step.
    static int Before(int slot) { return slot > 0 ? slot - 1 : slot; }

    // The slot ">" shows after its store step: after a deletion the same number, which now
    // holds the next record; never past the slot past the end, nor past the last slot.
    int After(int slot, bool deleted) const
    {
        if (deleted) {
            --slot;
        }
        return slot < m_count ? std::min(slot + 1, Capacity - 1) : slot;
    }

    // Puts every slot of the capacity with put(n, record), used or not, then sets the count.
    template <typename Put, typename SetCount> void Commit(Put put, SetCount setCount) const
    {
        for (int n = 1; n <= Capacity; ++n) {
            put(n, Slot(n - 1));
        }
        setCount(m_count);
    }

private:
    std::vector<Record> m_slots;
    int m_count = 0;
};

} // namespace kasuberu
