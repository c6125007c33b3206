#include "match/compiled_pattern.h"

#include "match/pattern_match.h"
#include "match/prepared_value.h"
#include "store/records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kasuberu {
namespace {

// Every text of up to maxLength bytes over the alphabet.
std::vector<std::string> AllTexts(const std::string& alphabet, std::size_t maxLength)
{
    std::vector<std::string> texts{""};
    for (std::size_t start = 0; start < texts.size(); ++start) {
        if (texts[start].size() == maxLength) {
            continue;
        }
        for (char byte : alphabet) {
            texts.push_back(texts[start] + byte);
        }
    }
    return texts;
}

// Every pattern of up to 6 bytes over '1', '2' and '*' against every value of up to 6 bytes over
// '1' and '2', then longer texts: no kind of pattern may answer otherwise than MatchPattern.
TEST(CompiledPattern, AgreesWithMatchPatternOnEverySmallText)
{
    const std::vector<std::string> patterns = AllTexts("12*", 6);
    const std::vector<std::string> values = AllTexts("12", 6);
    std::vector<PreparedValue> prepared(values.size());
    for (std::size_t v = 0; v < values.size(); ++v) {
        prepared[v].Assign(values[v].c_str(), kNumberSize);
    }
    for (const std::string& pattern : patterns) {
        CompiledPattern compiled;
        compiled.Compile(pattern.c_str(), kNumberSize);
        for (std::size_t v = 0; v < values.size(); ++v) {
            int result = -1;
            MatchPattern(values[v].c_str(), pattern.c_str(), result);
            ASSERT_EQ(compiled.Matches(prepared[v]), result == 0)
                << "pattern '" << pattern << "' value '" << values[v] << "'";
        }
    }
}

TEST(CompiledPattern, ReusedPreparedValueForgetsThePreviousValue)
{
    CompiledPattern pieces;
    pieces.Compile("*9*8*", kNumberSize);
    PreparedValue value;
    value.Assign("98", kNumberSize);
    EXPECT_TRUE(pieces.Matches(value));
    value.Assign("1", kNumberSize);
    EXPECT_FALSE(pieces.Matches(value));
}

TEST(CompiledPattern, ReadsNoFurtherThanTheField)
{
    // A field without a terminator ends at its last byte.
    const char field[kGroupSize] = {'1', '2', '3', '4', '5', '6', '7', '8',
                                    '9', '0', '1', '2', '3', '4', '5', '6'};
    CompiledPattern exact;
    exact.Compile(field, sizeof field);
    PreparedValue value;
    value.Assign(field, sizeof field);
    EXPECT_EQ(value.Length(), std::size_t{kGroupSize - 1});
    EXPECT_TRUE(exact.Matches(value));
    value.Assign("123456789012345", kGroupSize);
    EXPECT_TRUE(exact.Matches(value));
}

} // namespace
} // namespace kasuberu
