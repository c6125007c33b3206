// Reads arbitrary bytes as a catalogue of draws, shipped (the whole refused on a bad line) and
// the user's (bad lines skipped and kept): either a clear error and no entries, or entries whose
// files stay inside the catalogue's folder and whose periods run forwards; the user's lines,
// written back as the program writes them, read back as the same draws.

#include "draws/draw_catalogue.h"
#include "draws/user_draws.h"

#include <filesystem>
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
    return 0;
}
