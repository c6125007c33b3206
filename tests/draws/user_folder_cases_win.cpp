// Windows reads %APPDATA% when it is absolute; never XDG_DATA_HOME or HOME.

#include "user_folder_cases.h"

namespace kasuberu::test {

std::vector<UserFolderCase> UserFolderCases(const std::filesystem::path& root)
{
    const std::filesystem::path appData = root / "appdata";
    return {
        {"APPDATA, not XDG_DATA_HOME", root / "xdg", appData, root / "home",
         appData / "kasuberu" / "draws"},
        {"APPDATA unset", root / "xdg", {}, root / "home", {}},
        {"a relative APPDATA", {}, "relative\\data", {}, {}},
    };
}

} // namespace kasuberu::test
