#include "store/disk_sync.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace kasuberu {

bool SyncFile(std::FILE* file)
{
    if (std::fflush(file) != 0) {
        return false;
    }
#if defined(__APPLE__)
    // fsync stops at the drive's cache on macOS; not every file system takes F_FULLFSYNC.
    return fcntl(fileno(file), F_FULLFSYNC) == 0 || fsync(fileno(file)) == 0;
#else
    return fsync(fileno(file)) == 0;
#endif
}

bool SyncFileAt(const std::filesystem::path& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return false;
    }
    const bool synced = SyncFile(file);
    return std::fclose(file) == 0 && synced;
}

void SyncDirectory(const std::filesystem::path& directory)
{
    const int descriptor = open(directory.empty() ? "." : directory.c_str(), O_RDONLY);
    if (descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

bool ReplaceDurably(const std::filesystem::path& replacement, const std::filesystem::path& target)
{
    // rename() swaps the directory entry atomically; the directory's sync makes it last.
    if (std::rename(replacement.c_str(), target.c_str()) != 0) {
        return false;
    }
    SyncDirectory(target.parent_path());
    return true;
}

} // namespace kasuberu
