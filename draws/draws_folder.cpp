#include "draws/draws_folder.h"

#include "draws/draw_catalogue.h"

#include <fstream>
#include <string>
#include <system_error>

#ifndef KASUBERU_DRAWS_FROM_BIN
#define KASUBERU_DRAWS_FROM_BIN "../share/kasuberu/draws"
#endif

namespace kasuberu {
namespace {

// The source tree's draws folder named by the build's marker beside the program, or empty.
std::filesystem::path SourceTreeDraws(const std::filesystem::path& programFolder)
{
    std::ifstream marker(programFolder / kBuildTreeMarker, std::ios::binary);
    std::string line;
    if (!marker || !std::getline(marker, line)) {
        return {};
    }
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    const std::u8string utf8(line.begin(), line.end());
    return std::filesystem::path(utf8);
}

} // namespace

std::filesystem::path FindDrawsFolder(const std::filesystem::path& programFolder)
{
    if (programFolder.empty()) {
        return {};
    }
    const std::filesystem::path candidates[] = {
        programFolder / std::filesystem::path(KASUBERU_DRAWS_FROM_BIN),
        SourceTreeDraws(programFolder),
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
