/*
 * Checks LoadListedDraws, which reads the shipped list of draws and the user's own, each with the
 * prizes files beside it. The lists fail separately and differently: one bad line makes the
 * shipped list unreadable as a whole, while the user's list loses just that line and reports it.
 * The fixture's two folders do not exist until something is written into them, so a test leaves a
 * list out by not writing it.
 */
#include "draws/draw_prizes.h"
#include "draws/listed_draws.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace kasuberu {
namespace {

class ListedDrawsTest : public ::testing::Test
{
protected:
    static void Write(const std::filesystem::path& path, const std::string& text)
    {
        // The folder must exist first, as opening a file for writing does not create it.
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string Line(const std::string& file, int year)
    {
        // Eight fields, the number the list demands: four filled and the last four empty.
        return file + "\tお年玉付郵便はがき\t" + std::to_string(year) + "\t" +
               std::to_string(year) + "年の回\t\t\t\t\n";
    }

    // Must stay declared before the two paths: members are initialised in this order and both
    // paths ask it for its folder.
    test::TempFolder m_temp;
    std::filesystem::path m_shipped = m_temp.Path() / "shipped";
    std::filesystem::path m_user = m_temp.Path() / "user";
};

TEST_F(ListedDrawsTest, BothListsAreReadWithThePrizesBesideTheirDraws)
{
    Write(m_shipped / kCatalogueFileName, Line("a-2026.ban", 2026) + Line("b-2014.ban", 2014));
    // The prize belongs to the second draw of the list, so it has to be matched by the draw's name
    // and not by its place.
    Write(DrawPrizesPath(m_shipped, "b-2014"), "1等\t現金1万円\n");
    Write(DrawPrizesPath(m_shipped, "a-2026"), "2等\t\n"); // bad: the draw has none
    Write(m_user / kCatalogueFileName, Line("c-2027-own.ban", 2027) + "bad line\n");
    Write(DrawPrizesPath(m_user, "c-2027-own"), "1等\t100000\n");
    const ListedDraws draws = LoadListedDraws(m_shipped, m_user);
    EXPECT_EQ(draws.shippedList, ShippedList::Read);
    ASSERT_EQ(draws.shipped.entries.size(), 2u);
    EXPECT_TRUE(draws.shipped.entries[0].prizes.empty());
    EXPECT_EQ(draws.shipped.entries[1].prizes,
              (std::vector<ClassPrize>{{"1等", std::nullopt, "現金1万円"}}));
    EXPECT_TRUE(draws.userRead);
    ASSERT_EQ(draws.user.catalogue.entries.size(), 1u);
    EXPECT_TRUE(draws.user.catalogue.entries[0].own);
    EXPECT_EQ(draws.user.catalogue.entries[0].prizes,
              (std::vector<ClassPrize>{{"1等", 100000, ""}}));
    EXPECT_EQ(draws.user.faults,
              std::vector<std::string>{"draws.tsv の 2 行目: 欄の数が 8 ではありません"});
    EXPECT_EQ(draws.prizeFaults,
              std::vector<std::string>{
                  "a-2026.prizes.tsv の 1 行目: 賞品がないか、100 バイトを超えています"});
}

TEST_F(ListedDrawsTest, AListThatCannotBeReadLeavesTheOtherRead)
{
    Write(m_user / kCatalogueFileName, Line("c-2027-own.ban", 2027));
    // An empty path counts as a missing shipped list; a folder without the list in it, as further
    // down, counts as an unreadable one.
    ListedDraws draws = LoadListedDraws({}, m_user);
    EXPECT_EQ(draws.shippedList, ShippedList::Missing);
    EXPECT_EQ(draws.user.catalogue.entries.size(), 1u);

    Write(m_shipped / kCatalogueFileName, Line("a-2026.ban", 2026) + "bad line\n");
    draws = LoadListedDraws(m_shipped, m_user);
    EXPECT_EQ(draws.shippedList, ShippedList::Unreadable);
    EXPECT_EQ(draws.shippedError, "draws.tsv の 2 行目: 欄の数が 8 ではありません");
    EXPECT_TRUE(draws.shipped.entries.empty());
    EXPECT_EQ(draws.user.catalogue.entries.size(), 1u);

    draws = LoadListedDraws(m_temp.Path() / "none", {});
    EXPECT_EQ(draws.shippedList, ShippedList::Unreadable);
    EXPECT_EQ(draws.shippedError, "draws.tsv を読み込めません");
    EXPECT_FALSE(draws.userRead);
    EXPECT_EQ(draws.userError, "当選番号を保存するフォルダーがわかりません");
    EXPECT_TRUE(draws.user.catalogue.entries.empty());
}

} // namespace
} // namespace kasuberu
