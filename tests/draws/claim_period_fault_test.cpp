#include "draws/claim_period_fault.h"

#include <gtest/gtest.h>

namespace kasuberu {
namespace {

// The one rule of a typed period, whichever dialog it is typed in: the last day may be the first.
TEST(ClaimPeriodFault, APeriodEndsOnOrAfterItsStart)
{
    const std::string backwards = "引換期間の終わりが始まりより前です。";
    EXPECT_EQ(ClaimPeriodFault({{2027, 1, 19}, {2027, 1, 19}}), "");
    EXPECT_EQ(ClaimPeriodFault({{2026, 12, 31}, {2027, 1, 1}}), "");
    EXPECT_EQ(ClaimPeriodFault({{2027, 1, 19}, {2027, 1, 18}}), backwards);
    EXPECT_EQ(ClaimPeriodFault({{2027, 1, 1}, {2026, 12, 31}}), backwards);
}

} // namespace
} // namespace kasuberu
