// Saving never loses the previous file: whatever fails, the old file, the table and its
// change flag stay as they were, and no partial file is left behind.

#include "save_fixture.h"
#include "store/replacement_names.h"

#include "store/entry_tables.h"

#include <fstream>
#include <set>
#include <string>

namespace kasuberu {
namespace {

namespace fs = std::filesystem;

using SaveFaultsTest = SaveTest;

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

// More leftovers than the old numbered names allowed, beside things that are not this
// file's leftovers and must stay.
TEST_P(SaveFaultsTest, RemovesTheLeftoversOfEarlierSavesOfThatFileOnly)
{
    GetParam().fill(3);
    const fs::path target = m_dir / "data";
    WriteBytes("data", kOldBytes);
    for (std::uint64_t n = 0; n < 150; ++n) {
        std::ofstream(m_dir / ReplacementName(target, n)) << "partial";
    }
    const std::string otherFiles = ReplacementName(m_dir / "other", 1).string();
    const std::string folder = ReplacementName(target, 150).string();
    WriteBytes(otherFiles, "partial");
    fs::create_directory(m_dir / folder);
    WriteBytes(".kasuberu-data-1.tmp", "not ours");
    ASSERT_EQ(Save(target), 0);
    std::string kept;
    for (const std::string& name :
         std::set<std::string>{".kasuberu-data-1.tmp", otherFiles, folder, "data"}) {
        kept += name + " ";
    }
    EXPECT_EQ(Listing(), kept);
}

// A crashed save through one spelling of the path leaves what a save through another removes.
TEST_P(SaveFaultsTest, RemovesLeftoversWhateverTheSpellingOfThePath)
{
    fs::create_directory(m_dir / "sub");
    const std::vector<fs::path> spellings = {m_dir / "data", m_dir / "." / "data",
                                             m_dir / "sub" / ".." / "data"};
    for (const fs::path& crashed : spellings) {
        for (const fs::path& saved : spellings) {
            WriteBytes(ReplacementName(crashed, 7).string(), "partial");
            GetParam().fill(3);
            ASSERT_EQ(Save(saved), 0) << saved;
            EXPECT_EQ(Listing(), "data sub ") << crashed << " then " << saved;
        }
    }
}

// Names that code page 932 cannot hold: the store must not go through the local code page.
TEST_P(SaveFaultsTest, SavesAndLoadsFilesNamedOutsideCodePage932)
{
    for (const char8_t* name : {u8"\U00020BB7.dat", u8"\uD55C.ban", u8"\U0001F389"}) {
        GetParam().fill(2);
        const std::string saved = SearchTableText() + PrizeTableText();
        const fs::path path = m_dir / fs::path(name);
        ASSERT_EQ(Save(path), 0);
        EXPECT_TRUE(fs::is_regular_file(path));
        ClearSearchTable();
        ClearPrizeTable();
        ASSERT_EQ(GetParam().load(path), 0);
        EXPECT_EQ(SearchTableText() + PrizeTableText(), saved);
    }
}

INSTANTIATE_TEST_SUITE_P(BothFormats, SaveFaultsTest, BothFormats(), FormatName);

} // namespace
} // namespace kasuberu
