#include "store/file_access.h"

#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

namespace kasuberu {

std::FILE* OpenToRead(const std::filesystem::path& path)
{
    return _wfopen(path.c_str(), L"rb");
}

std::FILE* CreateExclusively(const std::filesystem::path& path)
{
    // _O_EXCL: never take over a file that exists. fopen's "x" is not in every C runtime.
    const int descriptor =
        _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (descriptor < 0) {
        return nullptr;
    }
    std::FILE* file = _fdopen(descriptor, "wb");
    if (file == nullptr) {
        const int error = errno;
        _close(descriptor);
        _wremove(path.c_str());
        errno = error;
    }
    return file;
}

bool MayWrite(const std::filesystem::path& path)
{
    return _waccess(path.c_str(), 2) == 0;
}

} // namespace kasuberu
