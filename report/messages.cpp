#include "report/messages.h"

namespace kasuberu {
namespace {

const char* const kWinnersSuffix = Cp932Literal("本、当たっています！(^o^)丿");
const char* const kNoWinners = Cp932Literal("残念！全部はずれです。(T_T)");

} // namespace

std::string SearchOutcomeMessage(int winners)
{
    if (winners == 0) {
        return kNoWinners;
    }
    return std::to_string(winners) + kWinnersSuffix;
}

} // namespace kasuberu
