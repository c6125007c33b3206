#include "app/single_instance_lock.h"

#include "program_run.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

namespace kasuberu::test {
namespace {

class SingleInstanceLockTest : public ::testing::Test
{
protected:
    // Exit status of another process trying the lock: 0 when it got it, 1 when refused.
    int LockInAnotherProcess() const
    {
        return RunProgram(KASUBERU_LOCK_HOLDER_PATH, {m_dir.string()});
    }

    TempFolder m_folder;
    std::filesystem::path m_dir = m_folder.Path();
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
