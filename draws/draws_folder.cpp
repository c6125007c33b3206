#include "draws/draws_folder.h"

#include "draws/draw_catalogue.h"

#include <system_error>

#ifndef KASUBERU_DRAWS_FROM_BIN
#define KASUBERU_DRAWS_FROM_BIN "../share/kasuberu/draws"
#endif
#ifndef KASUBERU_SOURCE_DRAWS
#define KASUBERU_SOURCE_DRAWS ""
#endif

namespace kasuberu {

std::filesystem::path FindDrawsFolder(const std::filesystem::path& programFolder)
{
    const std::filesystem::path candidates[] = {
        programFolder.empty() ? std::filesystem::path()
                              : programFolder / std::filesystem::path(KASUBERU_DRAWS_FROM_BIN),
        std::filesystem::path(KASUBERU_SOURCE_DRAWS),
    };
    for (const std::filesystem::path& folder : candidates) {
        std::error_code ec;
        if (!folder.empty() && std::filesystem::is_regular_file(folder / kCatalogueFileName, ec)) {
            return folder.lexically_normal();
        }
    }
    return {};
}

} // namespace kasuberu
