#pragma once
// Generated tables for the equivalence test and the benchmarks. Both fill the store's
// tables through the tests' one way (table_entries.h) and set the counts; the generators are
// deterministic per seed, so a failure can be replayed.

namespace kasuberu {

// Full capacity, a prize list as lotteries print it: 10000 tickets with 2-digit groups and
// 6-digit numbers; 32 classes of 32 pairs, group "*" with full numbers, "*dddd", "*ddd" and
// "*dd", and a few pairs that name a group.
void FillRealisticTables(unsigned seed);
// Full capacity, every pattern with two or more stars: 10000 tickets with 15-byte groups and
// 16-byte numbers; group patterns of two one-digit pieces, which most groups contain, and
// number patterns of up to 16 bytes of short pieces.
void FillHostileTables(unsigned seed);

} // namespace kasuberu
