#pragma once
// A day of the calendar, read from and written as text, and the days between two of them.

#include <string>
#include <string_view>

namespace kasuberu {

struct CalendarDate
{
    int year = 0;
    int month = 0; // 1..12
    int day = 0;   // 1..31
};

// Reads "YYYY-MM-DD" (exactly that form, a day that exists). False otherwise.
bool ParseIsoDate(std::string_view text, CalendarDate& date);
// Writes date as "YYYY-MM-DD", the form ParseIsoDate reads.
std::string IsoDateText(const CalendarDate& date);

// Today on the user's local calendar, from the machine's clock.
CalendarDate LocalToday();

// The environment variable through which tests start a program on another day (YYYY-MM-DD).
// It is for tests only and not documented for users; any other value is ignored.
inline constexpr const char* kTodayVariable = "KASUBERU_TEST_TODAY";

// The day the programs work with: kTodayVariable's day when it holds one, else LocalToday().
// Read by the callers only: the texts take the day as an argument.
CalendarDate Today();

// to minus from, in days (negative when to comes first).
int DaysBetween(const CalendarDate& from, const CalendarDate& to);

} // namespace kasuberu
