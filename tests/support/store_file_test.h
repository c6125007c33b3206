#pragma once
// A fixture for the file tests: empty tables and a fresh directory per test, with helpers that
// write and read files byte for byte and show a table as text.

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace kasuberu {

class StoreFileTest : public ::testing::Test
{
protected:
    void SetUp() override;

    // The name of file within the test's directory.
    std::string PathOf(const std::string& file) const;
    void WriteBytes(const std::string& file, const std::string& bytes) const;
    std::string ReadBytes(const std::string& file) const;
    // The entries in use, one "name|group|number" line each.
    static std::string SearchTableText();
    // The classes in use, one "name:pairCount" line each, followed by " group|number" per pair.
    static std::string PrizeTableText();

    test::TempFolder m_folder;
    std::filesystem::path m_dir = m_folder.Path();
};

} // namespace kasuberu
