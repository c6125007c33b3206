// Failures that a real disk seldom shows on demand: a read error part-way through a file, a
// failing sync or close. The C library's calls are swapped at link time (GNU ld --wrap) for
// ones that fail when a test asks them to, and that note how files were created.

#include "save_fixture.h"
#include "store/entry_tables.h"
#include "store/search_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <vector>

namespace {

// What the next calls should do; all off between tests.
struct Faults
{
    bool failSync = false;
    bool failClose = false;
    std::size_t readErrorAfter = 0;  // 0: reads do not fail; else the bytes read before failing
    std::vector<bool> creations;     // per file created: whether it was created exclusively
    std::vector<mode_t> openModes;   // per file created by open: the mode it was created with
    std::vector<mode_t> syncedModes; // per regular file synced: its permission bits then
} faults;

struct CutShortFile
{
    FILE* file;
    std::size_t left;
};

ssize_t ReadUntilTheError(void* cookie, char* buffer, size_t size)
{
    CutShortFile& source = *static_cast<CutShortFile*>(cookie);
    if (source.left == 0) {
        errno = EIO;
        return -1;
    }
    const std::size_t length = std::fread(buffer, 1, std::min(size, source.left), source.file);
    source.left -= length;
    return static_cast<ssize_t>(length);
}

int CloseTheSource(void* cookie)
{
    CutShortFile* source = static_cast<CutShortFile*>(cookie);
    const int status = std::fclose(source->file);
    delete source;
    return status;
}

} // namespace

extern "C" {
FILE* __real_fopen(const char* path, const char* mode);
int __real_fclose(FILE* file);
int __real_fsync(int descriptor);
int __real_open(const char* path, int flags, ...);

FILE* __wrap_fopen(const char* path, const char* mode)
{
    if (std::strchr(mode, 'w') != nullptr) {
        faults.creations.push_back(std::strchr(mode, 'x') != nullptr);
    }
    FILE* file = __real_fopen(path, mode);
    if (file == nullptr || faults.readErrorAfter == 0) {
        return file;
    }
    const cookie_io_functions_t functions{ReadUntilTheError, nullptr, nullptr, CloseTheSource};
    return fopencookie(new CutShortFile{file, faults.readErrorAfter}, mode, functions);
}

int __wrap_fclose(FILE* file)
{
    const int status = __real_fclose(file);
    if (faults.failClose) {
        errno = EIO;
        return EOF;
    }
    return status;
}

int __wrap_fsync(int descriptor)
{
    struct stat status = {};
    if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
        faults.syncedModes.push_back(status.st_mode & 07777);
    }
    if (faults.failSync) {
        errno = EIO;
        return -1;
    }
    return __real_fsync(descriptor);
}

int __wrap_open(const char* path, int flags, ...)
{
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0) {
        faults.creations.push_back((flags & O_EXCL) != 0);
        va_list args;
        va_start(args, flags);
        mode = va_arg(args, mode_t);
        va_end(args);
        faults.openModes.push_back(mode);
    }
    return __real_open(path, flags, mode);
}
}

namespace kasuberu {
namespace {

class LinkFaultsTest : public SaveTest
{
protected:
    void SetUp() override
    {
        SaveTest::SetUp();
        faults = {};
    }
};

TEST_P(LinkFaultsTest, AFailingSyncOrCloseKeepsTheOldFile)
{
    for (bool Faults::*fault : {&Faults::failSync, &Faults::failClose}) {
        GetParam().fill(3);
        WriteBytes("data", kOldBytes);
        faults.*fault = true;
        const int status = Save(PathOf("data"));
        faults = {};
        EXPECT_EQ(status, -2);
        EXPECT_EQ(GetParam().dirty(), 1);
        EXPECT_EQ(ReadBytes("data"), kOldBytes);
        EXPECT_EQ(Listing(), "data ");
    }
}

// Taking over a file that is there, or a link planted at the new file's name, would write
// where the save never meant to.
TEST_P(LinkFaultsTest, CreatesItsNewFileExclusively)
{
    GetParam().fill(3);
    ASSERT_EQ(Save(PathOf("data")), 0);
    EXPECT_EQ(faults.creations, std::vector<bool>{true});
}

// The whole file is on the disk at the sync, before the rename: from its creation on it must be
// as private as the file it replaces (a crashed save leaves it behind), whatever the umask. It is
// created for its owner alone, so that nobody else can open it before it takes the old mode.
TEST_P(LinkFaultsTest, TheNewFileIsAsPrivateAsTheOneItReplaces)
{
    const mode_t umaskBefore = umask(022);
    struct Case
    {
        mode_t before; // 0: no file yet
        mode_t after;
    };
    for (const Case& c : {Case{0600, 0600}, Case{0640, 0640}, Case{0604, 0604}, Case{0, 0644}}) {
        std::filesystem::remove(m_dir / "data");
        if (c.before != 0) {
            WriteBytes("data", kOldBytes);
            chmod(PathOf("data").c_str(), c.before);
        }
        GetParam().fill(3);
        faults.syncedModes.clear();
        faults.openModes.clear();
        ASSERT_EQ(Save(PathOf("data")), 0);
        EXPECT_EQ(faults.syncedModes, std::vector<mode_t>{c.after}) << std::oct << c.before;
        ASSERT_EQ(faults.openModes.size(), 1u);
        if (c.before != 0) {
            EXPECT_EQ(faults.openModes[0] & 077, 0u) << std::oct << c.before;
        }
        struct stat status = {};
        ASSERT_EQ(stat(PathOf("data").c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, c.after) << std::oct << c.before;
    }
    umask(umaskBefore);
}

// A following save would otherwise write the shortened table over the good file.
TEST_P(LinkFaultsTest, AReadErrorPartWayFailsTheLoad)
{
    GetParam().fill(32);
    ASSERT_EQ(Save(PathOf("data")), 0);
    ClearSearchTable();
    ClearPrizeTable();
    // Cut where the second ticket or class begins: what was read is a well-formed, shorter file.
    const std::string bytes = ReadBytes("data");
    faults.readErrorAfter = std::min(bytes.find("name", 1), bytes.find("class", 1));
    EXPECT_EQ(GetParam().load(PathOf("data")), -2);
    EXPECT_EQ(SearchCount() + PrizeCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(BothFormats, LinkFaultsTest, BothFormats(), FormatName);

} // namespace
} // namespace kasuberu
