// Saves that meet what only POSIX systems offer a test: symbolic links, a file size limit, and
// a saving process killed at any moment. On Windows these tests say why they skip.

#include "save_fixture.h"
#include "store/entry_tables.h"
#include "store/replacement_names.h"

#include <random>
#include <string>

#if !defined(_WIN32)
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace kasuberu {
namespace {

namespace fs = std::filesystem;

using SavePosixTest = SaveTest;

#if defined(_WIN32)
#define POSIX_ONLY(reason) GTEST_SKIP() << reason
#else
#define POSIX_ONLY(reason) static_cast<void>(0)
#endif

TEST_P(SavePosixTest, KeepsPermissionsAndSymbolicLinks)
{
    POSIX_ONLY(
        "symbolic links need a privilege on Windows, and group and others bits are not kept");
#if !defined(_WIN32)
    GetParam().fill(3);
    WriteBytes("data", kOldBytes);
    const fs::perms permissions = fs::perms::owner_read | fs::perms::owner_write |
                                  fs::perms::group_read | fs::perms::others_write;
    fs::permissions(m_dir / "data", permissions);
    fs::create_directory(m_dir / "links");
    fs::create_symlink("../data", m_dir / "links" / "link");
    ASSERT_EQ(Save(PathOf("links/link")), 0);
    EXPECT_TRUE(fs::is_symlink(m_dir / "links" / "link"));
    EXPECT_NE(ReadBytes("data"), kOldBytes);
    EXPECT_EQ(fs::status(m_dir / "data").permissions(), permissions);
    EXPECT_EQ(Listing(), "data links ");
#endif
}

TEST_P(SavePosixTest, ALinkInALoopFailsAndStays)
{
    POSIX_ONLY("symbolic links need a privilege on Windows");
#if !defined(_WIN32)
    GetParam().fill(3);
    fs::create_symlink("b.dat", m_dir / "a.dat");
    fs::create_symlink("a.dat", m_dir / "b.dat");
    fs::create_symlink("self.dat", m_dir / "self.dat");
    for (const char* name : {"a.dat", "b.dat", "self.dat"}) {
        EXPECT_EQ(Save(m_dir / name), -1) << name;
        EXPECT_EQ(GetParam().dirty(), 1) << name;
    }
    EXPECT_EQ(fs::read_symlink(m_dir / "a.dat"), "b.dat");
    EXPECT_EQ(fs::read_symlink(m_dir / "b.dat"), "a.dat");
    EXPECT_EQ(fs::read_symlink(m_dir / "self.dat"), "self.dat");
    EXPECT_EQ(Listing(), "a.dat b.dat self.dat ");
#endif
}

// A link that bears a leftover's name is no leftover: neither it nor its file is removed.
TEST_P(SavePosixTest, LeavesALinkWithALeftoversName)
{
    POSIX_ONLY("symbolic links need a privilege on Windows");
#if !defined(_WIN32)
    GetParam().fill(3);
    const fs::path link = ReplacementName(m_dir / "data", 7);
    WriteBytes("elsewhere", kOldBytes);
    fs::create_symlink("elsewhere", m_dir / link);
    ASSERT_EQ(Save(m_dir / "data"), 0);
    EXPECT_TRUE(fs::is_symlink(m_dir / link));
    EXPECT_EQ(ReadBytes("elsewhere"), kOldBytes);
#endif
}

// Saves in a child process whose files may not grow beyond a few bytes, so that writing fails
// part-way (a large table) or only when the buffer is flushed (a small one). The child reports
// through its exit code whether the status was -2 with the table and flag intact.
TEST_P(SavePosixTest, AWriteThatFailsPartWayKeepsTheOldFile)
{
    POSIX_ONLY("Windows has no file size limit (RLIMIT_FSIZE) nor fork");
#if !defined(_WIN32)
    for (int size : {10000, 1}) {
        WriteBytes("data", kOldBytes);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            GetParam().fill(size);
            const int count = SearchCount() + PrizeCount();
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{4, 4};
            setrlimit(RLIMIT_FSIZE, &limit);
            const bool kept = Save(PathOf("data")) == -2 && GetParam().dirty() == 1 &&
                              SearchCount() + PrizeCount() == count;
            _exit(kept ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << size;
        EXPECT_EQ(ReadBytes("data"), kOldBytes) << size;
        EXPECT_EQ(Listing(), "data ") << size;
    }
#endif
}

// A child saves over and over and is killed at random moments: the file is always the old or
// the new one, whole, and the next save leaves nothing of the killed ones behind.
TEST_P(SavePosixTest, SavesKilledAtRandomMomentsLeaveTheFileWhole)
{
    POSIX_ONLY("Windows has no fork nor SIGKILL");
#if !defined(_WIN32)
    GetParam().fill(10000);
    ASSERT_EQ(Save(PathOf("new")), 0);
    const std::string newBytes = ReadBytes("new");
    fs::remove(m_dir / "new");
    WriteBytes("data", kOldBytes);
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<useconds_t> moment(0, 20000);
    for (int round = 0; round < 40; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (;;) {
                Save(PathOf("data"));
            }
        }
        usleep(moment(random));
        kill(child, SIGKILL);
        ASSERT_EQ(waitpid(child, nullptr, 0), child);
        const std::string bytes = ReadBytes("data");
        ASSERT_TRUE(bytes == kOldBytes || bytes == newBytes) << "round " << round;
    }
    ASSERT_EQ(Save(PathOf("data")), 0);
    EXPECT_EQ(ReadBytes("data"), newBytes);
    EXPECT_EQ(Listing(), "data ");
#endif
}

INSTANTIATE_TEST_SUITE_P(BothFormats, SavePosixTest, BothFormats(), FormatName);

} // namespace
} // namespace kasuberu
