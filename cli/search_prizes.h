#pragma once
// The prizes that search writes beside its list and totals: those of the loaded prize table's
// classes.

#include "cli/check_arguments.h"
#include "report/ticket_prizes.h"

namespace kasuberu {

// For tests only, not documented for users: the prizes of classes 1, 2, ... separated by '|',
// each an amount in yen (digits alone), a prize in kind (UTF-8), or empty for none; e.g.
// "700000000||stamps".
inline constexpr const char* kTestPrizesVariable = "KASUBERU_TEST_PRIZES";

// The prizes of the classes that search loaded from arguments' winning-number file; none while
// the draws carry no prizes, except those a test gives in kTestPrizesVariable.
ClassPrizes SearchPrizes(const CheckArguments& arguments);

// The prizes written as kTestPrizesVariable holds them.
ClassPrizes ParseTestPrizes(std::string_view text);

} // namespace kasuberu
