#pragma once
// Runs the built kasuberu-check as a real process on real files and collects what it wrote.

#include "hex_bytes.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace kasuberu::test {

struct CheckRun
{
    int exitCode;
    std::string out; // bytes written to stdout
    std::string err; // bytes written to stderr
};

// Lines of text split at LF (the last LF ends the last line).
std::vector<std::string> Lines(const std::string& text);
// The path of an example file.
std::string Example(const std::string& name);

class CheckProcessTest : public ::testing::Test
{
protected:
    // The user's own data lives in this test's folder, never in the real user's.
    CheckProcessTest();
    // The folder of the user's own draws that the runs see.
    std::filesystem::path UserDraws() const;

    // Runs kasuberu-check with args.
    CheckRun Run(const std::vector<std::string>& args) const;
    // Writes bytes to a file in this test's own directory and returns its path.
    std::string WriteFile(const std::string& name, const std::string& bytes) const;

    TempFolder m_folder;
    std::filesystem::path m_dir = m_folder.Path();
};

} // namespace kasuberu::test
