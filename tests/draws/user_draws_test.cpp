#include "draws/user_draws.h"
#include "file_bytes.h"
#include "program_run.h"
#include "store/file_lock.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace kasuberu {
namespace {

DrawEntry Draw(const std::string& file, int year)
{
    DrawEntry entry;
    entry.file = file;
    entry.name = file.substr(0, file.size() - 4);
    entry.lottery = "お年玉付郵便はがき";
    entry.year = year;
    entry.title = std::to_string(year) + "年の回";
    entry.claim = ClaimPeriod{{year, 1, 20}, {year, 7, 20}};
    return entry;
}

class UserDrawsTest : public ::testing::Test
{
protected:
    void Write(const std::string& text)
    {
        std::filesystem::create_directories(m_folder);
        std::ofstream(m_folder / kCatalogueFileName, std::ios::binary) << text;
    }
    std::string Catalogue() const { return test::FileBytes(m_folder / kCatalogueFileName); }
    // What the user's folder holds: no new file of a refused save may stay there.
    std::set<std::string> Files() const
    {
        std::set<std::string> names;
        for (const auto& file : std::filesystem::directory_iterator(m_folder)) {
            names.insert(file.path().filename().string());
        }
        return names;
    }

    test::TempFolder m_temp;
    std::filesystem::path m_folder = m_temp.Path() / "data" / "kasuberu" / "draws";
};

TEST_F(UserDrawsTest, TheFolderFollowsTheUsersDataHome)
{
    const std::filesystem::path home = m_temp.Path() / "data";
    test::SetEnvironment("XDG_DATA_HOME", home.string());
    test::SetEnvironment("APPDATA", home.string());
    EXPECT_EQ(UserDrawsFolder(), m_folder);
}

TEST_F(UserDrawsTest, AddedDrawsAreReadBackNewestFirstAndMarkedOwn)
{
    std::string error;
    UserDraws draws;
    ASSERT_TRUE(LoadUserDraws(m_folder, draws, error)) << error; // no catalogue yet: empty
    EXPECT_TRUE(draws.catalogue.entries.empty());
    ASSERT_TRUE(AddUserDraw(m_folder, Draw("otoshidama-2026-own.ban", 2026), error)) << error;
    DrawEntry noPeriod = Draw("otoshidama-2027-own.ban", 2027);
    noPeriod.claim.reset();
    ASSERT_TRUE(AddUserDraw(m_folder, noPeriod, error)) << error;

    ASSERT_TRUE(LoadUserDraws(m_folder, draws, error)) << error;
    EXPECT_TRUE(draws.faults.empty());
    ASSERT_EQ(draws.catalogue.entries.size(), 2u);
    EXPECT_EQ(draws.catalogue.entries[0].name, "otoshidama-2027-own");
    EXPECT_FALSE(draws.catalogue.entries[0].claim);
    EXPECT_TRUE(draws.catalogue.entries[0].own);
    ASSERT_TRUE(draws.catalogue.entries[1].claim);
    EXPECT_EQ(draws.catalogue.entries[1].claim->to.day, 20);
    // The same format as the shipped catalogue, which reads it whole.
    std::vector<DrawEntry> strict;
    EXPECT_TRUE(ParseDrawCatalogue(Catalogue(), strict, error)) << error;
}

TEST_F(UserDrawsTest, BadLinesAreReportedSkippedAndKeptOnTheNextWrite)
{
    const std::string future = "otoshidama-2030-own.ban\tL\t2030\tT\t\t\t\t\tnew column\n";
    Write(DrawCatalogueLine(Draw("a-2026-own.ban", 2026)) + future + "b.ban\tL\t20x6\tT\t\t\t\t\n");
    UserDraws draws;
    std::string error;
    ASSERT_TRUE(LoadUserDraws(m_folder, draws, error)) << error;
    ASSERT_EQ(draws.catalogue.entries.size(), 1u);
    EXPECT_EQ(draws.faults,
              (std::vector<std::string>{"draws.tsv の 2 行目: 欄の数が 8 ではありません",
                                        "draws.tsv の 3 行目: 年が正しくありません"}));
    // Nothing is written by reading; adding a draw keeps the lines it could not read.
    ASSERT_TRUE(AddUserDraw(m_folder, Draw("c-2027-own.ban", 2027), error)) << error;
    const std::string text = Catalogue();
    EXPECT_NE(text.find(future), std::string::npos);
    EXPECT_NE(text.find("b.ban\tL\t20x6"), std::string::npos);
    ASSERT_TRUE(LoadUserDraws(m_folder, draws, error)) << error;
    EXPECT_EQ(draws.catalogue.entries.size(), 2u);
    EXPECT_EQ(draws.faults.size(), 2u);
}

TEST_F(UserDrawsTest, AWriteByAnotherProgramInBetweenIsReportedNeverMixed)
{
    std::string error;
    ASSERT_TRUE(AddUserDraw(m_folder, Draw("a-2026-own.ban", 2026), error)) << error;
    UserDraws window;
    ASSERT_TRUE(LoadUserDraws(m_folder, window, error)) << error;
    // Another program adds its draw after the window read the list.
    ASSERT_TRUE(AddUserDraw(m_folder, Draw("b-2027-own.ban", 2027), error)) << error;
    const std::string theirs = Catalogue();
    window.catalogue.entries.front().title = "名前を変えた回";
    EXPECT_FALSE(SaveUserDraws(window, error));
    EXPECT_EQ(error,
              "draws.tsv はほかのプログラムが書き換えました。読み込み直してからやり直してください");
    EXPECT_EQ(Catalogue(), theirs);
    EXPECT_EQ(Files(), (std::set<std::string>{"draws.tsv", "draws.tsv.lock"}));
    // Read again, the change goes through.
    ASSERT_TRUE(LoadUserDraws(m_folder, window, error)) << error;
    window.catalogue.entries.back().title = "名前を変えた回";
    EXPECT_TRUE(SaveUserDraws(window, error)) << error;
}

TEST_F(UserDrawsTest, ASaveWhileAnotherWriterHoldsTheCatalogueIsRefusedWritingNothing)
{
    std::string error;
    ASSERT_TRUE(AddUserDraw(m_folder, Draw("a-2026-own.ban", 2026), error)) << error;
    UserDraws window;
    ASSERT_TRUE(LoadUserDraws(m_folder, window, error)) << error;
    window.catalogue.entries.front().title = "名前を変えた回";
    const std::string before = Catalogue();
    {
        // Another program in the middle of its own save of the catalogue.
        FileLock other(m_folder / "draws.tsv.lock");
        ASSERT_EQ(other.TryLock(), FileLock::Outcome::Held);
        EXPECT_FALSE(SaveUserDraws(window, error));
        EXPECT_EQ(
            error,
            "draws.tsv はほかのプログラムが書き込み中です。しばらくしてからやり直してください");
        EXPECT_EQ(Catalogue(), before);
        EXPECT_EQ(Files(), (std::set<std::string>{"draws.tsv", "draws.tsv.lock"}));
    }
    // Once it is done, the same save goes through, and leaves the lock free for the next.
    EXPECT_TRUE(SaveUserDraws(window, error)) << error;
    FileLock next(m_folder / "draws.tsv.lock");
    EXPECT_EQ(next.TryLock(), FileLock::Outcome::Held);
    UserDraws read;
    ASSERT_TRUE(LoadUserDraws(m_folder, read, error)) << error;
    EXPECT_EQ(read.catalogue.entries.front().title, "名前を変えた回");
}

TEST_F(UserDrawsTest, ANewDrawNeverTakesAShippedOrExistingName)
{
    std::string error;
    UserDraws draws;
    ASSERT_TRUE(LoadUserDraws(m_folder, draws, error));
    DrawCatalogue shipped;
    shipped.entries.push_back(Draw("otoshidama-2027-own.ban", 2027));
    EXPECT_EQ(NewUserDrawFile(draws, shipped, "otoshidama", 2027), "otoshidama-2027-own2.ban");
    draws.catalogue.entries.push_back(Draw("otoshidama-2027-own2.ban", 2027));
    std::filesystem::create_directories(m_folder);
    std::ofstream(m_folder / "otoshidama-2027-own3.ban") << "x";
    EXPECT_EQ(NewUserDrawFile(draws, shipped, "otoshidama", 2027), "otoshidama-2027-own4.ban");
}

TEST_F(UserDrawsTest, OnlyTheUsersOwnDrawsAreChangedOrRemoved)
{
    std::string error;
    std::filesystem::create_directories(m_folder);
    ASSERT_TRUE(SaveNewUserDraw(m_folder, Draw("a-2026-own.ban", 2026), "1\x93\x99,0\r\n", error));
    ASSERT_TRUE(SaveNewUserDraw(m_folder, Draw("b-2027-own.ban", 2027), "1\x93\x99,0\r\n", error));
    UserDraws draws;
    ASSERT_TRUE(LoadUserDraws(m_folder, draws, error));
    EXPECT_FALSE(ChangeUserDraw(draws, "otoshidama-2025", "T", std::nullopt, error));
    EXPECT_EQ(error, "otoshidama-2025 は自分で入力した回ではありません");
    ASSERT_TRUE(ChangeUserDraw(draws, "a-2026-own", "新しい表題", std::nullopt, error)) << error;
    ASSERT_TRUE(RemoveUserDraw(draws, "b-2027-own", error)) << error;
    EXPECT_FALSE(std::filesystem::exists(m_folder / "b-2027-own.ban"));

    UserDraws read;
    ASSERT_TRUE(LoadUserDraws(m_folder, read, error));
    ASSERT_EQ(read.catalogue.entries.size(), 1u);
    EXPECT_EQ(read.catalogue.entries[0].title, "新しい表題");
    EXPECT_FALSE(read.catalogue.entries[0].claim);
    EXPECT_TRUE(std::filesystem::exists(m_folder / "a-2026-own.ban"));

    // A change refused because another program wrote meanwhile leaves the list as it was.
    ASSERT_TRUE(AddUserDraw(m_folder, Draw("c-2028-own.ban", 2028), error));
    EXPECT_FALSE(RemoveUserDraw(read, "a-2026-own", error));
    EXPECT_EQ(read.catalogue.entries.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(m_folder / "a-2026-own.ban"));
}

TEST(DrawTitle, EmptyOrControlCharactersAreRefused)
{
    EXPECT_EQ(DrawTitleFault("2027年の回"), "");
    EXPECT_EQ(DrawTitleFault(""), "表題を入力してください。");
    for (const char* title : {"a\tb", "\x1b[2J", "a\x7f", "a\xc2\x9b", "a\nb"}) {
        EXPECT_EQ(DrawTitleFault(title), "表題に制御文字は使えません。") << title;
    }
}

} // namespace
} // namespace kasuberu
