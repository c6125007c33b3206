#include "draws/claim_texts.h"
#include "program_run.h"

#include <gtest/gtest.h>

#include <ctime>
#include <vector>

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
        std::vector<CalendarDate> days; // each day gives the texts of the row
        const char* daysLeft;
        const char* status;
        const char* reminder;
    };
    const std::string title = kPostcard.title;
    const Case cases[] = {
        {{{2026, 1, 10}},
         "10 日後に始まります",
         "　引換期間 2026年1月20日～7月21日（10 日後に始まります）",
         ""},
        {{{2026, 1, 20}}, "あと 182 日", "　引換期間 2026年1月20日～7月21日（あと 182 日）", ""},
        {{{2026, 6, 14}}, "あと 37 日", "　引換期間 2026年1月20日～7月21日（あと 37 日）", ""},
        {{{2026, 6, 21}},
         "あと 30 日",
         "　引換期間 2026年1月20日～7月21日（あと 30 日）",
         "引換期間は 2026年7月21日 までです（あと 30 日）。お早めに引き換えてください。"},
        {{{2026, 7, 21}},
         "本日まで",
         "　引換期間 2026年1月20日～7月21日（本日まで）",
         "引換期間は本日 2026年7月21日 までです。"},
        {{{2026, 7, 22}, {2030, 1, 1}},
         "終了しました",
         "　引換期間は終了しました",
         "この回の引換期間は 2026年7月21日 で終了しています。"},
    };
    for (const Case& c : cases) {
        for (const CalendarDate& today : c.days) {
            const std::string day = IsoDateText(today);
            EXPECT_EQ(DaysLeftText(kPostcard, today), c.daysLeft) << day;
            EXPECT_EQ(ClaimStatusText(kPostcard, today), title + c.status) << day;
            EXPECT_EQ(ClaimReminderLine(kPostcard, today), c.reminder) << day;
        }
    }
}

TEST(ClaimTexts, PeriodAcrossTheNewYearAndALeapDay)
{
    const DrawEntry jumbo = Draw({2026, 1, 8}, {2027, 1, 7});
    EXPECT_EQ(ClaimPeriodText(jumbo), "2026年1月8日～2027年1月7日");
    EXPECT_EQ(DaysLeftText(jumbo, {2026, 12, 31}), "あと 7 日");
    EXPECT_EQ(DaysLeftText(Draw({2024, 1, 18}, {2024, 7, 17}), {2024, 2, 28}), "あと 140 日");
}

TEST(ClaimTexts, AOneDayPeriod)
{
    const DrawEntry oneDay = Draw({2026, 3, 1}, {2026, 3, 1});
    EXPECT_EQ(DaysLeftText(oneDay, {2026, 2, 28}), "1 日後に始まります");
    EXPECT_EQ(DaysLeftText(oneDay, {2026, 3, 1}), "本日まで");
    EXPECT_EQ(ClaimReminderLine(oneDay, {2026, 3, 1}), "引換期間は本日 2026年3月1日 までです。");
    EXPECT_EQ(DaysLeftText(oneDay, {2026, 3, 2}), "終了しました");
}

// The C library's own reading of the local date, written independently of LocalToday.
CalendarDate LibraryToday()
{
    const std::time_t now = std::time(nullptr);
    char text[16] = {};
    std::strftime(text, sizeof text, "%Y-%m-%d", std::localtime(&now));
    CalendarDate date;
    EXPECT_TRUE(ParseIsoDate(text, date)) << text;
    return date;
}

void ExpectSameDay(const CalendarDate& a, const CalendarDate& b)
{
    EXPECT_EQ(DaysBetween(a, b), 0) << a.year << "-" << a.month << "-" << a.day << " / " << b.year
                                    << "-" << b.month << "-" << b.day;
}

TEST(ClaimTexts, TodayFollowsTheRealClockUnlessATestFixesIt)
{
    test::SetEnvironment(kTodayVariable, "");
    // Read around the others, so that a midnight between the readings shows and is allowed for.
    const CalendarDate before = LibraryToday();
    const CalendarDate today = Today();
    const CalendarDate local = LocalToday();
    const CalendarDate after = LibraryToday();
    if (DaysBetween(before, after) == 0) {
        ExpectSameDay(today, before);
        ExpectSameDay(local, before);
        // A period that ends in 10 days by the C library's calendar.
        std::tm end{};
        end.tm_year = before.year - 1900;
        end.tm_mon = before.month - 1;
        end.tm_mday = before.day + 10;
        end.tm_hour = 12;
        std::mktime(&end);
        const DrawEntry soon = Draw(before, {end.tm_year + 1900, end.tm_mon + 1, end.tm_mday});
        EXPECT_EQ(DaysLeftText(soon, Today()), "あと 10 日");
        EXPECT_NE(ClaimReminderLine(soon, Today()), "");
    }

    test::SetEnvironment(kTodayVariable, "2027-07-01");
    ExpectSameDay(Today(), {2027, 7, 1});
    for (const char* ignored : {"2027-7-1", "2027-02-30", "tomorrow"}) {
        test::SetEnvironment(kTodayVariable, ignored);
        ExpectSameDay(Today(), LocalToday());
    }
    test::SetEnvironment(kTodayVariable, "");
}

TEST(ClaimTexts, StartUpNamesOpenPeriodsEndingSoonOrJustStartedNearestEndFirst)
{
    DrawEntry ending = Draw({2027, 1, 19}, {2027, 7, 20});
    ending.title = "A";
    DrawEntry started = Draw({2027, 6, 25}, {2027, 12, 31});
    started.title = "B";
    DrawEntry later = Draw({2027, 6, 1}, {2027, 12, 31});
    later.title = "C";
    DrawEntry none = ending;
    none.claim.reset();
    const std::vector<const DrawEntry*> all{&later, &started, &none, &ending};
    struct Case
    {
        CalendarDate today;
        const char* text;
    };
    const Case cases[] = {
        {{2027, 6, 20}, "引換期限　A（あと 30 日）"},
        {{2027, 6, 19}, ""},
        {{2027, 6, 30}, "引換期限　A（あと 20 日）、B（あと 184 日）"},
        {{2027, 7, 2}, "引換期限　A（あと 18 日）、B（あと 182 日）"},
        {{2027, 7, 3}, "引換期限　A（あと 17 日）"},
        {{2027, 7, 20}, "引換期限　A（本日まで）"},
        {{2027, 7, 21}, ""},
        {{2027, 6, 24}, "引換期限　A（あと 26 日）"},
        // The first day of B's period.
        {{2027, 6, 25}, "引換期限　A（あと 25 日）、B（あと 189 日）"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DeadlineReminderText(DrawsToRemind(all, c.today), c.today), c.text)
            << c.today.month << "/" << c.today.day;
    }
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
