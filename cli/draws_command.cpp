#include "cli/draws_command.h"

#include "cli/check_commands.h"
#include "draws/claim_texts.h"
#include "draws/draw_catalogue.h"
#include "draws/draws_folder.h"
#include "draws/listed_draws.h"
#include "report/cp932_codec.h"

#include <algorithm>
#include <system_error>

namespace kasuberu {
namespace {

// The draws the installed (or built) program ships with and the user's own, and what of them
// could not be read (UTF-8). A list that cannot be read is simply empty.
struct AllDraws
{
    ListedDraws lists;
    std::vector<std::string> faults;
};

AllDraws LoadAllDraws()
{
    AllDraws draws;
    draws.lists = LoadListedDraws(FindDrawsFolder(ProgramFolder()), UserDrawsFolder());
    const ListedDraws& lists = draws.lists;
    if (lists.shippedList == ShippedList::Missing) {
        draws.faults.push_back(std::string(kCatalogueFileName) + " が見つかりません");
    } else if (lists.shippedList == ShippedList::Unreadable) {
        draws.faults.push_back(lists.shippedError);
    }
    // A platform that gives no place for the user's draws has none: nothing to report.
    if (!lists.userRead && !lists.user.catalogue.folder.empty()) {
        draws.faults.push_back(lists.userError);
    }
    for (const std::vector<std::string>* faults : {&lists.user.faults, &lists.prizeFaults}) {
        draws.faults.insert(draws.faults.end(), faults->begin(), faults->end());
    }
    return draws;
}

// kasuberu-check runs one command a process: the lists are read once, when the command first
// needs them, however often it asks (a search by name asks up to three times).
const AllDraws& TheDraws()
{
    static const AllDraws draws = LoadAllDraws();
    return draws;
}

// The path of the draw called name (shipped first: a user's draw never stands over one), or
// empty.
std::filesystem::path FindDrawFile(const AllDraws& draws, std::string_view name)
{
    for (const DrawCatalogue* catalogue : {&draws.lists.shipped, &draws.lists.user.catalogue}) {
        if (const DrawEntry* entry = FindDraw(*catalogue, name)) {
            return DrawFilePath(*catalogue, *entry);
        }
    }
    return {};
}

// The console takes code page 932; the catalogue and the draw texts are UTF-8.
std::string Cp932(const std::string& utf8)
{
    std::string bytes;
    return Utf8ToCp932(utf8, bytes) ? bytes : utf8;
}

std::string Utf8Path(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

} // namespace

int RunDrawsList(const CheckArguments& /*arguments*/, Console& console)
{
    const AllDraws& draws = TheDraws();
    for (const std::string& fault : draws.faults) {
        console.Error(Cp932(fault));
    }
    // Newest first, whatever order the catalogues were written in; a year's shipped draws come
    // before the user's own.
    std::vector<std::pair<const DrawCatalogue*, const DrawEntry*>> rows;
    for (const DrawCatalogue* catalogue : {&draws.lists.shipped, &draws.lists.user.catalogue}) {
        for (const DrawEntry& entry : catalogue->entries) {
            rows.emplace_back(catalogue, &entry);
        }
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.second->year > b.second->year; });
    const CalendarDate today = Today();
    for (const auto& [catalogue, entry] : rows) {
        console.TextLine({entry->title, ClaimPeriodText(*entry), DaysLeftText(*entry, today),
                          Utf8Path(DrawFilePath(*catalogue, *entry))});
    }
    return console.Flush() && draws.lists.shippedList == ShippedList::Read ? kExitWon : kExitError;
}

std::string WinningFileOperand(const std::string& operand)
{
    std::error_code ec;
    if (std::filesystem::exists(operand, ec)) {
        return operand;
    }
    const std::filesystem::path file = FindDrawFile(TheDraws(), operand);
    return file.empty() ? operand : file.string();
}

std::optional<DrawEntry> ListedDrawOf(const std::string& winningFile)
{
    const AllDraws& draws = TheDraws();
    const DrawEntry* entry =
        FindListedDrawByFile(draws.lists.shipped, draws.lists.user.catalogue, winningFile);
    return entry != nullptr ? std::optional<DrawEntry>(*entry) : std::nullopt;
}

std::string ClaimReminderFor(const std::string& winningFile)
{
    const std::optional<DrawEntry> draw = ListedDrawOf(winningFile);
    return draw ? Cp932(ClaimReminderLine(*draw, Today())) : std::string();
}

} // namespace kasuberu
