#include "store/file_access.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace kasuberu {

std::FILE* OpenToRead(const std::filesystem::path& path)
{
    return std::fopen(path.c_str(), "rb");
}

std::FILE* CreateExclusively(const std::filesystem::path& path)
{
    // O_EXCL: never take over a file that exists, nor follow a link planted at the name.
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        return nullptr;
    }
    std::FILE* file = fdopen(descriptor, "wb");
    if (file == nullptr) {
        const int error = errno;
        close(descriptor);
        unlink(path.c_str());
        errno = error;
    }
    return file;
}

bool MayWrite(const std::filesystem::path& path)
{
    return access(path.c_str(), W_OK) == 0;
}

} // namespace kasuberu
