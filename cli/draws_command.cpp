#include "cli/draws_command.h"

#include "cli/check_commands.h"
#include "draws/claim_texts.h"
#include "draws/draw_catalogue.h"
#include "draws/draws_folder.h"
#include "report/cp932_codec.h"

#include <system_error>

namespace kasuberu {
namespace {

// The catalogue the installed (or built) program ships with.
bool LoadShippedCatalogue(DrawCatalogue& catalogue, std::string& error)
{
    const std::filesystem::path folder = FindDrawsFolder(ProgramFolder());
    if (folder.empty()) {
        error = std::string(kCatalogueFileName) + " が見つかりません";
        return false;
    }
    return LoadDrawCatalogue(folder, catalogue, error);
}

// The console takes code page 932; the catalogue and the draw texts are UTF-8.
std::string Cp932(const std::string& utf8)
{
    std::string bytes;
    return Utf8ToCp932(utf8, bytes) ? bytes : utf8;
}

} // namespace

int RunDrawsList(const CheckArguments& /*arguments*/, Console& console)
{
    DrawCatalogue catalogue;
    std::string error;
    if (!LoadShippedCatalogue(catalogue, error)) {
        console.Error(Cp932(error));
        return kExitError;
    }
    const CalendarDate today = LocalToday();
    for (const DrawEntry& entry : catalogue.entries) {
        console.Line({Cp932(entry.title), Cp932(ClaimPeriodText(entry)),
                      Cp932(DaysLeftText(entry, today)),
                      Cp932(DrawFilePath(catalogue, entry).string())});
    }
    return console.Flush() ? kExitWon : kExitError;
}

std::string WinningFileOperand(const std::string& operand)
{
    std::error_code ec;
    if (std::filesystem::exists(operand, ec)) {
        return operand;
    }
    DrawCatalogue catalogue;
    std::string error;
    const DrawEntry* entry =
        LoadShippedCatalogue(catalogue, error) ? FindDraw(catalogue, operand) : nullptr;
    return entry == nullptr ? operand : DrawFilePath(catalogue, *entry).string();
}

std::optional<DrawEntry> ShippedDrawOf(const std::string& winningFile)
{
    DrawCatalogue catalogue;
    std::string error;
    const DrawEntry* entry =
        LoadShippedCatalogue(catalogue, error) ? FindDrawByFile(catalogue, winningFile) : nullptr;
    return entry == nullptr ? std::nullopt : std::optional<DrawEntry>(*entry);
}

std::string ClaimReminderFor(const std::string& winningFile)
{
    const std::optional<DrawEntry> draw = ShippedDrawOf(winningFile);
    return draw ? Cp932(ClaimReminderLine(*draw, LocalToday())) : std::string();
}

} // namespace kasuberu
