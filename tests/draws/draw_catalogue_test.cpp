#include "draws/draw_catalogue.h"
#include "draws/draws_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

namespace kasuberu {
namespace {

const std::string kGoodLine = "otoshidama-2025.ban\tお年玉付郵便はがき\t2025\t2025年（令和7年）"
                              "お年玉付郵便はがき\t2025-01-20\t2025-01-21\t2025-07-22\t";

TEST(DrawCatalogue, ReadsDrawsAndSkipsCommentsAndBlankLines)
{
    const std::string text = "# file\tlottery\r\n\r\n" + kGoodLine + "\r\n" +
                             "jumbo-2017-731.ban\t年末ジャンボ宝くじ\t2017\t第731回\t\t\t\tnote";
    std::vector<DrawEntry> entries;
    std::string error;
    ASSERT_TRUE(ParseDrawCatalogue(text, entries, error)) << error;
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "otoshidama-2025");
    EXPECT_EQ(entries[0].year, 2025);
    ASSERT_TRUE(entries[0].drawDate && entries[0].claim);
    EXPECT_EQ(entries[0].claim->to.month, 7);
    EXPECT_EQ(entries[0].claim->to.day, 22);
    EXPECT_EQ(entries[0].note, "");
    EXPECT_EQ(entries[1].name, "jumbo-2017-731");
    EXPECT_FALSE(entries[1].drawDate || entries[1].claim);
    EXPECT_EQ(entries[1].note, "note");
}

TEST(DrawCatalogue, BadLinesAreRefusedWithTheirLineNumber)
{
    struct Case
    {
        std::string line;
        const char* fault;
    };
    const std::string tail = "\t2025\tT\t\t2025-01-21\t2025-07-22\t";
    const Case cases[] = {
        {"a.ban\tL\t2025\tT\t\t\t", "欄の数が 8 ではありません"},
        {kGoodLine + "\textra", "欄の数が 8 ではありません"},
        {"../passwd.ban\tL" + tail, "ファイル名が正しくありません"},
        {"sub/a.ban\tL" + tail, "ファイル名が正しくありません"},
        {".ban\tL" + tail, "ファイル名が正しくありません"},
        {"a.dat\tL" + tail, "ファイル名が正しくありません"},
        {"a.ban\t\t2025\tT\t\t\t\t", "くじの種類か表題がありません"},
        {"a.ban\tL\t2025\t\t\t\t\t", "くじの種類か表題がありません"},
        {"a.ban\tL\t20x5\tT\t\t\t\t", "年が正しくありません"},
        {"a.ban\tL\t+202\tT\t\t\t\t", "年が正しくありません"},
        {"a.ban\tL\t2025\tT\t2025-02-30\t\t\t", "日付が正しくありません"},
        {"a.ban\tL\t2025\tT\t\t2025-1-21\t2025-07-22\t", "日付が正しくありません"},
        {"a.ban\tL\t2025\tT\t2025-+1-20\t\t\t", "日付が正しくありません"},
        {"a.ban\tL\t2025\tT\t\t2025-01-2x\t2025-07-22\t", "日付が正しくありません"},
        {"a.ban\tL\t2025\tT\t\t2025-01-21\t 025-07-22\t", "日付が正しくありません"},
        {"a.ban\tL\t2025\tT\t\t2025/01/21\t2025-07-22\t", "日付が正しくありません"},
        {"a.ban\tL\t2025\tT\t\t2025-01-21\t\t", "引換期間が正しくありません"},
        {"a.ban\tL\t2025\tT\t\t2025-07-22\t2025-01-21\t", "引換期間が正しくありません"},
        {kGoodLine, "同じファイルが2回あります"},
    };
    for (const Case& c : cases) {
        std::vector<DrawEntry> entries;
        std::string error;
        EXPECT_FALSE(ParseDrawCatalogue("# header\n" + kGoodLine + "\n" + c.line, entries, error))
            << c.line;
        EXPECT_EQ(error, std::string("draws.tsv の 3 行目: ") + c.fault) << c.line;
        EXPECT_TRUE(entries.empty());
    }
}

TEST(DrawCatalogue, AByteOrderMarkIsSkippedAndBadLinesCanBeSkippedToo)
{
    std::vector<DrawEntry> entries;
    std::string error;
    ASSERT_TRUE(ParseDrawCatalogue("\xEF\xBB\xBF" + kGoodLine + "\n", entries, error)) << error;
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, "otoshidama-2025");

