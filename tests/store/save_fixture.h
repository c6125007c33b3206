#pragma once
// A fixture for the save tests, run for both file formats: a table of a chosen size that is not
// yet saved, and a listing of the test's folder that shows any file a save left behind.

#include "store_file_test.h"

#include <filesystem>
#include <ostream>
#include <string>

namespace kasuberu {

inline constexpr const char* kOldBytes = "old,1,2\r\n";

// One of the two file formats.
struct Format
{
    const char* name;
    int (*save)(const std::filesystem::path&);
    int (*load)(const std::filesystem::path&);
    int (*dirty)();
    void (*fill)(int size); // a table of size records (classes: at most 32), dirty
};

void PrintTo(const Format& format, std::ostream* stream);
// Both formats, for INSTANTIATE_TEST_SUITE_P.
::testing::internal::ParamGenerator<Format> BothFormats();
std::string FormatName(const ::testing::TestParamInfo<Format>& info);

class SaveTest : public StoreFileTest, public ::testing::WithParamInterface<Format>
{
protected:
    int Save(const std::filesystem::path& path) const { return GetParam().save(path); }
    // The names in the test's folder, sorted, each followed by a space.
    std::string Listing() const;
};

} // namespace kasuberu
