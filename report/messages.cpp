#include "report/messages.h"

namespace kasuberu {
namespace {

// 本、当たっています！(^o^)丿
constexpr const char* kWinnersSuffix = "\x96\x7b\x81\x41\x93\x96\x82\xbd\x82\xc1\x82\xc4\x82\xa2"
                                       "\x82\xdc\x82\xb7\x81\x49(^o^)\x98\xa6";
// 残念！全部はずれです。(T_T)
constexpr const char* kNoWinners =
    "\x8e\x63\x94\x4f\x81\x49\x91\x53\x95\x94\x82\xcd\x82\xb8\x82\xea\x82\xc5\x82\xb7\x81\x42"
    "(T_T)";

} // namespace

std::string SearchOutcomeMessage(int winners)
{
    if (winners == 0) {
        return kNoWinners;
    }
    return std::to_string(winners) + kWinnersSuffix;
}

} // namespace kasuberu
