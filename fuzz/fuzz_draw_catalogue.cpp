// Reads arbitrary bytes as the catalogue of shipped draws: either a clear error and no entries,
// or entries whose files stay inside the catalogue's folder and whose periods run forwards.

#include "draws/draw_catalogue.h"

#include <filesystem>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kasuberu;
    std::vector<DrawEntry> entries;
    std::string error;
    const bool read = ParseDrawCatalogue(
        std::string_view(reinterpret_cast<const char*>(data), size), entries, error);
    if (!read && (!entries.empty() || error.empty())) {
        __builtin_trap();
    }
    for (const DrawEntry& entry : entries) {
        const std::filesystem::path file(entry.file);
        if (file.has_parent_path() || file.filename() != entry.file || entry.name.empty() ||
            (entry.claim && DaysBetween(entry.claim->from, entry.claim->to) < 0)) {
            __builtin_trap();
        }
    }
    return 0;
}
