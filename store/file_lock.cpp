#include "store/file_lock.h"

#include <thread>

namespace kasuberu {

FileLock::Outcome FileLock::Lock(std::chrono::milliseconds patience)
{
    // Other writers hold the lock only for one save, so a short wait usually sees it free.
    constexpr std::chrono::milliseconds kRetry(50);
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    for (;;) {
        const Outcome outcome = TryLock();
        if (outcome != Outcome::Busy || std::chrono::steady_clock::now() >= giveUp) {
            return outcome;
        }
        std::this_thread::sleep_for(kRetry);
    }
}

} // namespace kasuberu
