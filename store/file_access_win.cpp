#include "store/file_access.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <io.h>
#include <vector>

#include <windows.h>

#include <sddl.h>

namespace kasuberu {

std::FILE* OpenToRead(const std::filesystem::path& path)
{
    return _wfopen(path.c_str(), L"rb");
}

namespace {

// A protected access list that lets the file's owner alone in.
constexpr wchar_t kOwnerOnly[] = L"D:P(A;;FA;;;OW)";

// The access list of model as a self-relative security descriptor, or the owner-only one where
// it cannot be read; empty for no model (the folder's inherited access).
std::vector<unsigned char> AccessLike(const std::filesystem::path& model)
{
    std::vector<unsigned char> descriptor;
    if (model.empty()) {
        return descriptor;
    }
    DWORD needed = 0;
    GetFileSecurityW(model.c_str(), DACL_SECURITY_INFORMATION, nullptr, 0, &needed);
    descriptor.resize(needed);
    if (needed > 0 && GetFileSecurityW(model.c_str(), DACL_SECURITY_INFORMATION, descriptor.data(),
                                       needed, &needed)) {
        return descriptor;
    }
    PSECURITY_DESCRIPTOR ownerOnly = nullptr;
    ULONG size = 0;
    descriptor.clear();
    if (ConvertStringSecurityDescriptorToSecurityDescriptorW(kOwnerOnly, SDDL_REVISION_1,
                                                             &ownerOnly, &size)) {
        const auto* bytes = static_cast<const unsigned char*>(ownerOnly);
        descriptor.assign(bytes, bytes + size);
        LocalFree(ownerOnly);
    }
    return descriptor;
}

} // namespace

std::FILE* CreateExclusively(const std::filesystem::path& path, const std::filesystem::path& model)
{
    // The model's access list is the new file's from its creation; the rename that replaces the
    // model keeps it (MoveFileExW moves the file with its own security descriptor).
    std::vector<unsigned char> descriptor = AccessLike(model);
    if (!model.empty() && descriptor.empty()) {
        errno = EACCES;
        return nullptr;
    }
    SECURITY_ATTRIBUTES attributes{sizeof attributes,
                                   descriptor.empty() ? nullptr : descriptor.data(), FALSE};
    // CREATE_NEW: never take over a file that exists.
    const HANDLE handle = CreateFileW(path.c_str(), GENERIC_WRITE, 0, &attributes, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        errno = error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS ? EEXIST : EACCES;
        return nullptr;
    }
    const int descriptorNumber =
        _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_WRONLY | _O_BINARY);
    if (descriptorNumber < 0) {
        CloseHandle(handle);
        DeleteFileW(path.c_str());
        return nullptr;
    }
    std::FILE* file = _fdopen(descriptorNumber, "wb");
    if (file == nullptr) {
        const int error = errno;
        _close(descriptorNumber);
        DeleteFileW(path.c_str());
        errno = error;
    }
    return file;
}

bool MayWrite(const std::filesystem::path& path)
{
    return _waccess(path.c_str(), 2) == 0;
}

} // namespace kasuberu
