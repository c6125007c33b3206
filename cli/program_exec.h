#pragma once
// Running another program of ours in place of this one, with arguments passed as they are (no
// shell, no search of PATH).

#include <filesystem>
#include <string>
#include <vector>

namespace kasuberu {

// Runs program with args (not counting its own name) and gives its exit status. On POSIX the
// program replaces this process and the call returns only when it could not be started; on
// Windows it runs as a child and is waited for. -1 when it could not be started.
int RunProgramInPlace(const std::filesystem::path& program, const std::vector<std::string>& args);

} // namespace kasuberu
