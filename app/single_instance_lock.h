#pragma once
// Keeps a second copy of the program from starting. On Linux and macOS an exclusive flock() on
// the file "kasuberu" in a per-user directory: the kernel releases it when the process ends,
// however it ends. On Windows the named mutex "kasuberu", which ends with its last handle.
// Standard library only, so that it is built and tested on every platform without the windows.

#include <cstdint>
#include <filesystem>

namespace kasuberu {

class SingleInstanceLock
{
public:
    // lockDirectory holds the lock file; Windows uses the named mutex instead.
    explicit SingleInstanceLock(std::filesystem::path lockDirectory);
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    // Takes the lock for the life of this object; false when another holder has it or it
    // cannot be taken.
    bool TryLock();

    // The per-user runtime directory, or a per-user directory under the temporary directory;
    // empty on Windows.
    static std::filesystem::path DefaultDirectory();

private:
    static constexpr std::intptr_t kNotHeld = -1;

    std::filesystem::path m_directory;
    std::intptr_t m_held = kNotHeld; // the lock file's descriptor, or the mutex's handle
};

} // namespace kasuberu
