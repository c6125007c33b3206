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
    char leading[] = " \x90"
                     "12";
    char trailing[] = "12\x90 ";
    EXPECT_EQ(TrimLeading(leading, 0x90), 0);
    EXPECT_EQ(TrimTrailing(trailing, 0x80), 0);
    EXPECT_STREQ(leading, " \x90"
                          "12");
    EXPECT_STREQ(trailing, "12\x90 ");
}

struct FieldCase
{
    const char* text;
    int n;
    int result;
    const char* field; // expected destination; nullptr: left as it was
};

const FieldCase kFieldCases[] = {
    {"12*34", 1, 0, "12"},
    {"12*34", 2, 0, "34"},
    {"12*34", 3, -3, ""},
    {"*34", 1, 0, ""},
    {"12*", 2, 0, ""},
    {"1**2", 2, 0, ""},
    {"1**2", 3, 0, "2"},
    {"1234", 1, 0, "1234"},
    {"12*34", 0, -2, nullptr},
    {"12*34", -5, -2, nullptr},
    {"", 0, -1, nullptr},
    {"", 1, -1, nullptr},
    {"\x82\xa0*\x81\x40", 2, 0, "\x81\x40"},
};

TEST(GetNthField, SplitsAtTheSeparatorAndReportsMissingFields)
{
    for (const FieldCase& c : kFieldCases) {
        char dest[17] = "untouched";
        EXPECT_EQ(GetNthField(c.text, "*", c.n, dest, sizeof dest), c.result)
            << c.text << " field " << c.n;
        EXPECT_STREQ(dest, c.field ? c.field : "untouched") << c.text << " field " << c.n;
    }
}

TEST(GetNthField, MultiByteSeparatorsNeverOverlap)
{
    char dest[8];
    EXPECT_EQ(GetNthField("a,,,b", ",,", 2, dest, sizeof dest), 0);
    EXPECT_STREQ(dest, ",b");
}

TEST(GetNthField, LongFieldIsCutToTheDestination)
{
    char dest[4];
    EXPECT_EQ(GetNthField("123456*7", "*", 1, dest, sizeof dest), 0);
    EXPECT_STREQ(dest, "123");
}

TEST(CountOccurrences, CountsNonOverlappingOccurrences)
{
    EXPECT_EQ(CountOccurrences("**", "*"), 2);
    EXPECT_EQ(CountOccurrences("1*2*3", "*"), 2);
    EXPECT_EQ(CountOccurrences("", "*"), 0);
    EXPECT_EQ(CountOccurrences("123", "*"), 0);
    EXPECT_EQ(CountOccurrences(",,,", ",,"), 1);
    EXPECT_EQ(CountOccurrences("123", ""), 0);
}

} // namespace
} // namespace kasuberu
