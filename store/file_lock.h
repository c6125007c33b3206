#pragma once
// An exclusive lock that every writer of a file takes around its write, so that two programs
// never replace the file at once. It is held on a lock file of its own beside the data, since a
// safe save puts a new file in the data file's place. The system drops the lock when its holder
// ends, however it ends. The lock file stays: removing it while held would let the next writer
// lock a fresh file of the same name while the first still writes.

#include <chrono>
#include <cstdint>
#include <filesystem>

namespace kasuberu {

class FileLock
{
public:
    enum class Outcome
    {
        Held,  // this object holds the lock until it is destroyed
        Busy,  // another holder has it
        Failed // the lock file cannot be opened or created
    };

    explicit FileLock(std::filesystem::path lockFile);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Takes the lock at once or not at all.
    Outcome TryLock();
    // Tries again while another holder has it, for up to patience.
    Outcome Lock(std::chrono::milliseconds patience);

private:
    static constexpr std::intptr_t kNotHeld = -1;

    std::filesystem::path m_path;
    std::intptr_t m_held = kNotHeld; // the lock file's descriptor or handle
};

} // namespace kasuberu
