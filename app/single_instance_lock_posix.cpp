// The single-instance lock on Linux and macOS: flock() on a file in a per-user directory.

#include "app/single_instance_lock.h"

#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>

namespace kasuberu {

SingleInstanceLock::SingleInstanceLock(std::filesystem::path lockDirectory)
    : m_directory(std::move(lockDirectory))
{
}

SingleInstanceLock::~SingleInstanceLock()
{
    if (m_held != kNotHeld) {
        close(static_cast<int>(m_held));
    }
}

bool SingleInstanceLock::TryLock()
{
    if (m_held != kNotHeld) {
        return true;
    }
    const std::filesystem::path path = m_directory / "kasuberu";
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        return false;
    }
    m_held = fd;
    return true;
}

std::filesystem::path SingleInstanceLock::DefaultDirectory()
{
    std::error_code error;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && *runtime == '/' && std::filesystem::is_directory(runtime, error)) {
        return runtime;
    }
    // Otherwise a directory of this user's own, so that another user cannot hold the lock.
    const std::filesystem::path own =
        std::filesystem::temp_directory_path(error) / ("kasuberu-" + std::to_string(getuid()));
    if (std::filesystem::create_directory(own, error)) {
        std::filesystem::permissions(own, std::filesystem::perms::owner_all, error);
    }
    return own;
}

} // namespace kasuberu
