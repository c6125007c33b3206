#include "draws/half_width.h"
#include "draws/yen_amount.h"

#include <gtest/gtest.h>

#include <limits>

namespace kasuberu {
namespace {

TEST(YenAmount, ReadsAmountsAsResultsPagesPrintThem)
{
    const std::pair<const char*, std::int64_t> cases[] = {
        {"7億", 700'000'000},
        {"7億円", 700'000'000},
        {"1.5億", 150'000'000},
        {"1億5千万円", 150'000'000},
        {"1億5000万円", 150'000'000},
        {"1,000万円", 10'000'000},
        {"10万", 100'000},
        {"1万5千円", 15'000},
        {"3,000", 3'000},
        {"3千円", 3'000},
        {"1,234,600円", 1'234'600},
        {"300円", 300},
        {"１０万円", 100'000},
        {"３，０００円", 3'000},
        {"１．５億", 150'000'000},
        {"100億円", 10'000'000'000},
        {"1", 1},
    };
    for (const auto& [text, yen] : cases) {
        EXPECT_EQ(ParseYenAmount(text), std::optional<std::int64_t>(yen)) << text;
    }
}

TEST(YenAmount, RefusesAnythingElse)
{
    const char* const cases[] = {
        "",         "円",        "0",       "0円",     "100億1円", "101億",          "1.5",
        "1.2345円", "0.00005万", "1,00",    "1,0000",  "1000,000", ",300",           "300,",
        "1万1万",   "5千1億",    "1億円円", "円300",   "300 円",   "-300",           "1e6",
        "7 億",     "十万",      "1千2百",  "1.5.0億", "1.億",     "12345678901234", "1億5千万円x",
        "3,000．",
    };
    for (const char* text : cases) {
        EXPECT_EQ(ParseYenAmount(text), std::nullopt) << text;
    }
}

TEST(YenAmount, WritesYenWithThousandsSeparators)
{
    const std::pair<std::int64_t, const char*> cases[] = {
        {1'234'600, "1,234,600円"},
        {300, "300円"},
        {1'000, "1,000円"},
        {100'000, "100,000円"},
        {700'000'000, "700,000,000円"},
        {1, "1円"},
        {0, "0円"},
        {-3000, "-3,000円"},
        {std::numeric_limits<std::int64_t>::max(), "9,223,372,036,854,775,807円"},
        {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808円"},
    };
    for (const auto& [yen, text] : cases) {
        EXPECT_EQ(FormatYen(yen), text) << yen;
    }
}

TEST(HalfWidth, FoldsFullWidthDigitsAndSeparatorsOnly)
{
    EXPECT_EQ(FoldToHalfWidth("０１２３４５６７８９，．"), "0123456789,.");
    // Other full-width characters (Ａ, ＊) and the rest of the text stay as they are.
    EXPECT_EQ(FoldToHalfWidth("Ａ＊組１6５"), "Ａ＊組165");
    EXPECT_EQ(FoldToHalfWidth("\xEF\xBC"), "\xEF\xBC");
}

} // namespace
} // namespace kasuberu
