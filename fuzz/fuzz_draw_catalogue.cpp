// Reads arbitrary bytes as a catalogue of draws, shipped (the whole refused on a bad line) and
// the user's (bad lines skipped and kept): either a clear error and no entries, or entries whose
// files stay inside the catalogue's folder and whose periods run forwards; the user's lines,
// written back as the program writes them, read back as the same draws. Saved as the user's
// catalogue through the writer the windows use, no draw and no kept line is lost.

#include "draws/draw_catalogue.h"
#include "draws/user_draws.h"
#include "fuzz_support.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace {

void CheckEntries(const std::vector<kasuberu::DrawEntry>& entries)
{
    for (const kasuberu::DrawEntry& entry : entries) {
        const std::filesystem::path file(entry.file);
        if (file.has_parent_path() || file.filename() != entry.file || entry.name.empty() ||
            (entry.claim && kasuberu::DaysBetween(entry.claim->from, entry.claim->to) < 0)) {
            __builtin_trap();
        }
    }
}

// A kept line reads back without its last CR, as every line does: a lone CR, the rest of a line
// that ended in two, reads back as a blank line, and nothing is lost.
bool HoldsMoreThanACr(const std::string& line)
{
    return line != "\r";
}

void CheckUserCatalogueSave(std::string_view text)
{
    using namespace kasuberu;
    const std::filesystem::path& folder = ScratchFolder();
    std::ofstream(folder / kCatalogueFileName, std::ios::binary | std::ios::trunc)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
    UserDraws draws;
    std::string error;
    if (!LoadUserDraws(folder, draws, error)) {
        return; // far too large to be a catalogue
    }
    UserDraws saved;
    if (!SaveUserDraws(draws, error) || !LoadUserDraws(folder, saved, error) ||
        saved.readBytes != draws.readBytes) {
        __builtin_trap();
    }
    // A kept line may read well once written back (it lost a trailing CR): counted together.
    const auto kept =
        std::count_if(draws.skippedLines.begin(), draws.skippedLines.end(), HoldsMoreThanACr);
    if (saved.catalogue.entries.size() + saved.skippedLines.size() !=
        draws.catalogue.entries.size() + static_cast<std::size_t>(kept)) {
        __builtin_trap();
    }
    for (std::size_t i = 0; i < draws.catalogue.entries.size(); ++i) {
        if (saved.catalogue.entries[i].file != draws.catalogue.entries[i].file) {
            __builtin_trap();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kasuberu;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<DrawEntry> entries;
    std::string error;
    const bool read = ParseDrawCatalogue(text, entries, error);
    if (!read && (!entries.empty() || error.empty())) {
        __builtin_trap();
    }
    CheckEntries(entries);

    std::vector<std::string> faults;
    std::vector<std::string> skipped;
    ReadDrawLines(text, entries, faults, &skipped);
    CheckEntries(entries);
    if (faults.size() != skipped.size() || (read && !faults.empty())) {
        __builtin_trap();
    }
    // Written back, every entry reads again (a text field may lose a trailing CR, as a line does).
    std::vector<DrawEntry> again;
    std::vector<std::string> faultsAgain;
    ReadDrawLines(DrawCatalogueText(entries), again, faultsAgain);
    if (again.size() != entries.size() || !faultsAgain.empty()) {
        __builtin_trap();
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (again[i].file != entries[i].file || again[i].year != entries[i].year ||
            again[i].claim.has_value() != entries[i].claim.has_value() ||
            again[i].drawDate.has_value() != entries[i].drawDate.has_value()) {
            __builtin_trap();
        }
    }
    CheckUserCatalogueSave(text);
    return 0;
}
