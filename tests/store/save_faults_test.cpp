// Saving never loses the previous file: whatever fails, the old file, the table and its
// change flag stay as they were, and no partial file is left behind.

#include "store/entry_tables.h"
#include "store/search_file.h"
#include "store/winning_file.h"
#include "store_file_test.h"

#include <cstdio>
#include <ostream>
#include <set>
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

constexpr const char* kOldBytes = "old,1,2\r\n";

// One of the two file formats with a table of the given size that is not yet saved.
struct Format
{
    const char* name;
    int (*save)(const char*);
    int (*dirty)();
    void (*fill)(int size);
};

void PrintTo(const Format& format, std::ostream* stream)
{
    *stream << format.name;
}

void FillSearchTable(int size)
{
    for (int n = 0; n < size; ++n) {
        SearchEntry entry{};
        std::snprintf(entry.name, sizeof entry.name, "name %d", n);
        std::snprintf(entry.number, sizeof entry.number, "%06d", n);
        PutSearchEntry(n + 1, entry);
    }
    SetSearchCount(size);
}

void FillPrizeTable(int size)
{
    PrizeTable& table = PrizeTableInPlace();
    for (int n = 0; n < size; ++n) {
        PrizeClass& cls = table.classes[n % kPrizeCapacity];
        std::snprintf(cls.name, sizeof cls.name, "class %d", n);
        cls.pairCount = kPairCapacity;
        for (int k = 0; k < kPairCapacity; ++k) {
            std::snprintf(cls.numberPatterns[k], sizeof cls.numberPatterns[k], "*%d", k);
            cls.groupPatterns[k][0] = '*';
        }
    }
    table.count = size < kPrizeCapacity ? size : kPrizeCapacity;
    table.dirty = 1;
}

class SaveFaultsTest : public StoreFileTest, public ::testing::WithParamInterface<Format>
{
protected:
    int Save(const std::string& path) const { return GetParam().save(path.c_str()); }

    // The names in the test's directory, sorted, so that a partial file left behind shows.
    std::string Listing() const
    {
        std::set<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(m_dir)) {
            names.insert(entry.path().filename().string());
        }
        std::string listing;
        for (const std::string& name : names) {
            listing += name + " ";
        }
        return listing;
    }
};

TEST_P(SaveFaultsTest, ReplacesTheOldFileOnlyWhenAllIsWritten)
{
    GetParam().fill(3);
    WriteBytes("data", kOldBytes);
    ASSERT_EQ(Save(PathOf("data")), 0);
    EXPECT_EQ(GetParam().dirty(), 0);
    EXPECT_NE(ReadBytes("data"), kOldBytes);
    EXPECT_EQ(Listing(), "data ");
}

TEST_P(SaveFaultsTest, WhereNothingCanBeCreatedReportsMinusOne)
{
    GetParam().fill(3);
    WriteBytes("file", kOldBytes);
    fs::create_directory(m_dir / "folder");
    for (const std::string& target :
         {PathOf("missing/data"), PathOf("file/data"), PathOf("folder"), std::string()}) {
        EXPECT_EQ(Save(target), -1) << target;
        EXPECT_EQ(GetParam().dirty(), 1) << target;
    }
    EXPECT_EQ(ReadBytes("file"), kOldBytes);
    EXPECT_EQ(Listing(), "file folder ");
}

TEST_P(SaveFaultsTest, KeepsAReadOnlyFile)
{
    GetParam().fill(3);
    WriteBytes("data", kOldBytes);
    fs::permissions(m_dir / "data", fs::perms::owner_read | fs::perms::group_read);
    EXPECT_EQ(Save(PathOf("data")), -1);
    EXPECT_EQ(GetParam().dirty(), 1);
    EXPECT_EQ(ReadBytes("data"), kOldBytes);
    EXPECT_EQ(Listing(), "data ");
}

TEST_P(SaveFaultsTest, KeepsPermissionsAndSymbolicLinks)
{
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
}

#if !defined(_WIN32)
// Saves in a child process whose files may not grow beyond a few bytes, so that writing fails
// part-way (a large table) or only when the buffer is flushed (a small one). The child reports
// through its exit code whether the status was -2 with the table and flag intact.
TEST_P(SaveFaultsTest, AWriteThatFailsPartWayKeepsTheOldFile)
{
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
}
#endif

INSTANTIATE_TEST_SUITE_P(
    BothFormats, SaveFaultsTest,
    ::testing::Values(Format{"SearchFile", SaveSearchFile, SearchDirty, FillSearchTable},
                      Format{"WinningFile", SaveWinningFile, WinningDirty, FillPrizeTable}),
    [](const auto& param) { return std::string(param.param.name); });

} // namespace
} // namespace kasuberu
