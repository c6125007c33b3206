#pragma once
// What each system makes of the variables that name the user's data folder: XDG_DATA_HOME and
// HOME on Linux, %APPDATA% on Windows. Each case sets all three (unset where empty), so that it
// shows which one the system reads.

#include <filesystem>
#include <vector>

namespace kasuberu::test {

struct UserFolderCase
{
    const char* what;
    std::filesystem::path xdgDataHome;
    std::filesystem::path appData;
    std::filesystem::path home;
    std::filesystem::path expected; // empty: the system gives no folder
};

// The cases, with absolute folders under root.
std::vector<UserFolderCase> UserFolderCases(const std::filesystem::path& root);

} // namespace kasuberu::test
