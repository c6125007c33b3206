#include "draws/claim_texts.h"

#include <algorithm>

namespace kasuberu {
namespace {

std::string MonthDay(const CalendarDate& date)
{
    return std::to_string(date.month) + "月" + std::to_string(date.day) + "日";
}

std::string FullDate(const CalendarDate& date)
{
    return std::to_string(date.year) + "年" + MonthDay(date);
}

} // namespace

std::string ClaimPeriodText(const DrawEntry& entry)
{
    if (!entry.claim) {
        return {};
    }
    const ClaimPeriod& claim = *entry.claim;
    const bool sameYear = claim.from.year == claim.to.year;
    return FullDate(claim.from) + kDateRangeSign +
           (sameYear ? MonthDay(claim.to) : FullDate(claim.to));
}

std::string DaysLeftText(const DrawEntry& entry, const CalendarDate& today)
{
    if (!entry.claim) {
        return {};
    }
    const int untilStart = DaysBetween(today, entry.claim->from);
    const int left = DaysBetween(today, entry.claim->to);
    if (untilStart > 0) {
        return std::to_string(untilStart) + " 日後に始まります";
    }
    if (left < 0) {
        return "終了しました";
    }
    return left == 0 ? "本日まで" : "あと " + std::to_string(left) + " 日";
}

std::string ClaimStatusText(const DrawEntry& entry, const CalendarDate& today)
{
    if (!entry.claim) {
        return entry.title + "　引換期間は不明";
    }
    if (DaysBetween(today, entry.claim->to) < 0) {
        return entry.title + "　引換期間は終了しました";
    }
    return entry.title + "　引換期間 " + ClaimPeriodText(entry) + "（" +
           DaysLeftText(entry, today) + "）";
}

std::string ClaimReminderLine(const DrawEntry& entry, const CalendarDate& today)
{
    if (!entry.claim) {
        return {};
    }
    const int left = DaysBetween(today, entry.claim->to);
    const std::string end = FullDate(entry.claim->to);
    if (left < 0) {
        return "この回の引換期間は " + end + " で終了しています。";
    }
    if (left == 0) {
        return "引換期間は本日 " + end + " までです。";
    }
    if (left <= kReminderDays) {
        return "引換期間は " + end + " までです（あと " + std::to_string(left) +
               " 日）。お早めに引き換えてください。";
    }
    return {};
}

std::vector<const DrawEntry*> DrawsToRemind(const std::vector<const DrawEntry*>& draws,
                                            const CalendarDate& today)
{
    std::vector<const DrawEntry*> remind;
    for (const DrawEntry* entry : draws) {
        if (!entry->claim) {
            continue;
        }
        const int started = DaysBetween(entry->claim->from, today);
        const int left = DaysBetween(today, entry->claim->to);
        if (started >= 0 && left >= 0 && (left <= kReminderDays || started <= kJustStartedDays)) {
            remind.push_back(entry);
        }
    }
    std::stable_sort(remind.begin(), remind.end(), [](const DrawEntry* a, const DrawEntry* b) {
        return DaysBetween(b->claim->to, a->claim->to) < 0;
    });
    return remind;
}

std::string DeadlineReminderText(const std::vector<const DrawEntry*>& draws,
                                 const CalendarDate& today)
{
    std::string text;
    for (const DrawEntry* entry : draws) {
        text += (text.empty() ? "引換期限　" : "、") + entry->title + "（" +
                DaysLeftText(*entry, today) + "）";
    }
    return text;
}

} // namespace kasuberu
