#include "hex_bytes.h"
#include "import/text_validity.h"

#include <gtest/gtest.h>

namespace kasuberu::test {
namespace {

// Feeds every byte; the validity at the end.
template <typename Validity> bool CompleteAfter(const std::string& bytes)
{
    Validity validity;
    for (char c : bytes) {
        validity.Feed(static_cast<std::uint8_t>(c));
    }
    return validity.Complete();
}

TEST(TextValidityTest, Utf8RefusesSurrogatesOverlongFormsAndCodesAboveTheLast)
{
    const struct
    {
        const char* what;
        std::string bytes;
        bool valid;
    } cases[] = {
        {"ASCII, DEL and controls", "a\x7f\x1b", true},
        {"last before the surrogates U+D7FF", Hex("ed 9f bf"), true},
        {"first surrogate U+D800", Hex("ed a0 80"), false},
        {"last surrogate U+DFFF", Hex("ed bf bf"), false},
        {"first after the surrogates U+E000", Hex("ee 80 80"), true},
        {"overlong NUL", Hex("c0 80"), false},
        {"overlong slash", Hex("c1 af"), false},
        {"overlong three bytes", Hex("e0 80 af"), false},
        {"shortest three bytes U+0800", Hex("e0 a0 80"), true},
        {"overlong four bytes", Hex("f0 80 80 af"), false},
        {"shortest four bytes U+10000", Hex("f0 90 80 80"), true},
        {"last code U+10FFFF", Hex("f4 8f bf bf"), true},
        {"above the last code", Hex("f4 90 80 80"), false},
        {"lead byte F5", Hex("f5 80 80 80"), false},
        {"lone continuation byte", Hex("80"), false},
        {"character cut off", Hex("e5 b1"), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CompleteAfter<Utf8Validity>(c.bytes), c.valid) << c.what;
    }
}

TEST(TextValidityTest, Cp932TakesItsSingleBytesAndLeadTrailPairsOnly)
{
    const struct
    {
        const char* what;
        std::string bytes;
        bool valid;
    } cases[] = {
        {"ASCII, DEL and controls", "a\x7f\x1b", true},
        {"half-width katakana", Hex("b1 df a1"), true},
        {"lowest and highest trail bytes", Hex("81 40 fc fc"), true},
        {"trail byte 80", Hex("88 80"), true},
        {"DEL after a lead byte", Hex("81 7f"), false},
        {"trail byte below 40", Hex("81 3f"), false},
        {"trail byte FD", Hex("81 fd"), false},
        {"single byte 80", Hex("80"), false},
        {"single byte A0", Hex("a0"), false},
        {"single byte FD", Hex("fd"), false},
        {"lead byte at the end", Hex("41 81"), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CompleteAfter<Cp932Validity>(c.bytes), c.valid) << c.what;
    }
}

} // namespace
} // namespace kasuberu::test
