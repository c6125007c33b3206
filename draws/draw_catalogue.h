#pragma once
// The catalogue of the draws shipped with the program (draws.tsv, UTF-8, one draw a line, fields
// separated by TAB): file, lottery, year, title, draw date, claim from, claim to, note. Lines
// beginning with '#' and blank lines are skipped; an unknown date is an empty field.

#include "draws/calendar_date.h"
#include "draws/class_prize.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kasuberu {

struct ClaimPeriod
{
    CalendarDate from;
    CalendarDate to; // the last day on which a prize can be claimed
};

// The prize of one prize class: an amount in yen (宝くじ), or what is given in kind (お年玉:
// ふるさと小包).
struct ClassPrize
{
    std::string className; // UTF-8, as the class is named in the winning-number file
    Prize prize;

    bool operator==(const ClassPrize&) const = default;
};

struct DrawEntry
{
    std::string name;    // the file name without ".ban", e.g. otoshidama-2025
    std::string file;    // a plain file name in the catalogue's folder
    std::string lottery; // お年玉付郵便はがき, 年末ジャンボ宝くじ
    int year = 0;
    std::string title; // what the user sees, e.g. 2025年（令和7年）お年玉付郵便はがき
    std::optional<CalendarDate> drawDate;
    std::optional<ClaimPeriod> claim;
    std::string note; // what the file leaves out, or empty
    bool own = false; // one of the user's own draws, not a shipped one
    // Kept beside the draw's file (draw_prizes.h); empty when the draw has none.
    std::vector<ClassPrize> prizes;
};

struct DrawCatalogue
{
    std::filesystem::path folder;
    std::vector<DrawEntry> entries; // in the catalogue's order (newest first)
};

// The catalogue's file name inside its folder.
inline constexpr const char* kCatalogueFileName = "draws.tsv";

// A further check of a draw line that reads well: its fault in words (UTF-8), or nullptr.
using DrawLineCheck = std::function<const char*(const DrawEntry& entry)>;

// Reads the text of a catalogue (a leading UTF-8 byte order mark is skipped): entries gets its good
// lines, faults one message per bad line, naming the line (UTF-8), and skippedLines, when given,
// those lines as they are. A line that check, when given, finds fault with is a bad line too.
void ReadDrawLines(std::string_view text, std::vector<DrawEntry>& entries,
                   std::vector<std::string>& faults,
                   std::vector<std::string>* skippedLines = nullptr,
                   const DrawLineCheck& check = nullptr);

// The draw's line as the catalogue holds it, the one ReadDrawLines reads.
std::string DrawCatalogueLine(const DrawEntry& entry);

// The catalogue text of entries, with the shipped catalogue's header comment.
std::string DrawCatalogueText(const std::vector<DrawEntry>& entries);

// Reads the text of a catalogue. On a bad line returns false with error naming the line (UTF-8);
// entries then holds nothing.
bool ParseDrawCatalogue(std::string_view text, std::vector<DrawEntry>& entries, std::string& error);

// Reads the bytes of the file at path, a small text of the draws'. False with error naming the
// file (UTF-8) when it is no regular file, cannot be read, or holds more than mostBytes.
bool ReadDrawsTextFile(const std::filesystem::path& path, std::uintmax_t mostBytes,
                       std::string& bytes, std::string& error);

// Reads the bytes of folder/draws.tsv. False with error when it cannot be read or is far larger
// than any catalogue.
bool ReadCatalogueBytes(const std::filesystem::path& folder, std::string& bytes,
                        std::string& error);

// Reads folder/draws.tsv. False with error when it cannot be read or is malformed.
bool LoadDrawCatalogue(const std::filesystem::path& folder, DrawCatalogue& catalogue,
                       std::string& error);

// The entry of that name, or nullptr.
const DrawEntry* FindDraw(const DrawCatalogue& catalogue, std::string_view name);

// The entry whose file is path (the same file on disk), or nullptr: tells whether a loaded
// winning-number file is one of the catalogue's.
const DrawEntry* FindDrawByFile(const DrawCatalogue& catalogue, const std::filesystem::path& path);

// The full path of an entry's winning-number file.
std::filesystem::path DrawFilePath(const DrawCatalogue& catalogue, const DrawEntry& entry);

} // namespace kasuberu
