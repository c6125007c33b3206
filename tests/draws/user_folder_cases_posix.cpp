// Linux and other XDG systems read XDG_DATA_HOME when it is absolute, else HOME; never APPDATA.

#include "user_folder_cases.h"

namespace kasuberu::test {

std::vector<UserFolderCase> UserFolderCases(const std::filesystem::path& root)
{
    const std::filesystem::path xdg = root / "xdg";
    const std::filesystem::path home = root / "home";
    const std::filesystem::path fromHome = home / ".local" / "share" / "kasuberu" / "draws";
    return {
        {"XDG_DATA_HOME, not APPDATA", xdg, root / "appdata", home, xdg / "kasuberu" / "draws"},
        {"XDG_DATA_HOME unset", {}, root / "appdata", home, fromHome},
        {"a relative XDG_DATA_HOME is ignored", "relative/data", {}, home, fromHome},
        {"no HOME either", {}, root / "appdata", {}, {}},
        {"a relative HOME", {}, {}, "relative/home", {}},
    };
}

} // namespace kasuberu::test
