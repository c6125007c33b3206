#include "match/pattern_match.h"

#include <gtest/gtest.h>

namespace kasuberu {
namespace {

struct MatchCase
{
    const char* pattern;
    const char* value;
    bool matches;
};

const MatchCase kCases[] = {
    // No star: equal bytes, length included.
    {"123456", "123456", true},
    {"123456", "12345", false},
    {"12345", "123456", false},
    {"", "", true},
    {"", "1", false},
    {"\x82\xa0", "\x82\xa0", true},
    {"\x82\xa0", "\x82\xa1", false},
    // One star: independent prefix and suffix tests, which may overlap.
    {"*", "123456", true},
    {"*", "", true},
    {"*56", "123456", true},
    {"*56", "123465", false},
    {"*56", "6", false},
    {"*56", "56", true},
    {"12*", "123456", true},
    {"12*", "12", true},
    {"12*", "1", false},
    {"12*", "0123", false},
    {"12*56", "123456", true},
    {"12*56", "1256", true},
    {"12*56", "12356", true},
    {"12*56", "125", false},
    {"12*23", "123", true},
    {"1*1", "1", true},
    {"1*1", "", false},
    {"\x81*\x40", "\x81\x40", true},
    // Two or more stars: pieces in order, unanchored, each starting after the one before.
    {"*34*", "123456", true},
    {"*34*", "34", true},
    {"*34*", "3", false},
    {"1*2*3", "0102030", true},
    {"1*2*3", "321", false},
    {"**", "", true},
    {"**", "123", true},
    {"***", "\x82\xa0", true},
    {"12**", "0123", true},
    {"*121*121*", "12121", true},
    {"*121*121*", "1212", false},
    {"*1*1*", "11", true},
    {"*1*1*", "1", false},
    {"*12*12*", "1212", true},
    {"*12*12*", "121", false},
    // Bytes, not characters: a piece may start on the trail byte of the previous piece.
    {"*\x82\xa0*\xa0*", "\x82\xa0", true},
    {"*\x82\xa0*\xa0*", "\xa0\x82", false},
    {"*a*b*c*d*e*f*g*h", "abcdefgh", true},
    {"*a*b*c*d*e*f*g*h", "abcdefg", false},
};

TEST(MatchPattern, FollowsTheStarRules)
{
    for (const MatchCase& c : kCases) {
        int result = 7;
        EXPECT_EQ(MatchPattern(c.value, c.pattern, result), 0);
        EXPECT_EQ(result, c.matches ? 0 : -1)
            << "pattern '" << c.pattern << "' value '" << c.value << "'";
    }
}

} // namespace
} // namespace kasuberu
