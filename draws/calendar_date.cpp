#include "draws/calendar_date.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace kasuberu {
namespace {

bool Digits(std::string_view text, int& value)
{
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc();
}

std::chrono::sys_days Days(const CalendarDate& date)
{
    return std::chrono::year_month_day{std::chrono::year{date.year},
                                       std::chrono::month{static_cast<unsigned>(date.month)},
                                       std::chrono::day{static_cast<unsigned>(date.day)}};
}

} // namespace

bool ParseIsoDate(std::string_view text, CalendarDate& date)
{
    CalendarDate read;
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' ||
        !Digits(text.substr(0, 4), read.year) || !Digits(text.substr(5, 2), read.month) ||
        !Digits(text.substr(8, 2), read.day)) {
        return false;
    }
    const std::chrono::year_month_day ymd{std::chrono::year{read.year},
                                          std::chrono::month{static_cast<unsigned>(read.month)},
                                          std::chrono::day{static_cast<unsigned>(read.day)}};
    if (!ymd.ok()) {
        return false;
    }
    date = read;
    return true;
}

std::string IsoDateText(const CalendarDate& date)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

CalendarDate LocalToday()
{
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    return CalendarDate{local->tm_year + 1900, local->tm_mon + 1, local->tm_mday};
}

CalendarDate Today()
{
    const char* fixed = std::getenv(kTodayVariable);
    CalendarDate date;
    return fixed != nullptr && ParseIsoDate(fixed, date) ? date : LocalToday();
}

int DaysBetween(const CalendarDate& from, const CalendarDate& to)
{
    return static_cast<int>((Days(to) - Days(from)).count());
}

} // namespace kasuberu
