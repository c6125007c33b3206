#include "store/disk_sync.h"

#if defined(_WIN32)
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>
#endif

namespace kasuberu {

bool SyncFile(std::FILE* file)
{
    if (std::fflush(file) != 0) {
        return false;
    }
#if defined(_WIN32)
    return FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)))) != 0;
#elif defined(__APPLE__)
    // fsync stops at the drive's cache on macOS; not every file system takes F_FULLFSYNC.
    return fcntl(fileno(file), F_FULLFSYNC) == 0 || fsync(fileno(file)) == 0;
#else
    return fsync(fileno(file)) == 0;
#endif
}

void SyncDirectory(const std::filesystem::path& directory)
{
#if defined(_WIN32)
    // A rename on NTFS is journaled with the file system's metadata.
    static_cast<void>(directory);
#else
    const int descriptor = open(directory.empty() ? "." : directory.c_str(), O_RDONLY);
    if (descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
#endif
}

} // namespace kasuberu
