#pragma once
// The winning search: every ticket of the search table against every pattern pair of every
// prize class. Works on the tables in place.

namespace kasuberu {

// Recomputes the hit flag and hit mask of entries 1..SearchCount: bit j-1 is set when the
// ticket's group and number both match some pair of class j (MatchPattern). Other entries,
// the counts and the dirty flags stay. Always returns 0.
int RunWinningSearch();

} // namespace kasuberu
