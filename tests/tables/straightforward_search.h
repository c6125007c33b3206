#pragma once
// The winning search as the plain triple loop over every ticket, class and pair, with a
// pluggable matcher. The equivalence test holds the fast search to it, and the benchmark
// measures it as a peer.

namespace kasuberu {

// True when value matches pattern.
using MatchFunction = bool (*)(const char* value, const char* pattern);

// MatchPattern as a MatchFunction.
bool MatchesByMatchPattern(const char* value, const char* pattern);

// Recomputes the hit flag and mask of entries 1..SearchCount in place, matching the group
// against each group pattern and, only when that matches, the number against the number pattern.
void RunStraightforwardSearch(MatchFunction matches);

} // namespace kasuberu
