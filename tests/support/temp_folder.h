#pragma once
// A folder of its own for a test that writes files, unique to the process, so that two copies
// of a test suite can run side by side. It is removed with everything in it at the end.

#include <filesystem>

namespace kasuberu::test {

class TempFolder
{
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

} // namespace kasuberu::test
