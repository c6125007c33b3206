// The file lock on Windows: LockFileEx() on the open lock file.

#include "store/file_lock.h"

#include <windows.h>

namespace kasuberu {
namespace {

HANDLE AsHandle(std::intptr_t held)
{
    return reinterpret_cast<HANDLE>(held);
}

} // namespace

FileLock::FileLock(std::filesystem::path lockFile) : m_path(std::move(lockFile))
{
}

FileLock::~FileLock()
{
    if (m_held != kNotHeld) {
        OVERLAPPED at = {};
        UnlockFileEx(AsHandle(m_held), 0, 1, 0, &at);
        CloseHandle(AsHandle(m_held));
    }
}

FileLock::Outcome FileLock::TryLock()
{
    if (m_held != kNotHeld) {
        return Outcome::Held;
    }
    // Shared opens, so that a virus scanner or indexer reading the lock file never blocks a
    // save; the byte range lock belongs to this handle, so two handles conflict even in one
    // process.
    HANDLE file = CreateFileW(m_path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        // A program that opened the lock file to itself lets go of it soon, as a holder does.
        return GetLastError() == ERROR_SHARING_VIOLATION ? Outcome::Busy : Outcome::Failed;
    }
    OVERLAPPED at = {};
    if (!LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) {
        const Outcome outcome =
            GetLastError() == ERROR_LOCK_VIOLATION ? Outcome::Busy : Outcome::Failed;
        CloseHandle(file);
        return outcome;
    }
    m_held = reinterpret_cast<std::intptr_t>(file);
    return Outcome::Held;
}

} // namespace kasuberu
