#include "match/compiled_pattern.h"

#include "match/pattern_match.h"
#include "match/value_block.h"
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

// Bit l set for each lane that matched.
std::uint32_t LaneBits(const Lanes& lanes)
{
    std::uint32_t bits = 0;
    for (std::size_t l = 0; l < Lanes::kCount; ++l) {
        bits |= static_cast<std::uint32_t>(lanes.Get(l) != 0) << l;
    }
    return bits;
}

void ExpectAgreement(const std::vector<std::string>& patterns,
                     const std::vector<std::string>& values)
{
    std::vector<CompiledPattern> compiled(patterns.size());
    for (std::size_t p = 0; p < patterns.size(); ++p) {
        compiled[p].Compile(patterns[p].c_str(), kNumberSize);
    }
    ValueBlock block;
    for (std::size_t first = 0; first < values.size(); first += ValueBlock::kLanes) {
        for (std::size_t l = 0; l < ValueBlock::kLanes; ++l) {
            block.Assign(l, values[(first + l) % values.size()].c_str(), kNumberSize);
        }
        for (std::size_t p = 0; p < patterns.size(); ++p) {
            const std::uint32_t lanes = LaneBits(compiled[p].Matches(block));
            for (std::size_t l = 0; l < ValueBlock::kLanes; ++l) {
                const std::string& value = values[(first + l) % values.size()];
                int result = -1;
                MatchPattern(value.c_str(), patterns[p].c_str(), result);
                ASSERT_EQ((lanes >> l & 1) != 0, result == 0)
                    << "pattern '" << patterns[p] << "' value '" << value << "'";
            }
        }
    }
}

// Every pattern of up to 6 bytes over '1', '2' and '*' against every value of up to 6 bytes over
// '1' and '2': no kind of pattern may answer otherwise than MatchPattern.
TEST(CompiledPattern, AgreesWithMatchPatternOnEverySmallText)
{
    ExpectAgreement(AllTexts("12*", 6), AllTexts("12", 6));
}

// Values that fill all sixteen positions, pieces and tails that end on the last one.
TEST(CompiledPattern, AgreesWithMatchPatternAtFullLength)
{
    ExpectAgreement(
        {"1234567890123456", "*3456", "123456789012345*", "*234567890123456", "*6*", "*56*", "**6",
         "*5*6", "1*6", "1234567*90123456", "*1*2*3*4*5*6*7*8", "\x82\xa0*\xa0", "*\x82\xa0\x82*"},
        {"1234567890123456", "6234567890123451", "123456789012345", "1",
         "\x82\xa0\x82\xa0\x82\xa0\x82\xa0\x82\xa0\x82\xa0\x82\xa0\x82\xa0", "\x82\xa0\xa0", ""});
}

TEST(CompiledPattern, ReassignedLaneForgetsItsPreviousValue)
{
    CompiledPattern pieces;
    pieces.Compile("*9*8*", kNumberSize);
    ValueBlock block;
    block.Assign(3, "98", kNumberSize);
    EXPECT_EQ(LaneBits(pieces.Matches(block)), 1u << 3);
    block.Assign(3, "1", kNumberSize);
    EXPECT_EQ(LaneBits(pieces.Matches(block)), 0u);
}

TEST(CompiledPattern, ReadsNoFurtherThanTheField)
{
    // A field without a terminator ends at its last byte.
    const char field[kGroupSize] = {'1', '2', '3', '4', '5', '6', '7', '8',
                                    '9', '0', '1', '2', '3', '4', '5', '6'};
    CompiledPattern exact;
    exact.Compile(field, sizeof field);
    ValueBlock block;
    block.Assign(0, field, sizeof field);
    EXPECT_EQ(block.Text(0), "123456789012345");
    block.Assign(1, "123456789012345", kGroupSize);
    EXPECT_EQ(LaneBits(exact.Matches(block)) & 3u, 3u);
}

} // namespace
} // namespace kasuberu
