#include "store/disk_sync.h"

#include <io.h>
#include <windows.h>

namespace kasuberu {

bool SyncFile(std::FILE* file)
{
    if (std::fflush(file) != 0) {
        return false;
    }
    return FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)))) != 0;
}

bool SyncFileAt(const std::filesystem::path& path)
{
    // FlushFileBuffers needs a handle that may write.
    const HANDLE handle = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return false;
    }
    const bool synced = FlushFileBuffers(handle) != 0;
    return CloseHandle(handle) != 0 && synced;
}

void SyncDirectory(const std::filesystem::path&)
{
    // A rename on NTFS is journaled with the file system's metadata, and MOVEFILE_WRITE_THROUGH
    // returns only once it is on disk.
}

bool ReplaceDurably(const std::filesystem::path& replacement, const std::filesystem::path& target)
{
    return MoveFileExW(replacement.c_str(), target.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

} // namespace kasuberu
