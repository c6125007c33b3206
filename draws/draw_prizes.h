#pragma once
// The prizes of a draw's classes, kept in a file beside its winning-number file: for X.ban,
// X.prizes.tsv (UTF-8, one class a line: class name, TAB, prize). A prize of ASCII digits only is
// an amount in yen; anything else is what is given in kind. Lines beginning with '#' and blank
// lines are skipped. The winning-number file and the catalogue stay as they are, so an older
// copy of the program reads the draw and simply leaves its prizes out.

#include "draws/draw_catalogue.h"
#include "draws/yen_amount.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kasuberu {

// The end of a prizes file's name, after the draw's name.
inline constexpr const char* kPrizesFileSuffix = ".prizes.tsv";
// The longest text of a prize in kind. An amount is at most kYenAmountMost.
inline constexpr std::size_t kMostPrizeKindBytes = 100;

// The prizes file of the draw called name in folder.
std::filesystem::path DrawPrizesPath(const std::filesystem::path& folder, std::string_view name);

// What is wrong with prize (UTF-8), or nullptr: a class name that the winning-number file
// cannot hold, an amount out of 1..kYenAmountMost, or a text in kind that is empty, longer than
// kMostPrizeKindBytes, of digits only (it would read back as an amount), or holds a control
// character. A prize with an amount has no text in kind.
const char* ClassPrizeFault(const ClassPrize& prize);

// The fault of the first bad prize of a draw's, naming its class (UTF-8), or empty; two prizes of
// one class are a fault too.
std::string DrawPrizesFault(const std::vector<ClassPrize>& prizes);

// Reads the text of a prizes file called fileName. On a bad line returns false with fault naming
// the file and the line (UTF-8); prizes then holds nothing.
bool ParseDrawPrizes(std::string_view text, std::string_view fileName,
                     std::vector<ClassPrize>& prizes, std::string& fault);

// The text of a prizes file of prizes, with a header comment; ParseDrawPrizes reads it back.
std::string DrawPrizesText(const std::vector<ClassPrize>& prizes);

// Gives each of entries the prizes of its file in folder. A draw without one has no prizes; one
// whose file cannot be read or holds a bad line has none either, and faults gets a message
// naming the file (and the line).
void LoadDrawPrizes(const std::filesystem::path& folder, std::vector<DrawEntry>& entries,
                    std::vector<std::string>& faults);

// A prize as the user types it (UTF-8): an amount when ParseYenAmount reads it ("10万",
// "3,000円"), else a prize in kind ("ふるさと小包").
Prize TypedPrize(std::string_view utf8);

// The prize of the class called className (UTF-8) of a loaded draw, or nullptr.
const ClassPrize* FindClassPrize(const DrawEntry& entry, std::string_view className);

} // namespace kasuberu
