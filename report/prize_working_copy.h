#pragma once
// The winning-number entry dialog's working copy: all 32 prize-class slots and the working
// count, copied from the prize table when the dialog opens and written back only by the
// commit. Slots are 0-based; the class number in the dialog's box is the slot + 1. Every
// command returns the slot whose pairs the pair list shows next (the shown slot).

#include "report/working_slots.h"
#include "store/records.h"

#include <optional>
#include <string>

namespace kasuberu {

// What adding a pair did.
enum class PairAddResult
{
    Added,
    Full,     // the class already has 32 pairs: the user is told
    NotAdded, // a box was empty, or the pair is there already: silently nothing
};

// A pair taken back into the group and number boxes.
struct TakenPair
{
    std::string group;
    std::string number;
};

class PrizeWorkingCopy
{
public:
    // Copies the table's classes in, blanks the other slots. Returns the first free slot, or
    // the last slot on a full table.
    int Open();

    // "<" and ">": store the class-name box (code page 932 bytes) and the shown pairs into the
    // slot that classNumber names, then return the previous or next slot.
    int StepBack(long long classNumber, const std::string& name);
    int StepForward(long long classNumber, const std::string& name);
    // Enter in the class-number box: the named slot, nothing stored.
    int Jump(long long classNumber);
    // "登録": ">" in full, then every slot is put into the table, then the count.
    void Commit(long long classNumber, const std::string& name);

    // "組番号登録": adds the pair of the group and number boxes, as typed, to the named class,
    // trailing blanks trimmed.
    PairAddResult AddPair(long long classNumber, const std::string& group,
                          const std::string& number);
    // Takes row `row` of the shown pairs back for editing: returns its patterns and removes
    // the pair from the named class (only when that class has such a pair). Nothing when no
    // such row is shown; nothing changes then.
    std::optional<TakenPair> TakeBack(long long classNumber, int row);

    int Count() const { return m_slots.Count(); }
    int Shown() const { return m_shown; }
    const PrizeClass& Slot(int slot) const { return m_slots.Slot(slot); }

private:
    // The store step. Returns true when it deleted a class below the count.
    bool Store(int slot, const std::string& name);
    int Show(int slot);

    WorkingSlots<PrizeClass, kPrizeCapacity> m_slots;
    int m_shown = 0;
};

} // namespace kasuberu
