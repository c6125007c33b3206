/*
 * Table-driven checks of TrimLeading and TrimTrailing, which cut bytes up to a given limit off one
 * end of a string in place. Each row passes through ExpectTrims, which compares both the return
 * value and the text left behind. A last test raises the limit to 0x80 and above.
 */
#include "match/text_helpers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <span>

namespace kasuberu {
namespace {

struct TrimCase
{
    const char* text;
    const char* expected;
    // -1 for an empty text; 0 for the others, even one trimmed away completely.
    int result;
};

// 0x81 0x40 is a full-width space and 0x82 0xA0 a kana: no byte of either may be trimmed.
const TrimCase kLeadingCases[] = {
    {"   12", "12", 0},
    {"   ", "", 0},
    {"", "", -1},
    {"\t\x01 12 ", "12 ", 0},
    {"\x81\x40"
     "12",
     "\x81\x40"
     "12",
     0},
    {"\x82\xa0 ", "\x82\xa0 ", 0},
    {"!12", "!12", 0},
    {"\x7f"
     "12",
     "\x7f"
     "12",
     0},
};

const TrimCase kTrailingCases[] = {
    {"12\t  ", "12", 0},
    {" ", "", 0},
    {"", "", -1},
    {" 12\r\n", " 12", 0},
    {"12\x81\x40", "12\x81\x40", 0},
    {"\x81\x40 \x01", "\x81\x40", 0},
    {"\x20\x20\x20", "", 0},
};

void ExpectTrims(int (*trim)(char*, unsigned char), std::span<const TrimCase> cases)
{
    for (const TrimCase& c : cases) {
        // The trims write into their argument, so each row works on a copy; its text and
        // terminator must fit in 32 bytes.
        char text[32];
        std::strcpy(text, c.text);
        EXPECT_EQ(trim(text, 0x20), c.result) << c.text;
        EXPECT_STREQ(text, c.expected);
    }
}

TEST(TrimLeading, RemovesOnlyBytesUpToTheLimitFromTheStart)
{
    ExpectTrims(TrimLeading, kLeadingCases);
}

TEST(TrimTrailing, RemovesOnlyBytesUpToTheLimitFromTheEnd)
{
    ExpectTrims(TrimTrailing, kTrailingCases);
}

TEST(TrimLeading, LimitOfHighByteTrimsNothing)
{
    // The literal is split because \x90 would otherwise take the digits 12 into its escape.
    char leading[] = " \x90"
                     "12";
    char trailing[] = "12\x90 ";
    EXPECT_EQ(TrimLeading(leading, 0x90), 0);
    EXPECT_EQ(TrimTrailing(trailing, 0x80), 0);
    EXPECT_STREQ(leading, " \x90"
                          "12");
    EXPECT_STREQ(trailing, "12\x90 ");
}

} // namespace
} // namespace kasuberu
