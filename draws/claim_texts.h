#pragma once
// What the program says about a draw's claim period on a given day (UTF-8). Today is passed in,
// so the texts never depend on the clock.

#include "draws/calendar_date.h"
#include "draws/draw_catalogue.h"

#include <string>
#include <vector>

namespace kasuberu {

// Within 30 days of its end, the result of a search with winners reminds the user of the period.
inline constexpr int kReminderDays = 30;

// The sign between two dates of a range, wherever the program shows one: the full-width tilde
// U+FF5E, which code page 932 holds as 0x81 0x60 and gives back unchanged (the wave dash U+301C
// it does not hold).
inline constexpr char kDateRangeSign[] = "\uff5e";

// After the title of a shipped draw whose winning numbers the user has changed.
inline constexpr char kEditedDrawMark[] = "（編集済み）";

// "2026年1月20日～7月21日"; the year is repeated on the right when the period crosses into the
// next one. Empty when the catalogue gives no period.
std::string ClaimPeriodText(const DrawEntry& entry);

// "あと 37 日", "本日まで", "終了しました", or "12 日後に始まります"; empty without a period.
std::string DaysLeftText(const DrawEntry& entry, const CalendarDate& today);

// The status-bar text while the draw is loaded:
// "<title>　引換期間 2026年1月20日～7月21日（あと 37 日）", "<title>　引換期間は終了しました",
// or "<title>　引換期間は不明".
std::string ClaimStatusText(const DrawEntry& entry, const CalendarDate& today);

// The line added to the result message after a search that found winners: says so when the
// period ends within kReminderDays days or has ended; empty otherwise.
std::string ClaimReminderLine(const DrawEntry& entry, const CalendarDate& today);

// A draw whose claim period started within this many days is named at start-up as well.
inline constexpr int kJustStartedDays = 7;

// The draws to name at start-up: those whose claim period is open on today and ends within
// kReminderDays days or started within kJustStartedDays days, the nearest end first.
std::vector<const DrawEntry*> DrawsToRemind(const std::vector<const DrawEntry*>& draws,
                                            const CalendarDate& today);

// The start-up line for those draws: "引換期限　<title>（あと 20 日）、<title>（本日まで）".
std::string DeadlineReminderText(const std::vector<const DrawEntry*>& draws,
                                 const CalendarDate& today);

} // namespace kasuberu
