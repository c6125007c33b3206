#pragma once
// Runs a built program of ours as a real process.

#include <filesystem>
#include <string>
#include <vector>

namespace kasuberu::test {

// Runs program with args (UTF-8 on Windows, bytes elsewhere), its standard output and error
// sent to out and err when they are given. Returns its exit status, -1 when it did not exit.
int RunProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
               const std::filesystem::path& out = {}, const std::filesystem::path& err = {});

// Sets an environment variable of this process (and so of the programs it runs); an empty value
// removes it.
void SetEnvironment(const std::string& name, const std::string& value);

} // namespace kasuberu::test
