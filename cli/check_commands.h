#pragma once
// The three checks of kasuberu-check, each on the store's tables as the windows use them.

#include "cli/check_arguments.h"
#include "cli/console.h"

namespace kasuberu {

// Exit statuses: 0 a winner (tally: done), 1 no winner, 2 an error already reported.
inline constexpr int kExitWon = 0;
inline constexpr int kExitNoWinner = 1;
inline constexpr int kExitError = 2;

// Loads TICKETS and WINNING and runs the winning search, as search does before it shows
// anything. False when an error has been reported.
bool LoadAndSearch(const CheckArguments& arguments, Console& console);
// After the search: kExitWon when some ticket won, else kExitNoWinner.
int SearchOutcomeStatus();

// search TICKETS WINNING: the result rows of the chosen show mode, and for every ticket the
// outcome message.
int RunSearchCheck(const CheckArguments& arguments, Console& console);
// quick WINNING GROUP NUMBER: the quick check's result line.
int RunQuickCheckCommand(const CheckArguments& arguments, Console& console);
// tally TICKETS: the counts by tail, or the tickets of one row.
int RunTallyCheck(const CheckArguments& arguments, Console& console);

} // namespace kasuberu
