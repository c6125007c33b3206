// search when the classes have prizes: each ticket's prize in the CSV, and after the list what
// every winning ticket won. The prizes are those of a user's draw, kept beside its file.

#include "check_process.h"
#include "program_run.h"

#include <filesystem>
#include <fstream>

namespace kasuberu::test {
namespace {

// 1等 pays in yen but no ticket wins it; 2等 (one winner) a prize in kind; 3等 (three) 300円.
const std::string kPrizes = "1等\t300000\n2等\tparcel\n3等\t300\n";
const std::string kTotalUtf8 = "当せん金の合計　900円（3本）";
const std::string kInKindUtf8 = "賞品　parcel 1本";

class SearchPrizesTest : public CheckProcessTest
{
protected:
    // The 2026 postcard numbers kept as a draw of the user's, with prizes.
    SearchPrizesTest()
    {
        const std::filesystem::path folder = UserDraws();
        std::filesystem::create_directories(folder);
        std::filesystem::copy_file(Example("otoshidama-2026.ban"), m_draw);
        std::ofstream(folder / "draws.tsv", std::ios::binary)
            << "otoshidama-2026-own.ban\tお年玉付郵便はがき\t2026\t賞品つき\t\t\t\t\n";
        std::ofstream(folder / "otoshidama-2026-own.prizes.tsv", std::ios::binary) << kPrizes;
    }

    CheckRun Search(std::vector<std::string> options) const
    {
        options.insert(options.begin(), "search");
        options.push_back(Example("cards.dat"));
        options.push_back(m_draw.string());
        return Run(options);
    }

    const std::filesystem::path m_draw = UserDraws() / "otoshidama-2026-own.ban";
};

TEST_F(SearchPrizesTest, TheTotalsFollowTheListInEitherEncoding)
{
    const CheckRun all = Search({});
    EXPECT_EQ(all.exitCode, 0);
    EXPECT_EQ(all.err, "");
    std::vector<std::string> lines = Lines(all.out);
    ASSERT_EQ(lines.size(), 22u);
    EXPECT_EQ(lines[20], kTotalUtf8);
    EXPECT_EQ(lines[21], kInKindUtf8);

    const CheckRun cp932 = Search({"--encoding", "cp932"});
    lines = Lines(cp932.out);
    ASSERT_EQ(lines.size(), 22u);
    // 当せん金の合計　900円（3本）
    EXPECT_EQ(ToHex(lines[20]), ToHex(Hex("93 96 82 b9 82 f1 8b e0 82 cc 8d 87 8c 76 81 40 39 30 "
                                          "30 89 7e 81 69 33 96 7b 81 6a")));

    // Every winner's prizes, whichever rows are listed.
    lines = Lines(Search({"--show", "class=3"}).out);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[3], kTotalUtf8);
}

TEST_F(SearchPrizesTest, CsvHasAPrizeColumnAndTheTotals)
{
    const CheckRun run = Search({"--csv", "--show", "winners"});
    EXPECT_EQ(run.exitCode, 0);
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[0], "\xef\xbb\xbfＮｏ．,名前,組,番号,当たり種別,当せん金\r");
    EXPECT_EQ(lines[1], "1,佐藤 花子,\"=\"\"B1246\"\"\",\"=\"\"205037\"\"\",2等,parcel\r");
    EXPECT_EQ(lines[2], "2,鈴木商店,\"=\"\"C0087\"\"\",\"=\"\"318473\"\"\",3等,300円\r");
    EXPECT_EQ(lines[5], "\r");
    EXPECT_EQ(lines[6], ",佐藤 花子,,,合計,parcel 1本\r");
    EXPECT_EQ(lines[10], ",,,,総合計,900円、parcel 1本\r");
}

} // namespace
} // namespace kasuberu::test
