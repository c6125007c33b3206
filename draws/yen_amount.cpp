#include "draws/yen_amount.h"

#include "draws/half_width.h"

namespace kasuberu {
namespace {

constexpr std::string_view kYen = "円";
constexpr std::string_view kThousand = "千";
constexpr std::string_view kTenThousand = "万";
constexpr std::string_view kHundredMillion = "億";
// More digits than any amount up to kYenAmountMost needs, few enough that no product overflows.
constexpr int kMostDigits = 12;
constexpr int kMostDecimals = 6;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads a run of digits, in threes after its first group when separated, and its decimal part.
struct Run
{
    std::int64_t digits = 0; // every digit read, the decimal ones included
    int decimals = 0;
    int count = 0;
};

bool ReadDigits(std::string_view text, std::size_t& pos, Run& run, int& groupLength)
{
    groupLength = 0;
    while (pos < text.size() && IsDigit(text[pos])) {
        if (++run.count > kMostDigits) {
            return false;
        }
        run.digits = run.digits * 10 + (text[pos] - '0');
        ++groupLength;
        ++pos;
    }
    return groupLength > 0;
}

bool ReadRun(std::string_view text, std::size_t& pos, Run& run)
{
    int groupLength = 0;
    if (!ReadDigits(text, pos, run, groupLength)) {
        return false;
    }
    const bool separated = pos < text.size() && text[pos] == ',';
    if (separated && groupLength > 3) {
        return false;
    }
    while (pos < text.size() && text[pos] == ',') {
        ++pos;
        if (!ReadDigits(text, pos, run, groupLength) || groupLength != 3) {
            return false;
        }
    }
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        const int before = run.count;
        if (!ReadDigits(text, pos, run, groupLength)) {
            return false;
        }
        run.decimals = run.count - before;
    }
    return run.decimals <= kMostDecimals;
}

bool Skip(std::string_view text, std::size_t& pos, std::string_view unit)
{
    if (text.substr(pos, unit.size()) != unit) {
        return false;
    }
    pos += unit.size();
    return true;
}

} // namespace

std::optional<std::int64_t> ParseYenAmount(std::string_view utf8)
{
    std::string text = FoldToHalfWidth(utf8);
    if (std::string_view(text).ends_with(kYen)) {
        text.resize(text.size() - kYen.size());
    }
    std::int64_t total = 0;
    int lastRank = 3; // 億 is rank 2, 万 1, a run without either 0: each run ranks below the last
    std::size_t pos = 0;
    do {
        Run run;
        if (!ReadRun(text, pos, run)) {
            return std::nullopt;
        }
        std::int64_t unit = Skip(text, pos, kThousand) ? 1000 : 1;
        int rank = 0;
        if (Skip(text, pos, kTenThousand)) {
            unit *= 10'000;
            rank = 1;
        } else if (Skip(text, pos, kHundredMillion)) {
            unit *= 100'000'000;
            rank = 2;
        }
        if (rank >= lastRank) {
            return std::nullopt;
        }
        lastRank = rank;
        std::int64_t scale = 1;
        for (int i = 0; i < run.decimals; ++i) {
            scale *= 10;
        }
        // digits / scale * unit yen, which must be whole and within the most.
        if (run.digits > kYenAmountMost * scale / unit || run.digits * unit % scale != 0) {
            return std::nullopt;
        }
        total += run.digits * unit / scale;
        if (total > kYenAmountMost) {
            return std::nullopt;
        }
    } while (pos < text.size());
    if (total < 1) {
        return std::nullopt;
    }
    return total;
}

std::string FormatYen(std::int64_t yen)
{
    // Digits from the unsigned magnitude, so that the smallest int64 has one too.
    std::uint64_t magnitude = yen < 0 ? 0 - static_cast<std::uint64_t>(yen) : yen;
    std::string reversed;
    int digits = 0;
    do {
        if (digits > 0 && digits % 3 == 0) {
            reversed += ',';
        }
        reversed += static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
        ++digits;
    } while (magnitude != 0);
    std::string text = yen < 0 ? "-" : "";
    text.append(reversed.rbegin(), reversed.rend());
    return text + std::string(kYen);
}

} // namespace kasuberu
