#include "draws/draw_prizes.h"
#include "draws/user_draws.h"
#include "file_bytes.h"
#include "program_run.h"
#include "store/file_lock.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace kasuberu {
namespace {

// A draw of the year; its file is named when it is added, unless given here.
DrawEntry Draw(int year, const std::string& file = {})
{
    DrawEntry entry;
    if (!file.empty()) {
        entry.file = file;
        entry.name = file.substr(0, file.size() - 4);
    }
    entry.lottery = "お年玉付郵便はがき";
    entry.year = year;
    entry.title = std::to_string(year) + "年の回";
    entry.claim = ClaimPeriod{{year, 1, 20}, {year, 7, 20}};
    return entry;
}

// A winning-number file of one class without numbers.
const std::string kNoNumbers = "1\x93\x99,0\r\n";

class UserDrawsTest : public ::testing::Test
{
protected:
    // Adds entry as the new draw stem-year-own (-own2...) with a file of no numbers.
    bool Add(const std::string& stem, DrawEntry entry, std::string& error) const
    {
        return SaveNewUserDraw(m_folder, DrawCatalogue(), stem, entry, DrawFileBytes(kNoNumbers),
                               error);
    }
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
    ASSERT_TRUE(Add("otoshidama", Draw(2026), error)) << error;
    DrawEntry noPeriod = Draw(2027);
    noPeriod.claim.reset();
    ASSERT_TRUE(Add("otoshidama", noPeriod, error)) << error;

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
    Write(DrawCatalogueLine(Draw(2026, "a-2026-own.ban")) + future + "b.ban\tL\t20x6\tT\t\t\t\t\n");
    UserDraws draws;
    std::string error;
    ASSERT_TRUE(LoadUserDraws(m_folder, draws, error)) << error;
    ASSERT_EQ(draws.catalogue.entries.size(), 1u);
    EXPECT_EQ(draws.faults,
              (std::vector<std::string>{"draws.tsv の 2 行目: 欄の数が 8 ではありません",
                                        "draws.tsv の 3 行目: 年が正しくありません"}));
    // Nothing is written by reading; adding a draw keeps the lines it could not read.
    ASSERT_TRUE(Add("c", Draw(2027), error)) << error;
    const std::string text = Catalogue();
    EXPECT_NE(text.find(future), std::string::npos);
    EXPECT_NE(text.find("b.ban\tL\t20x6"), std::string::npos);
    ASSERT_TRUE(LoadUserDraws(m_folder, draws, error)) << error;
    EXPECT_EQ(draws.catalogue.entries.size(), 2u);
    EXPECT_EQ(draws.faults.size(), 2u);
}

// A line may hold any byte, NUL too (a damaged file, a catalogue saved as UTF-16): the next
// change writes every entry and kept line back as it was read.
TEST_F(UserDrawsTest, LinesHoldingNulBytesAreWrittenBackWhole)
{
    using namespace std::string_literals;
    DrawEntry damaged = Draw(2026, "a-2026-own.ban");
    damaged.note = "x\0y"s;
    const std::string utf16 = "f\0i\0l\0e\0\t\0"s;
    Write(DrawCatalogueLine(damaged) + DrawCatalogueLine(Draw(2025, "b-2025-own.ban")) + utf16 +
          "\n");
    std::string error;
    ASSERT_TRUE(Add("c", Draw(2027), error)) << error;
    UserDraws read;
    ASSERT_TRUE(LoadUserDraws(m_folder, read, error)) << error;
    ASSERT_EQ(read.catalogue.entries.size(), 3u);
    EXPECT_EQ(read.catalogue.entries[1].note, "x\0y"s);
    EXPECT_EQ(read.catalogue.entries[2].name, "b-2025-own");
    EXPECT_EQ(read.skippedLines, std::vector<std::string>{utf16});
}

// Another program adds a draw while this one writes its new draw's file. It waits for the
// catalogue's lock, and kept waiting that long is refused: the two never share a file name,
// one never writing over the other's numbers nor listing a draw twice.
TEST_F(UserDrawsTest, TwoProgramsAddingAtOnceNeverShareAFile)
{
    const std::string theirNumbers = "2\x93\x99,0\r\n";
    DrawEntry theirs = Draw(2027);
    std::string theirError;
    bool theirsSaved = false;
    const DrawFileWriter writeMine = [&](const std::filesystem::path& path) {
        theirsSaved = SaveNewUserDraw(m_folder, DrawCatalogue(), "otoshidama", theirs,
                                      DrawFileBytes(theirNumbers), theirError);
        return DrawFileBytes(kNoNumbers)(path);
    };
    DrawEntry mine = Draw(2027);
    std::string error;
    ASSERT_TRUE(SaveNewUserDraw(m_folder, DrawCatalogue(), "otoshidama", mine, writeMine, error))
        << error;
    EXPECT_FALSE(theirsSaved);
    EXPECT_EQ(theirError,
              "draws.tsv はほかのプログラムが書き込み中です。しばらくしてからやり直してください");
    UserDraws read;
    ASSERT_TRUE(LoadUserDraws(m_folder, read, error)) << error;
    EXPECT_TRUE(read.faults.empty());
    ASSERT_EQ(read.catalogue.entries.size(), 1u);
    EXPECT_EQ(read.catalogue.entries[0].file, "otoshidama-2027-own.ban");
    EXPECT_EQ(test::FileBytes(m_folder / "otoshidama-2027-own.ban"), kNoNumbers);
    EXPECT_EQ(Files(),
              (std::set<std::string>{"otoshidama-2027-own.ban", "draws.tsv", "draws.tsv.lock"}));
}

#ifndef _WIN32
// Opening a FIFO waits for a writer, and a device may never end: only regular files are read.
// A catalogue that is neither is not read; a draw whose file is neither is reported and skipped,
// its line kept.
TEST_F(UserDrawsTest, ACatalogueOrDrawFileThatIsNoRegularFileIsNeverOpened)
{
    std::filesystem::create_directories(m_folder);
    const std::filesystem::path catalogue = m_folder / kCatalogueFileName;
    ASSERT_EQ(mkfifo(catalogue.c_str(), 0600), 0);
    UserDraws read;
    std::string error;
    EXPECT_FALSE(LoadUserDraws(m_folder, read, error));
    EXPECT_EQ(error, "draws.tsv を読み込めません");

    std::filesystem::remove(catalogue);
    ASSERT_EQ(mkfifo((m_folder / "fifo-2027-own.ban").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", m_folder / "zero-2027-own.ban");
    std::ofstream(m_folder / "file-2027-own.ban") << kNoNumbers;
    const std::string fifoLine = "fifo-2027-own.ban\tL\t2027\tT\t\t\t\t";
    const std::string zeroLine = "zero-2027-own.ban\tL\t2027\tT\t\t\t\t";
    Write(fifoLine + "\n" + zeroLine + "\n" + DrawCatalogueLine(Draw(2027, "file-2027-own.ban")) +
          DrawCatalogueLine(Draw(2026, "missing-2026-own.ban")));
    ASSERT_TRUE(LoadUserDraws(m_folder, read, error)) << error;
    EXPECT_EQ(read.faults, (std::vector<std::string>{
                               "draws.tsv の 1 行目: ファイルが通常のファイルではありません",
                               "draws.tsv の 2 行目: ファイルが通常のファイルではありません"}));
    EXPECT_EQ(read.skippedLines, (std::vector<std::string>{fifoLine, zeroLine}));
    ASSERT_EQ(read.catalogue.entries.size(), 2u);
    EXPECT_EQ(read.catalogue.entries[1].name, "missing-2026-own");
}
#endif

TEST_F(UserDrawsTest, AWriteByAnotherProgramInBetweenIsReportedNeverMixed)
{
    std::string error;
    ASSERT_TRUE(Add("a", Draw(2026), error)) << error;
    UserDraws window;
    ASSERT_TRUE(LoadUserDraws(m_folder, window, error)) << error;
    // Another program adds its draw after the window read the list.
    ASSERT_TRUE(Add("b", Draw(2027), error)) << error;
    const std::string theirs = Catalogue();
    window.catalogue.entries.front().title = "名前を変えた回";
    EXPECT_FALSE(SaveUserDraws(window, error));
    EXPECT_EQ(error,
              "draws.tsv はほかのプログラムが書き換えました。読み込み直してからやり直してください");
    EXPECT_EQ(Catalogue(), theirs);
    EXPECT_EQ(Files(), (std::set<std::string>{"a-2026-own.ban", "b-2027-own.ban", "draws.tsv",
                                              "draws.tsv.lock"}));
    // Read again, the change goes through.
    ASSERT_TRUE(LoadUserDraws(m_folder, window, error)) << error;
    window.catalogue.entries.back().title = "名前を変えた回";
    EXPECT_TRUE(SaveUserDraws(window, error)) << error;
}

TEST_F(UserDrawsTest, ASaveWhileAnotherWriterHoldsTheCatalogueIsRefusedWritingNothing)
{
    std::string error;
    ASSERT_TRUE(Add("a", Draw(2026), error)) << error;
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
        EXPECT_EQ(Files(),
                  (std::set<std::string>{"a-2026-own.ban", "draws.tsv", "draws.tsv.lock"}));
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
    DrawCatalogue shipped;
    shipped.entries.push_back(Draw(2027, "otoshidama-2027-own.ban"));
    DrawEntry first = Draw(2027);
    ASSERT_TRUE(
        SaveNewUserDraw(m_folder, shipped, "otoshidama", first, DrawFileBytes(kNoNumbers), error))
        << error;
    EXPECT_EQ(first.file, "otoshidama-2027-own2.ban");
    std::ofstream(m_folder / "otoshidama-2027-own3.ban") << "x";
    DrawEntry next = Draw(2027);
    ASSERT_TRUE(
        SaveNewUserDraw(m_folder, shipped, "otoshidama", next, DrawFileBytes(kNoNumbers), error))
        << error;
    EXPECT_EQ(next.file, "otoshidama-2027-own4.ban");
    EXPECT_EQ(next.name, "otoshidama-2027-own4");
    EXPECT_EQ(test::FileBytes(m_folder / next.file), kNoNumbers);
    // Nor the name of prizes left beside no draw.
    std::ofstream(DrawPrizesPath(m_folder, "otoshidama-2027-own5")) << "1等\t1\n";
    DrawEntry last = Draw(2027);
    ASSERT_TRUE(
        SaveNewUserDraw(m_folder, shipped, "otoshidama", last, DrawFileBytes(kNoNumbers), error))
        << error;
    EXPECT_EQ(last.name, "otoshidama-2027-own6");
}

TEST_F(UserDrawsTest, APrizesFileIsKeptBesideTheDrawUntilItIsRemoved)
{
    DrawEntry added = Draw(2027);
    added.prizes = {{"1等", std::nullopt, "現金1万円"}, {"2等", 5000, ""}};
    std::string error;
    ASSERT_TRUE(Add("a", added, error)) << error;
    ASSERT_TRUE(Add("b", Draw(2027), error)) << error;
    const std::filesystem::path prizesFile = m_folder / "a-2027-own.prizes.tsv";
    EXPECT_EQ(test::FileBytes(prizesFile), DrawPrizesText(added.prizes));
    EXPECT_EQ(Files(), (std::set<std::string>{"a-2027-own.ban", "a-2027-own.prizes.tsv",
                                              "b-2027-own.ban", "draws.tsv", "draws.tsv.lock"}));
    UserDraws draws;
    ASSERT_TRUE(LoadUserDraws(m_folder, draws, error)) << error;
    EXPECT_TRUE(draws.catalogue.entries[0].prizes.empty());
    EXPECT_EQ(draws.catalogue.entries[1].prizes, added.prizes);
    // A new title keeps the prizes; removing the draw takes them with it.
    ASSERT_TRUE(ChangeUserDraw(draws, "a-2027-own", "新しい表題", std::nullopt, error)) << error;
    ASSERT_TRUE(LoadUserDraws(m_folder, draws, error)) << error;
    EXPECT_EQ(draws.catalogue.entries[1].prizes, added.prizes);
    ASSERT_TRUE(RemoveUserDraw(draws, "a-2027-own", error)) << error;
    EXPECT_EQ(Files(), (std::set<std::string>{"b-2027-own.ban", "draws.tsv", "draws.tsv.lock"}));
}

TEST_F(UserDrawsTest, ADrawThatCannotBeKeptWholeLeavesNoFileBehind)
{
    std::string error;
    ASSERT_TRUE(Add("a", Draw(2026), error)) << error;
    const std::string before = Catalogue();
    DrawEntry added = Draw(2027);
    // Prizes with a fault are refused before anything is written.
    added.prizes = {{"1等", 0, ""}};
    EXPECT_FALSE(Add("b", added, error));
    EXPECT_EQ(error, "賞品（1等）: 金額は 1 から 10000000000 円までです");
    // Another program writes the catalogue while this one writes the draw's files: the
    // catalogue write is refused, and the files written go again.
    added.prizes = {{"1等", 10000, ""}};
    const DrawFileWriter writeAndInterfere = [&](const std::filesystem::path& path) {
        std::ofstream(m_folder / kCatalogueFileName, std::ios::app | std::ios::binary)
            << "# theirs\n";
        return DrawFileBytes(kNoNumbers)(path);
    };
    EXPECT_FALSE(SaveNewUserDraw(m_folder, DrawCatalogue(), "b", added, writeAndInterfere, error));
    EXPECT_EQ(error,
              "draws.tsv はほかのプログラムが書き換えました。読み込み直してからやり直してください");
    EXPECT_EQ(Catalogue(), before + "# theirs\n");
    EXPECT_EQ(Files(), (std::set<std::string>{"a-2026-own.ban", "draws.tsv", "draws.tsv.lock"}));
}

TEST_F(UserDrawsTest, OnlyTheUsersOwnDrawsAreChangedOrRemoved)
{
    std::string error;
    ASSERT_TRUE(Add("a", Draw(2026), error)) << error;
    ASSERT_TRUE(Add("b", Draw(2027), error)) << error;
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
    ASSERT_TRUE(Add("c", Draw(2028), error));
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