    // A user's catalogue keeps its good lines and names the bad ones.
    std::vector<std::string> faults;
    ReadDrawLines("\xEF\xBB\xBF# h\nbroken\n" + kGoodLine + "\n" + kGoodLine + "\n", entries,
                  faults);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(faults, (std::vector<std::string>{"draws.tsv の 2 行目: 欄の数が 8 ではありません",
                                                "draws.tsv の 4 行目: 同じファイルが2回あります"}));
}

class DrawFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A folder of this process's own: random names until one is new.
        std::random_device random;
        do {
            m_dir = std::filesystem::temp_directory_path() /
                    ("kasuberu-draws-" + std::to_string(random()));
        } while (!std::filesystem::create_directory(m_dir));
    }
    void TearDown() override
    {
        std::error_code error;
        std::filesystem::remove_all(m_dir, error);
    }
    void Write(const std::filesystem::path& path, const std::string& text)
    {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    std::filesystem::path m_dir;
};

TEST_F(DrawFolderTest, InstalledFolderBeforeTheSourceTreeOfABuild)
{
    const std::filesystem::path bin = m_dir / "bin";
    std::filesystem::create_directories(bin);
    // An installed program without its draws finds none: never the source tree's.
    EXPECT_EQ(FindDrawsFolder(bin), std::filesystem::path());
    EXPECT_EQ(FindDrawsFolder({}), std::filesystem::path());
    // A program of a build, with the marker its build wrote.
    const std::filesystem::path source = std::filesystem::path(KASUBERU_SHIPPED_DRAWS);
    Write(bin / kBuildTreeMarker, source.string() + "\n");
    EXPECT_EQ(FindDrawsFolder(bin), source.lexically_normal());

    const std::filesystem::path installed = (bin / KASUBERU_DRAWS_FROM_BIN).lexically_normal();
    Write(installed / "draws.tsv", kGoodLine + "\n");
    EXPECT_EQ(FindDrawsFolder(bin), installed);
}

TEST_F(DrawFolderTest, LoadsAndFindsByNameAndFile)
{
    Write(m_dir / "draws.tsv", kGoodLine + "\n");
    Write(m_dir / "otoshidama-2025.ban", "1\x93\x99,0\r\n");
    DrawCatalogue catalogue;
    std::string error;
    ASSERT_TRUE(LoadDrawCatalogue(m_dir, catalogue, error)) << error;
    const DrawEntry* entry = FindDraw(catalogue, "otoshidama-2025");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(DrawFilePath(catalogue, *entry), m_dir / "otoshidama-2025.ban");
    EXPECT_EQ(FindDraw(catalogue, "otoshidama-2025.ban"), nullptr);
    EXPECT_EQ(FindDrawByFile(catalogue, m_dir / "." / "otoshidama-2025.ban"), entry);
    Write(m_dir / "copy.ban", "1\x93\x99,0\r\n");
    EXPECT_EQ(FindDrawByFile(catalogue, m_dir / "copy.ban"), nullptr);
}

TEST_F(DrawFolderTest, MissingOrMalformedCatalogueIsAnError)
{
    DrawCatalogue catalogue;
    std::string error;
    EXPECT_FALSE(LoadDrawCatalogue(m_dir, catalogue, error));
    EXPECT_EQ(error, "draws.tsv を読み込めません");
    Write(m_dir / "draws.tsv", "broken\n");
    EXPECT_FALSE(LoadDrawCatalogue(m_dir, catalogue, error));
    EXPECT_EQ(error, "draws.tsv の 1 行目: 欄の数が 8 ではありません");
}

} // namespace
} // namespace kasuberu
