#include "store/entry_tables.h"

#include "store/fixed_text.h"

#include <algorithm>
#include <cstring>

namespace kasuberu {
namespace {

SearchTable g_searchTable;
PrizeTable g_prizeTable;
int g_editCursor = -1;

void EmptyPairs(PrizeClass& cls)
{
    cls.pairCount = 0;
    for (int k = 0; k < kPairCapacity; ++k) {
        cls.groupPatterns[k][0] = '\0';
        cls.numberPatterns[k][0] = '\0';
    }
}

void CopyPairs(PrizeClass& dst, const PrizeClass& src, int count)
{
    for (int k = 0; k < count; ++k) {
        CopyText(dst.groupPatterns[k], src.groupPatterns[k]);
        CopyText(dst.numberPatterns[k], src.numberPatterns[k]);
    }
}

int ClampPairCount(int count)
{
    return std::clamp(count, 0, kPairCapacity);
}

// Marks slots 0..end-1 as possibly written, so that the next clear empties them.
void NoteWritten(int end)
{
    g_searchTable.written = std::max(g_searchTable.written, end);
}

// Stores name as slot i's name: in the slot when it fits, else in the long names.
void StoreName(int i, const char* name)
{
    TicketSlot& slot = g_searchTable.entries[i];
    const char* end = static_cast<const char*>(std::memchr(name, '\0', kShortNameSize));
    slot.longName = end == nullptr ? 1 : 0;
    CopyText(slot.longName != 0 ? g_searchTable.longNames[i] : slot.shortName,
             slot.longName != 0 ? kNameSize : kShortNameSize, name);
}

} // namespace

SearchTable& SearchTableInPlace()
{
    return g_searchTable;
}

PrizeTable& PrizeTableInPlace()
{
    return g_prizeTable;
}

int ClearSearchTable()
{
    // Slots past the written ones are empty already; leaving them untouched keeps a clear at
    // start-up from making the whole table take memory.
    for (int i = 0; i < g_searchTable.written; ++i) {
        TicketSlot& slot = g_searchTable.entries[i];
        slot.shortName[0] = '\0';
        slot.longName = 0;
        slot.group[0] = '\0';
        slot.number[0] = '\0';
        slot.hitFlag = 0;
        slot.hitMask = 0;
    }
    g_searchTable.written = 0;
    g_searchTable.count = 0;
    g_searchTable.dirty = 0;
    g_editCursor = -1;
    return 0;
}

int ClearPrizeTable()
{
    for (PrizeClass& cls : g_prizeTable.classes) {
        cls.name[0] = '\0';
        EmptyPairs(cls);
    }
    g_prizeTable.count = 0;
    g_prizeTable.dirty = 0;
    return 0;
}

int GetSearchEntry(int flag, int n, SearchEntry& dest)
{
    if (n < 1 || n > g_searchTable.count) {
        return -1;
    }
    const TicketSlot& entry = g_searchTable.entries[n - 1];
    CopyText(dest.name, g_searchTable.Name(n - 1));
    CopyText(dest.group, entry.group);
    CopyText(dest.number, entry.number);
    dest.hitFlag = flag != 0 ? entry.hitFlag : 0;
    dest.hitMask = flag != 0 ? entry.hitMask : 0;
    return 0;
}

int GetPrizeClass(int n, PrizeClass& dest)
{
    if (n < 1 || n > g_prizeTable.count) {
        return -1;
    }
    const PrizeClass& cls = g_prizeTable.classes[n - 1];
    CopyText(dest.name, cls.name);
    dest.pairCount = cls.pairCount;
    CopyPairs(dest, cls, ClampPairCount(cls.pairCount));
    return 0;
}

int PutSearchEntry(int n, const SearchEntry& src)
{
    if (n < 1 || n > kSearchCapacity) {
        return -1;
    }
    TicketSlot& slot = g_searchTable.entries[n - 1];
    g_searchTable.dirty = 1;
    NoteWritten(n);
    if (src.name[0] == '\0') {
        slot.shortName[0] = '\0';
        slot.longName = 0;
        slot.group[0] = '\0';
        slot.number[0] = '\0';
        return 1;
    }
    StoreName(n - 1, src.name);
    CopyText(slot.group, src.group);
    CopyText(slot.number, src.number);
    return 0;
}

int PutPrizeClass(int n, const PrizeClass& src)
{
    if (n < 1 || n > kPrizeCapacity) {
        return -1;
    }
    PrizeClass& slot = g_prizeTable.classes[n - 1];
    g_prizeTable.dirty = 1;
    if (src.name[0] == '\0') {
        slot.name[0] = '\0';
        EmptyPairs(slot);
        return 1;
    }
    CopyText(slot.name, src.name);
    slot.pairCount = ClampPairCount(src.pairCount);
    CopyPairs(slot, src, slot.pairCount);
    return 0;
}

int SearchCount()
{
    return g_searchTable.count;
}

int SetSearchCount(int count)
{
    g_searchTable.count = std::clamp(count, 0, kSearchCapacity);
    // The search marks every slot in use.
    NoteWritten(g_searchTable.count);
    return 0;
}

int PrizeCount()
{
    return g_prizeTable.count;
}

int SetPrizeCount(int count)
{
    g_prizeTable.count = std::clamp(count, 0, kPrizeCapacity);
    return 0;
}

int SearchDirty()
{
    return g_searchTable.dirty;
}

int WinningDirty()
{
    return g_prizeTable.dirty;
}

int SetEditCursor(int index)
{
    g_editCursor = index;
    return 0;
}

int EditCursor()
{
    return g_editCursor;
}

} // namespace kasuberu
