#pragma once
// A file's bytes as a string, for tests that compare what a program or a save wrote.

#include <filesystem>
#include <string>

namespace kasuberu::test {

// The whole file, or empty when it cannot be read.
std::string FileBytes(const std::filesystem::path& path);

} // namespace kasuberu::test
