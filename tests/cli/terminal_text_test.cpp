// What a terminal is shown of result lines: their layout kept, every other control character
// and every byte that forms no character replaced.

#include "cli/terminal_text.h"

#include <gtest/gtest.h>

#include <string>

namespace kasuberu {
namespace {

using namespace std::string_literals;

TEST(TerminalTextTest, LinesKeepTheirLayoutAndLoseTheirControlCharacters)
{
    const std::string r = "\uFFFD";
    const struct
    {
        TextEncoding encoding;
        std::string text;
        std::string shown;
    } cases[] = {
        {TextEncoding::Utf8, "1\t名前\tA\n2\t\t\n", "1\t名前\tA\n2\t\t\n"},
        {TextEncoding::Utf8, "a\x1b[31mb\rc\0d\x7f"s, "a" + r + "[31mb" + r + "c" + r + "d" + r},
        {TextEncoding::Utf8, "\xc2\x9b\xc2\xa0\xc0\xaf", r + "\xc2\xa0" + r + r},
        {TextEncoding::Cp932, "1\t\x96\xbc\x91\x4f\t\xb1\n", "1\t\x96\xbc\x91\x4f\t\xb1\n"},
        // A lead byte keeps only a trail byte; C1 bytes alone and the bytes 932 leaves unused
        // are replaced.
        {TextEncoding::Cp932, "a\x1b]0;t\x07\x7f", "a?]0;t??"},
        {TextEncoding::Cp932, "\x81\x1b\x9b\n\x80\xa0\xfd\x81", "???\n????"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TerminalLines(c.text, c.encoding), c.shown) << testing::PrintToString(c.text);
    }
}

TEST(TerminalTextTest, CsvKeepsItsLineEndsAndLosesEveryOtherCarriageReturn)
{
    const std::string r = "\uFFFD";
    const struct
    {
        std::string csv;
        std::string shown;
    } cases[] = {
        {"\xef\xbb\xbf名前,組\r\na\tb,1\r\n", "\xef\xbb\xbf名前,組\r\na\tb,1\r\n"},
        {"a\rb\r\r\n\x1b]0;t\x07\r\n\r", "a" + r + "b" + r + "\r\n" + r + "]0;t" + r + "\r\n" + r},
        {"\xc2\x9b\r\n\xe5\x90", r + "\r\n" + r + r},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TerminalCsv(c.csv), c.shown) << testing::PrintToString(c.csv);
    }
}

} // namespace
} // namespace kasuberu
