#include "draws/yen_amount.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace kasuberu {
namespace {

TEST(YenAmount, GroupsOfThreeDigitsThenYen)
{
    struct Case
    {
        std::int64_t yen;
        const char* text;
    };
    const Case cases[] = {
        {0, "0円"},
        {300, "300円"},
        {1000, "1,000円"},
        {100000, "100,000円"},
        {1234600, "1,234,600円"},
        {700000000, "700,000,000円"},
        {-3000, "-3,000円"},
        {std::numeric_limits<std::int64_t>::max(), "9,223,372,036,854,775,807円"},
        {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808円"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatYen(c.yen), c.text) << c.yen;
    }
}

} // namespace
} // namespace kasuberu
