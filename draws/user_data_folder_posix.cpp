// The per-user data folder on Linux and other XDG systems.

#include "draws/user_draws.h"

#include <cstdlib>

namespace kasuberu {

std::filesystem::path UserDrawsFolder()
{
    // The base directory specification ignores a relative XDG_DATA_HOME.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && std::filesystem::path(dataHome).is_absolute()) {
        return std::filesystem::path(dataHome) / "kasuberu" / "draws";
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && std::filesystem::path(home).is_absolute()) {
        return std::filesystem::path(home) / ".local" / "share" / "kasuberu" / "draws";
    }
    return {};
}

} // namespace kasuberu
