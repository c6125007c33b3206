#pragma once
// The search table, the prize table and the edit cursor: single instances for the whole run.
// Get and put number entries and classes from 1; EditCursor is a 0-based slot index.
// Every operation returns a status (0 success, -1 number out of range, 1 slot emptied) or the
// value asked for. Nothing allocates; every copy is bounded by its field.

#include "store/records.h"

namespace kasuberu {

// Empties all 10000 slots (texts, hit flags and masks), count 0, dirty 0, EditCursor -1.
int ClearSearchTable();
// Empties all 32 classes, count 0, dirty 0; EditCursor stays.
int ClearPrizeTable();

// Copies entry n (1..SearchCount) into dest; hit data only when flag != 0, else zeroed.
// -1 leaves dest untouched.
int GetSearchEntry(int flag, int n, SearchEntry& dest);
// Copies class n (1..PrizeCount): name, pair count and pairs 1..pairCount; later pairs of dest
// keep what they held. -1 leaves dest untouched.
int GetPrizeClass(int n, PrizeClass& dest);

// Replaces slot n-1 (n in 1..10000) with src's texts, or empties it when src's name is empty
// (returns 1). Marks the search data changed; hit data and the count stay.
int PutSearchEntry(int n, const SearchEntry& src);
// Replaces slot n-1 (n in 1..32): name, pair count (kept within 0..32) and pairs 1..pairCount,
// or empties it when src's name is empty (returns 1). Marks the winning numbers changed.
int PutPrizeClass(int n, const PrizeClass& src);

int SearchCount();
// Sets the search count, kept within 0..10000.
int SetSearchCount(int count);
int PrizeCount();
// Sets the prize count, kept within 0..32.
int SetPrizeCount(int count);
int SearchDirty();
int WinningDirty();
int SetEditCursor(int index);
int EditCursor();

// In-place access for the parts that work on the tables directly: the file readers and
// writers and the winning search. Everything else goes through the operations above.
SearchTable& SearchTableInPlace();
PrizeTable& PrizeTableInPlace();

} // namespace kasuberu
