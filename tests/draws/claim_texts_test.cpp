#include "draws/claim_texts.h"

#include <gtest/gtest.h>

namespace kasuberu {
namespace {

DrawEntry Draw(CalendarDate from, CalendarDate to)
{
    DrawEntry entry;
    entry.name = "otoshidama-2026";
    entry.title = "2026年（令和8年）お年玉付郵便はがき";
    entry.claim = ClaimPeriod{from, to};
    return entry;
}

const DrawEntry kPostcard = Draw({2026, 1, 20}, {2026, 7, 21});

TEST(ClaimTexts, StatusAndReminderAroundThePeriod)
{
    struct Case
    {
        CalendarDate today;
        const char* daysLeft;
        const char* status;
        const char* reminder;
    };
    const std::string title = kPostcard.title;
    const Case cases[] = {
        {{2026, 1, 10},
         "10 日後に始まります",
         "　引換期間 2026年1月20日～7月21日（10 日後に始まります）",
         ""},
        {{2026, 1, 20}, "あと 182 日", "　引換期間 2026年1月20日～7月21日（あと 182 日）", ""},
        {{2026, 6, 14}, "あと 37 日", "　引換期間 2026年1月20日～7月21日（あと 37 日）", ""},
        {{2026, 6, 21},
         "あと 30 日",
         "　引換期間 2026年1月20日～7月21日（あと 30 日）",
         "引換期間は 2026年7月21日 までです（あと 30 日）。お早めに引き換えてください。"},
        {{2026, 7, 21},
         "本日まで",
         "　引換期間 2026年1月20日～7月21日（本日まで）",
         "引換期間は本日 2026年7月21日 までです。"},
        {{2026, 7, 22},
         "終了しました",
         "　引換期間は終了しました",
         "この回の引換期間は 2026年7月21日 で終了しています。"},
        {{2030, 1, 1},
         "終了しました",
         "　引換期間は終了しました",
         "この回の引換期間は 2026年7月21日 で終了しています。"},
    };
    for (const Case& c : cases) {
        const std::string day = std::to_string(c.today.month) + "/" + std::to_string(c.today.day);
        EXPECT_EQ(DaysLeftText(kPostcard, c.today), c.daysLeft) << day;
        EXPECT_EQ(ClaimStatusText(kPostcard, c.today), title + c.status) << day;
        EXPECT_EQ(ClaimReminderLine(kPostcard, c.today), c.reminder) << day;
    }
}

TEST(ClaimTexts, PeriodAcrossTheNewYearAndALeapDay)
{
    const DrawEntry jumbo = Draw({2026, 1, 8}, {2027, 1, 7});
    EXPECT_EQ(ClaimPeriodText(jumbo), "2026年1月8日～2027年1月7日");
    EXPECT_EQ(DaysLeftText(jumbo, {2026, 12, 31}), "あと 7 日");
    EXPECT_EQ(DaysLeftText(Draw({2024, 1, 18}, {2024, 7, 17}), {2024, 2, 28}), "あと 140 日");
}

TEST(ClaimTexts, RangeSignIsTheFullWidthTilde)
{
    // U+FF5E, which code page 932 holds (0x81 0x60); not the wave dash U+301C.
    EXPECT_EQ(std::string(kDateRangeSign), "\xef\xbd\x9e");
}

TEST(ClaimTexts, WithoutAPeriodTheStatusSaysSo)
{
    DrawEntry entry = kPostcard;
    entry.claim.reset();
    EXPECT_EQ(ClaimStatusText(entry, {2026, 6, 14}), entry.title + "　引換期間は不明");
    EXPECT_EQ(ClaimPeriodText(entry), "");
    EXPECT_EQ(DaysLeftText(entry, {2026, 6, 14}), "");
    EXPECT_EQ(ClaimReminderLine(entry, {2030, 1, 1}), "");
}

} // namespace
} // namespace kasuberu
