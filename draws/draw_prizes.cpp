#include "draws/draw_prizes.h"

#include "draws/yen_amount.h"

#include "draws/draw_text.h"
#include "draws/half_width.h"
#include "store/records.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <system_error>
#include <unordered_set>

namespace kasuberu {
namespace {

// A draw has at most kPrizeCapacity classes; a file far larger is not a prizes file.
constexpr std::uintmax_t kMostPrizesFileBytes = 64 * 1024;

constexpr const char* kHeader =
    "# カスベルの賞品の一覧（UTF-8、タブ区切り）。# で始まる行と空行は読み飛ばします。\n"
    "# 賞品が数字だけのときは金額（円）、ほかは品物です。\n"
    "# class\tprize\n";

// A class name as the winning-number file can hold it: at most kNameLimit bytes of code page 932,
// which take at most three bytes of UTF-8 each, and no comma, which would end the name there.
bool SoundClassName(std::string_view name)
{
    return !name.empty() && name.size() <= static_cast<std::size_t>(3 * kNameLimit) &&
           name.find(',') == std::string_view::npos && IsUtf8(name) && !HoldsControlCharacter(name);
}

// Reads one line into prize; returns the fault in words, or nullptr.
const char* ParsePrizeLine(std::string_view line, ClassPrize& prize)
{
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos || line.find('\t', tab + 1) != std::string_view::npos) {
        return "欄の数が 2 ではありません";
    }
    prize.className = line.substr(0, tab);
    const std::string_view text = line.substr(tab + 1);
    if (!AllDigits(text)) {
        prize.prize.kind = text;
        return ClassPrizeFault(prize);
    }
    std::int64_t yen = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), yen);
    // Too many digits for the number type is out of range too.
    prize.prize.yen = ec == std::errc() && end == text.data() + text.size() ? yen : 0;
    return ClassPrizeFault(prize);
}

// The names of the draws in folder that have a prizes file, found in one pass over the folder
// rather than one look at the disk per draw: a user may keep thousands.
std::unordered_set<std::string> PrizedDrawNames(const std::filesystem::path& folder)
{
    const std::string_view suffix = kPrizesFileSuffix;
    std::unordered_set<std::string> names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::u8string name = it->path().filename().u8string();
        if (name.size() > suffix.size() &&
            std::equal(suffix.rbegin(), suffix.rend(), name.rbegin(),
                       [](char a, char8_t b) { return a == static_cast<char>(b); })) {
            names.emplace(name.begin(), name.end() - static_cast<std::ptrdiff_t>(suffix.size()));
        }
    }
    return names;
}

} // namespace

std::filesystem::path DrawPrizesPath(const std::filesystem::path& folder, std::string_view name)
{
    return folder / (std::string(name) + kPrizesFileSuffix);
}

Prize TypedPrize(std::string_view utf8)
{
    if (const std::optional<std::int64_t> yen = ParseYenAmount(utf8)) {
        return Prize{yen, {}};
    }
    return Prize{std::nullopt, std::string(utf8)};
}

const char* ClassPrizeFault(const ClassPrize& prize)
{
    if (!SoundClassName(prize.className)) {
        return "賞の名前が正しくありません";
    }
    if (prize.prize.yen) {
        if (*prize.prize.yen < 1 || *prize.prize.yen > kYenAmountMost ||
            !prize.prize.kind.empty()) {
            return "金額は 1 から 10000000000 円までです";
        }
        return nullptr;
    }
    if (prize.prize.kind.empty() || prize.prize.kind.size() > kMostPrizeKindBytes) {
        return "賞品がないか、100 バイトを超えています";
    }
    if (AllDigits(prize.prize.kind) || !IsUtf8(prize.prize.kind) ||
        HoldsControlCharacter(prize.prize.kind)) {
        return "賞品が正しくありません";
    }
    return nullptr;
}

std::string DrawPrizesFault(const std::vector<ClassPrize>& prizes)
{
    std::unordered_set<std::string> names;
    for (const ClassPrize& prize : prizes) {
        const char* fault = ClassPrizeFault(prize);
        if (fault == nullptr && !names.insert(prize.className).second) {
            fault = "同じ賞が2回あります";
        }
        if (fault != nullptr) {
            return "賞品（" + prize.className + "）: " + fault;
        }
    }
    return {};
}

bool ParseDrawPrizes(std::string_view text, std::string_view fileName,
                     std::vector<ClassPrize>& prizes, std::string& fault)
{
    prizes.clear();
    std::unordered_set<std::string> names;
    bool sound = true;
    ForEachDrawsLine(text, [&](int lineNumber, std::string_view line) {
        ClassPrize prize;
        const char* lineFault = ParsePrizeLine(line, prize);
        if (lineFault == nullptr && !names.insert(prize.className).second) {
            lineFault = "同じ賞が2回あります";
        }
        if (lineFault != nullptr) {
            fault =
                std::string(fileName) + " の " + std::to_string(lineNumber) + " 行目: " + lineFault;
            sound = false;
            return false;
        }
        prizes.push_back(std::move(prize));
        return true;
    });
    if (!sound) {
        prizes.clear();
    }
    return sound;
}

std::string DrawPrizesText(const std::vector<ClassPrize>& prizes)
{
    std::string text = kHeader;
    for (const ClassPrize& prize : prizes) {
        text += prize.className + '\t' +
                (prize.prize.yen ? std::to_string(*prize.prize.yen) : prize.prize.kind) + '\n';
    }
    return text;
}

void LoadDrawPrizes(const std::filesystem::path& folder, std::vector<DrawEntry>& entries,
                    std::vector<std::string>& faults)
{
    const std::unordered_set<std::string> prized = PrizedDrawNames(folder);
    for (DrawEntry& entry : entries) {
        entry.prizes.clear();
        if (prized.count(entry.name) == 0) {
            continue;
        }
        const std::string fileName = entry.name + kPrizesFileSuffix;
        std::string text;
        std::string fault;
        if (!ReadDrawsTextFile(folder / fileName, kMostPrizesFileBytes, text, fault) ||
            !ParseDrawPrizes(text, fileName, entry.prizes, fault)) {
            faults.push_back(std::move(fault));
        }
    }
}

const ClassPrize* FindClassPrize(const DrawEntry& entry, std::string_view className)
{
    const auto found =
        std::find_if(entry.prizes.begin(), entry.prizes.end(),
                     [&](const ClassPrize& prize) { return prize.className == className; });
    return found != entry.prizes.end() ? &*found : nullptr;
}

} // namespace kasuberu
