#include "app/single_instance_lock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#ifndef _WIN32
#include <sys/wait.h>
#endif

namespace kasuberu::test {
namespace {

namespace fs = std::filesystem;

class SingleInstanceLockTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A folder of this process's own, so that two copies of the suite do not meet.
        std::random_device random;
        do {
            m_dir = fs::temp_directory_path() / ("kasuberu-lock-" + std::to_string(random()));
        } while (!fs::create_directory(m_dir));
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // Exit status of another process trying the lock: 0 when it got it, 1 when refused.
    int LockInAnotherProcess() const
    {
        const std::string command = "\"" +
                                    fs::path(KASUBERU_LOCK_HOLDER_PATH).make_preferred().string() +
                                    "\" \"" + m_dir.string() + "\"";
        const int status = std::system(command.c_str());
#ifdef _WIN32
        return status;
#else
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
    }

    fs::path m_dir;
};

TEST_F(SingleInstanceLockTest, SecondHolderRefusedWhileTheFirstHoldsIt)
{
    {
        SingleInstanceLock first(m_dir);
        ASSERT_TRUE(first.TryLock());
        EXPECT_TRUE(first.TryLock()) << "the holder keeps it";
        SingleInstanceLock second(m_dir);
        EXPECT_FALSE(second.TryLock()) << "a second holder in the same process";
        EXPECT_EQ(LockInAnotherProcess(), 1) << "a second copy of the program";
    }
    EXPECT_EQ(LockInAnotherProcess(), 0) << "free once the first holder has gone";
    SingleInstanceLock afterwards(m_dir);
    EXPECT_TRUE(afterwards.TryLock());
}

} // namespace
} // namespace kasuberu::test
