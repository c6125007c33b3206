// The file lock on Linux and macOS: flock() on the open lock file.

#include "store/file_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace kasuberu {

FileLock::FileLock(std::filesystem::path lockFile) : m_path(std::move(lockFile))
{
}

FileLock::~FileLock()
{
    if (m_held != kNotHeld) {
        close(static_cast<int>(m_held));
    }
}

FileLock::Outcome FileLock::TryLock()
{
    if (m_held != kNotHeld) {
        return Outcome::Held;
    }
    // Read-only: a lock file that lost its write permission (restored from a backup, say) still
    // locks. flock() locks an open file description, so two opens conflict even in one process.
    const int fd = open(m_path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        return Outcome::Failed;
    }
    int locked;
    do {
        locked = flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        const Outcome outcome = errno == EWOULDBLOCK ? Outcome::Busy : Outcome::Failed;
        close(fd);
        return outcome;
    }
    m_held = fd;
    return Outcome::Held;
}

} // namespace kasuberu
