#pragma once
// The search-data entry dialog's working copy: all 10000 ticket slots and the working count,
// copied from the search table when the dialog opens and written back only by the commit.
// Slots are 0-based; the record number in the dialog's box is the slot + 1. Every command
// returns the slot to show next.

#include "report/ticket_run.h"
#include "report/working_slots.h"
#include "store/records.h"

#include <string>

namespace kasuberu {

// The name, group and number boxes at a store step, as code page 932 bytes.
struct SearchBoxes
{
    std::string name;
    std::string group;
    std::string number;
};

class SearchWorkingCopy
{
public:
    // Copies the table's tickets in, blanks the other slots. Returns the EditCursor slot when
    // it is set, else the first free slot (the last slot on a full table).
    int Open();

    // "<": stores the boxes into the slot that recordNumber names, then the previous slot.
    int StepBack(long long recordNumber, const SearchBoxes& boxes);
    // ">": stores the boxes, then the next slot (the same number after a deletion).
    int StepForward(long long recordNumber, const SearchBoxes& boxes);
    // Enter in the record-number box: the named slot, nothing stored.
    int Jump(long long recordNumber);
    // "登録": ">" in full, then every slot is put into the table, then the count.
    void Commit(long long recordNumber, const SearchBoxes& boxes);
    // The store step alone, before a command that adds records: the slot to show, which holds
    // the record that followed a deleted one.
    int Keep(long long recordNumber, const SearchBoxes& boxes);
    // Appends the run's tickets after the records, as far as there are free slots; the slot of
    // the last ticket appended.
    int AddRun(const TicketRun& run);

    int Count() const { return m_slots.Count(); }
    int FreeSlots() const { return kSearchCapacity - Count(); }
    const SearchEntry& Slot(int slot) const { return m_slots.Slot(slot); }

private:
    // The store step. Returns true when it deleted a record below the count.
    bool Store(int slot, const SearchBoxes& boxes);

    WorkingSlots<SearchEntry, kSearchCapacity> m_slots;
};

} // namespace kasuberu
