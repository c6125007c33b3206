#include "draws/draw_catalogue.h"

#include "draws/draw_text.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <system_error>
#include <unordered_set>

namespace kasuberu {
namespace {

constexpr std::size_t kFieldCount = 8;
// A catalogue lists a few dozen draws; anything far larger is not one.
constexpr std::uintmax_t kMaxCatalogueBytes = 1 << 20;
constexpr std::string_view kBanSuffix = ".ban";

constexpr const char* kHeader =
    "# カスベルの当たり番号の一覧（UTF-8、タブ区切り）。# で始まる行と空行は読み飛ばします。\n"
    "# file\tlottery\tyear\ttitle\tdraw\tclaim_from\tclaim_to\tnote\n";

// A file name that stays inside the catalogue's folder: letters, digits, '-', '_' and '.', not
// beginning with '.', ending in .ban.
bool PlainBanName(std::string_view file)
{
    if (file.size() <= kBanSuffix.size() || file.front() == '.' ||
        file.substr(file.size() - kBanSuffix.size()) != kBanSuffix) {
        return false;
    }
    for (const char c : file) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
        if (!plain) {
            return false;
        }
    }
    return true;
}

bool ParseYear(std::string_view text, int& year)
{
    if (text.size() != 4) {
        return false;
    }
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), year);
    return ec == std::errc() && end == text.data() + text.size() && year >= 1900;
}

bool ParseOptionalDate(std::string_view text, std::optional<CalendarDate>& date)
{
    if (text.empty()) {
        date.reset();
        return true;
    }
    CalendarDate read;
    if (!ParseIsoDate(text, read)) {
        return false;
    }
    date = read;
    return true;
}

std::vector<std::string_view> SplitTabs(std::string_view line)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string_view::npos) {
            return fields;
        }
        start = tab + 1;
    }
}

// Reads one draw line; returns the fault in words, or nullptr.
const char* ParseEntry(std::string_view line, DrawEntry& entry)
{
    const std::vector<std::string_view> fields = SplitTabs(line);
    if (fields.size() != kFieldCount) {
        return "欄の数が 8 ではありません";
    }
    entry.file = fields[0];
    if (!PlainBanName(entry.file)) {
        return "ファイル名が正しくありません";
    }
    entry.name = entry.file.substr(0, entry.file.size() - kBanSuffix.size());
    entry.lottery = fields[1];
    entry.title = fields[3];
    entry.note = fields[7];
    if (entry.lottery.empty() || entry.title.empty()) {
        return "くじの種類か表題がありません";
    }
    if (!ParseYear(fields[2], entry.year)) {
        return "年が正しくありません";
    }
    std::optional<CalendarDate> from;
    std::optional<CalendarDate> to;
    if (!ParseOptionalDate(fields[4], entry.drawDate) || !ParseOptionalDate(fields[5], from) ||
        !ParseOptionalDate(fields[6], to)) {
        return "日付が正しくありません";
    }
    if (from.has_value() != to.has_value() || (from && DaysBetween(*from, *to) < 0)) {
        return "引換期間が正しくありません";
    }
    if (from) {
        entry.claim = ClaimPeriod{*from, *to};
    }
    return nullptr;
}

} // namespace

void ReadDrawLines(std::string_view text, std::vector<DrawEntry>& entries,
                   std::vector<std::string>& faults, std::vector<std::string>* skippedLines,
                   const DrawLineCheck& check)
{
    entries.clear();
    faults.clear();
    if (skippedLines != nullptr) {
        skippedLines->clear();
    }
    // The names read so far, to find a second line of one draw at once in a long catalogue.
    std::unordered_set<std::string> names;
    // Room for as many draws as the text can hold, made once: a draw line takes at least 19
    // bytes ("a.ban", a one-letter lottery and title, a year, 7 TABs and its LF).
    constexpr std::size_t kShortestDrawLine = 19;
    entries.reserve(text.size() / kShortestDrawLine);
    names.reserve(text.size() / kShortestDrawLine);
    ForEachDrawsLine(text, [&](int lineNumber, std::string_view line) {
        DrawEntry entry;
        const char* fault = ParseEntry(line, entry);
        if (fault == nullptr && check) {
            fault = check(entry);
        }
        if (fault == nullptr && !names.insert(entry.name).second) {
            fault = "同じファイルが2回あります";
        }
        if (fault != nullptr) {
            faults.push_back(std::string(kCatalogueFileName) + " の " + std::to_string(lineNumber) +
                             " 行目: " + fault);
            if (skippedLines != nullptr) {
                skippedLines->emplace_back(line);
            }
            return true;
        }
        entries.push_back(std::move(entry));
        return true;
    });
}

