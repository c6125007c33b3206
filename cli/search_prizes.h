#pragma once
// The prizes that search writes beside its list and totals: those of the loaded prize table's
// classes.

#include "cli/check_arguments.h"
#include "report/ticket_prizes.h"

namespace kasuberu {

// The prizes of the classes that search loaded from arguments' winning-number file: those of
// the listed draw (shipped or the user's) that the file is, found by class name; none when the
// file is no listed draw's or the draw has no prizes.
ClassPrizes SearchPrizes(const CheckArguments& arguments);

} // namespace kasuberu
