// The per-user data folder on Windows: the roaming application data folder.

#include "draws/user_draws.h"

#include <cstdlib>

namespace kasuberu {

std::filesystem::path UserDrawsFolder()
{
    const wchar_t* appData = _wgetenv(L"APPDATA");
    if (appData != nullptr && std::filesystem::path(appData).is_absolute()) {
        return std::filesystem::path(appData) / L"kasuberu" / L"draws";
    }
    return {};
}

} // namespace kasuberu
