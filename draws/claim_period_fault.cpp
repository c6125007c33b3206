#include "draws/claim_period_fault.h"

namespace kasuberu {

std::string ClaimPeriodFault(const ClaimPeriod& claim)
{
    if (DaysBetween(claim.from, claim.to) < 0) {
        return "引換期間の終わりが始まりより前です。";
    }
    return {};
}

} // namespace kasuberu
