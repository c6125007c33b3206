// The 組違い patterns against the program's own matcher, for every 1等 組 a ジャンボ has and every
// 組 of one to three digits a ticket may carry.

#include "draws/group_patterns.h"
#include "match/pattern_match.h"
#include "store/records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kasuberu {
namespace {

bool MatchesAny(const std::string& group, const std::vector<std::string>& patterns)
{
    for (const std::string& pattern : patterns) {
        int result = -1;
        MatchPattern(group.c_str(), pattern.c_str(), result);
        if (result == 0) {
            return true;
        }
    }
    return false;
}

// "0".."9", "00".."99", "000".."999".
std::vector<std::string> EveryTicketGroup()
{
    std::vector<std::string> groups;
    for (int length = 1; length <= kJumboGroupDigitsMost; ++length) {
        int count = 1;
        for (int i = 0; i < length; ++i) {
            count *= 10;
        }
        for (int value = 0; value < count; ++value) {
            std::string text = std::to_string(value);
            groups.push_back(std::string(static_cast<std::size_t>(length) - text.size(), '0') +
                             text);
        }
    }
    return groups;
}

TEST(GroupPatterns, SpellingsWithAndWithoutLeadingZeros)
{
    EXPECT_EQ(GroupSpellings(6), (std::vector<std::string>{"6", "06", "006"}));
    EXPECT_EQ(GroupSpellings(22), (std::vector<std::string>{"22", "022"}));
    EXPECT_EQ(GroupSpellings(165), (std::vector<std::string>{"165"}));
}

// A ticket of 組 "0", "00" or "000" is of no 組 the lottery has, so never of the 1等's: it wins
// 組違い賞 like any other 組.
TEST(GroupPatterns, OtherGroupsMatchExactlyTheGroupsOfAnotherValue)
{
    const std::vector<std::string> tickets = EveryTicketGroup();
    ASSERT_EQ(tickets.size(), 1110u);
    std::size_t most = 0;
    for (int first = 1; first <= kJumboGroupMost; ++first) {
        const std::vector<std::string> patterns = OtherGroupPatterns(first);
        most = std::max(most, patterns.size());
        for (const std::string& pattern : patterns) {
            ASSERT_LE(pattern.size(), static_cast<std::size_t>(kGroupLimit)) << pattern;
            ASSERT_EQ(pattern.find_first_not_of("0123456789*"), std::string::npos) << pattern;
        }
        for (const std::string& ticket : tickets) {
            ASSERT_EQ(MatchesAny(ticket, patterns), std::stoi(ticket) != first)
                << "1等 " << first << "組, ticket " << ticket << "組";
        }
    }
    EXPECT_LE(most, 15u);
}

// The 1等's spellings ("06" for 6) lead to the same patterns: the value is what counts.
TEST(GroupPatterns, ExamplesOfTheGeneratedSets)
{
    EXPECT_EQ(OtherGroupPatterns(165),
              (std::vector<std::string>{"*0*", "*2*", "*3*", "*4*", "*7*", "*8*", "*9*", "*1", "*6",
                                        "5", "*15", "*55", "65", "565", "665"}));
    EXPECT_EQ(OtherGroupPatterns(6),
              (std::vector<std::string>{"*1*", "*2*", "*3*", "*4*", "*5*", "*7*", "*8*", "*9*",
                                        "*0", "*66", "606"}));
    const std::vector<std::string> twentyTwo = OtherGroupPatterns(22);
    for (const char* ticket : {"122", "2", "220", "6", "0", "000"}) {
        EXPECT_TRUE(MatchesAny(ticket, twentyTwo)) << ticket;
    }
    for (const char* ticket : {"22", "022"}) {
        EXPECT_FALSE(MatchesAny(ticket, twentyTwo)) << ticket;
    }
}

} // namespace
} // namespace kasuberu
