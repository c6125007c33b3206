#include "store/file_access.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kasuberu {

std::FILE* OpenToRead(const std::filesystem::path& path)
{
    return std::fopen(path.c_str(), "rb");
}

std::FILE* CreateExclusively(const std::filesystem::path& path, const std::filesystem::path& model)
{
    // A copy of a model starts private and takes the model's mode before anything is written, so
    // that it never shows the data to more users than the model does, whatever the umask.
    const mode_t initialMode = model.empty() ? 0666 : 0600;
    // O_EXCL: never take over a file that exists, nor follow a link planted at the name.
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, initialMode);
    if (descriptor < 0) {
        return nullptr;
    }
    struct stat modelStatus = {};
    const bool failed =
        !model.empty() && stat(model.c_str(), &modelStatus) == 0 &&
        fchmod(descriptor, modelStatus.st_mode & (S_ISUID | S_ISGID | S_ISVTX | 0777)) != 0;
    std::FILE* file = failed ? nullptr : fdopen(descriptor, "wb");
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
