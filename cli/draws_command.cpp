#include "cli/draws_command.h"

#include "cli/check_commands.h"
#include "draws/claim_texts.h"
#include "draws/draw_catalogue.h"
#include "draws/draws_folder.h"
#include "draws/user_draws.h"
#include "report/cp932_codec.h"

#include <algorithm>
#include <system_error>

namespace kasuberu {
namespace {

// The draws the installed (or built) program ships with and the user's own; faults tells what
// could not be read (UTF-8). A list that cannot be read is simply empty.
struct AllDraws
{
    DrawCatalogue shipped;
    UserDraws user;
    std::vector<std::string> faults;
    bool shippedRead = false;
};

AllDraws LoadAllDraws()
{
    AllDraws draws;
    std::string error;
    const std::filesystem::path folder = FindDrawsFolder(ProgramFolder());
    if (folder.empty()) {
        draws.faults.push_back(std::string(kCatalogueFileName) + " が見つかりません");
    } else if (!LoadDrawCatalogue(folder, draws.shipped, error)) {
        draws.faults.push_back(error);
    } else {
        draws.shippedRead = true;
    }
    const std::filesystem::path userFolder = UserDrawsFolder();
    if (!userFolder.empty()) {
        if (!LoadUserDraws(userFolder, draws.user, error)) {
            draws.faults.push_back(error);
        }
        for (const std::string& fault : draws.user.faults) {
            draws.faults.push_back(fault);
        }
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
    for (const DrawCatalogue* catalogue : {&draws.shipped, &draws.user.catalogue}) {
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
    for (const DrawCatalogue* catalogue : {&draws.shipped, &draws.user.catalogue}) {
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
    return console.Flush() && draws.shippedRead ? kExitWon : kExitError;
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
    const DrawEntry* entry = FindListedDrawByFile(draws.shipped, draws.user.catalogue, winningFile);
    return entry != nullptr ? std::optional<DrawEntry>(*entry) : std::nullopt;
}

std::string ClaimReminderFor(const std::string& winningFile)
{
    const std::optional<DrawEntry> draw = ListedDrawOf(winningFile);
    return draw ? Cp932(ClaimReminderLine(*draw, Today())) : std::string();
}

} // namespace kasuberu