std::string DrawCatalogueLine(const DrawEntry& entry)
{
    std::string line = entry.file + '\t' + entry.lottery + '\t' + std::to_string(entry.year) +
                       '\t' + entry.title + '\t' +
                       (entry.drawDate ? IsoDateText(*entry.drawDate) : std::string()) + '\t';
    if (entry.claim) {
        line += IsoDateText(entry.claim->from) + '\t' + IsoDateText(entry.claim->to);
    } else {
        line += '\t';
    }
    return line + '\t' + entry.note + '\n';
}

std::string DrawCatalogueText(const std::vector<DrawEntry>& entries)
{
    std::string text = kHeader;
    for (const DrawEntry& entry : entries) {
        text += DrawCatalogueLine(entry);
    }
    return text;
}

bool ParseDrawCatalogue(std::string_view text, std::vector<DrawEntry>& entries, std::string& error)
{
    std::vector<std::string> faults;
    ReadDrawLines(text, entries, faults);
    if (!faults.empty()) {
        error = faults.front();
        entries.clear();
        return false;
    }
    return true;
}

bool ReadDrawsTextFile(const std::filesystem::path& path, std::uintmax_t mostBytes,
                       std::string& bytes, std::string& error)
{
    const std::u8string fileName = path.filename().u8string();
    const std::string name(fileName.begin(), fileName.end());
    const std::string unreadable = name + " を読み込めません";
    std::error_code ec;
    // Only a regular file is opened: opening a FIFO waits for a writer, a device may never end.
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = unreadable;
        return false;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    std::ifstream in(path, std::ios::binary);
    if (ec || !in) {
        error = unreadable;
        return false;
    }
    if (size > mostBytes) {
        error = name + " が大きすぎます";
        return false;
    }
    bytes.resize(static_cast<std::size_t>(size));
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad()) {
        error = unreadable;
        return false;
    }
    return true;
}

bool ReadCatalogueBytes(const std::filesystem::path& folder, std::string& bytes, std::string& error)
{
    return ReadDrawsTextFile(folder / kCatalogueFileName, kMaxCatalogueBytes, bytes, error);
}

bool LoadDrawCatalogue(const std::filesystem::path& folder, DrawCatalogue& catalogue,
                       std::string& error)
{
    std::string text;
    if (!ReadCatalogueBytes(folder, text, error) ||
        !ParseDrawCatalogue(text, catalogue.entries, error)) {
        return false;
    }
    catalogue.folder = folder;
    return true;
}

const DrawEntry* FindDraw(const DrawCatalogue& catalogue, std::string_view name)
{
    const auto found = std::find_if(catalogue.entries.begin(), catalogue.entries.end(),
                                    [&](const DrawEntry& entry) { return entry.name == name; });
    return found != catalogue.entries.end() ? &*found : nullptr;
}

const DrawEntry* FindDrawByFile(const DrawCatalogue& catalogue, const std::filesystem::path& path)
{
    const auto same = [&](const DrawEntry& entry) {
        std::error_code ec;
        return std::filesystem::equivalent(DrawFilePath(catalogue, entry), path, ec);
    };
    // The draw of the same file name first: each look costs two at the disk, too many over a
    // long catalogue. Any other draw's file may still be that file through a link.
    const std::filesystem::path name = path.filename();
    for (const DrawEntry& entry : catalogue.entries) {
        if (std::filesystem::path(entry.file) == name && same(entry)) {
            return &entry;
        }
    }
    const auto found = std::find_if(catalogue.entries.begin(), catalogue.entries.end(), same);
    return found != catalogue.entries.end() ? &*found : nullptr;
}

std::filesystem::path DrawFilePath(const DrawCatalogue& catalogue, const DrawEntry& entry)
{
    return catalogue.folder / entry.file;
}

} // namespace kasuberu
