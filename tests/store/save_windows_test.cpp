// Saves on Windows keep the replaced file's access list: the new file is created with it, so
// that it is never open to more users than the file it replaces, not even before the swap.

#include "save_fixture.h"
#include "store/file_access.h"

#include <cstdio>
#include <string>
#include <vector>

#include <windows.h>

#include <sddl.h>

namespace kasuberu {
namespace {

// The administrators and the system alone, protected so that nothing is inherited: unlike the
// folder's list.
constexpr wchar_t kPrivate[] = L"D:P(A;;FA;;;BA)(A;;FA;;;SY)";

// The file's access list in the security descriptor language; empty when it cannot be read.
std::wstring AccessListOf(const std::filesystem::path& path)
{
    DWORD needed = 0;
    GetFileSecurityW(path.c_str(), DACL_SECURITY_INFORMATION, nullptr, 0, &needed);
    std::vector<unsigned char> descriptor(needed);
    LPWSTR text = nullptr;
    if (needed == 0 ||
        !GetFileSecurityW(path.c_str(), DACL_SECURITY_INFORMATION, descriptor.data(), needed,
                          &needed) ||
        !ConvertSecurityDescriptorToStringSecurityDescriptorW(
            descriptor.data(), SDDL_REVISION_1, DACL_SECURITY_INFORMATION, &text, nullptr)) {
        return {};
    }
    std::wstring list(text);
    LocalFree(text);
    return list;
}

bool SetAccessList(const std::filesystem::path& path, const wchar_t* list)
{
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(list, SDDL_REVISION_1, &descriptor,
                                                              nullptr)) {
        return false;
    }
    const bool set = SetFileSecurityW(path.c_str(), DACL_SECURITY_INFORMATION, descriptor) != 0;
    LocalFree(descriptor);
    return set;
}

using SaveWindowsTest = SaveTest;

TEST_P(SaveWindowsTest, TheNewFileHasTheAccessListOfTheOneItReplaces)
{
    WriteBytes("data", kOldBytes);
    const std::filesystem::path data = m_dir / "data";
    ASSERT_TRUE(SetAccessList(data, kPrivate));
    const std::wstring model = AccessListOf(data);
    if (model.empty() || model == AccessListOf(m_dir)) {
        GTEST_SKIP() << "this file system keeps no access list of a file's own";
    }

    // From its creation on, before any byte is written.
    std::FILE* created = CreateExclusively(m_dir / "new", data);
    ASSERT_NE(created, nullptr);
    std::fclose(created);
    EXPECT_EQ(AccessListOf(m_dir / "new"), model);
    std::filesystem::remove(m_dir / "new");

    GetParam().fill(3);
    ASSERT_EQ(Save(data), 0);
    EXPECT_NE(ReadBytes("data"), kOldBytes);
    EXPECT_EQ(AccessListOf(data), model);
}

INSTANTIATE_TEST_SUITE_P(BothFormats, SaveWindowsTest, BothFormats(), FormatName);

} // namespace
} // namespace kasuberu
