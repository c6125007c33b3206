// 年末ジャンボ 2025 typed in as its results page states it (1等 22組 146504番 with its 前後賞 and
// 組違い賞; the lower classes are invented, as their numbers are not known to us), kept as a
// draw of the user's with its prizes, and searched by kasuberu-check over a 連番 of 22組 and two
// tickets of 組 6 written with and without a leading zero.

#include "check_process.h"
#include "file_bytes.h"
#include "program_run.h"

#include "draws/lottery_draw.h"
#include "draws/user_draws.h"
#include "report/cp932_codec.h"
#include "report/ticket_run.h"
#include "store/records.h"

#include <algorithm>
#include <variant>

namespace kasuberu::test {
namespace {

LotteryDraw YearEnd2025()
{
    LotteryDraw draw;
    draw.title = "第1082回 年末ジャンボ宝くじ";
    draw.lottery = "年末ジャンボ宝くじ";
    draw.drawDate = CalendarDate{2025, 12, 31};
    draw.claim = ClaimPeriod{{2026, 1, 8}, {2027, 1, 7}};
    draw.classes = {
        {"1等", "7億", LotteryForm::GroupAndNumber, 0, {{"22", "146504"}}},
        {"2等", "1億", LotteryForm::GroupAndNumber, 0, {{"101", "123456"}}},
        {"3等", "1,000万", LotteryForm::GroupLastDigit, 0, {{"2", "146500"}}},
        {"6等", "3,000", LotteryForm::LastDigits, 2, {{"", "07"}}},
        {"7等", "300円", LotteryForm::LastDigits, 1, {{"", "4"}}},
    };
    draw.neighbours.prize = "1.5億";
    draw.otherGroups.prize = "10万";
    return draw;
}

class JumboDrawTest : public CheckProcessTest
{
protected:
    JumboDrawTest()
    {
        const LotteryDraw draw = YearEnd2025();
        EXPECT_EQ(LotteryDrawFault(draw, Utf8ToCp932), std::nullopt);
        DrawEntry entry = LotteryEntry(draw);
        for (const auto& [className, yen] : LotteryPrizes(draw)) {
            entry.prizes.push_back({className, {yen, {}}});
        }
        std::string error;
        EXPECT_TRUE(SaveNewUserDraw(UserDraws(), DrawCatalogue{}, "jumbo-2025", entry,
                                    DrawFileBytes(LotteryWinningFile(draw, Utf8ToCp932)), error))
            << error;
        m_draw = entry.name;

        // The 連番 as the search-data entry dialog makes it, then the two tickets of 組 6.
        const auto run = MakeTicketRun({"yamada", "22", "146500", "10"}, kSearchCapacity);
        EXPECT_TRUE(std::holds_alternative<TicketRun>(run));
        std::string lines;
        for (const std::string& number : std::get<TicketRun>(run).numbers) {
            lines += "yamada,22," + number + "\r\n";
        }
        lines += "sato,06,146504\r\nsuzuki,6,146504\r\n";
        m_tickets = WriteFile("jumbo.dat", lines);
    }

    CheckRun Search(std::vector<std::string> options) const
    {
        options.insert(options.begin(), "search");
        options.push_back(m_tickets);
        options.push_back(m_draw);
        return Run(options);
    }

    std::string m_draw;
    std::string m_tickets;
};

TEST_F(JumboDrawTest, EachTicketWinsWhatTheLotteryPaysAndTheTotalSaysSo)
{
    const CheckRun run = Search({"--show", "winners"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = Lines(run.out);
    // 1等 and 7等 for 22組 146504, never its own 組違い賞; 組違い賞 and 7等 for 組 06 and 6 alike.
    const std::vector<std::string> expected = {
        "1\tyamada\t22\t146500\t3等 ",
        "2\tyamada\t22\t146503\t1等の前後賞 ",
        "3\tyamada\t22\t146504\t1等 7等 ",
        "4\tyamada\t22\t146505\t1等の前後賞 ",
        "5\tyamada\t22\t146507\t6等 ",
        "6\tsato\t06\t146504\t1等の組違い賞 7等 ",
        "7\tsuzuki\t6\t146504\t1等の組違い賞 7等 ",
    };
    ASSERT_GE(lines.size(), expected.size()) << run.out;
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 7), expected);
    // 10,000,000 + 2 × 150,000,000 + 700,000,300 + 3,000 + 2 × 100,300
    EXPECT_NE(std::find(lines.begin(), lines.end(), "当せん金の合計　1,010,203,900円（7本）"),
              lines.end())
        << run.out;
}

TEST_F(JumboDrawTest, TheCsvGivesEachPrizeAndEachHoldersTotal)
{
    const CheckRun run = Search({"--csv", "--show", "winners"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 13u) << run.out;
    EXPECT_EQ(lines[0], "\xef\xbb\xbfＮｏ．,名前,組,番号,当たり種別,当せん金\r");
    EXPECT_EQ(lines[3], "3,yamada,\"=\"\"22\"\"\",\"=\"\"146504\"\"\",1等 7等,\"700,000,300円\"\r");
    EXPECT_EQ(lines[6],
              "6,sato,\"=\"\"06\"\"\",\"=\"\"146504\"\"\",1等の組違い賞 7等,\"100,300円\"\r");
    EXPECT_EQ(lines[8], "\r");
    EXPECT_EQ(lines[9], ",yamada,,,合計,\"1,010,003,300円\"\r");
    EXPECT_EQ(lines[12], ",,,,総合計,\"1,010,203,900円\"\r");
}

#ifndef _WIN32
// The workbook as openpyxl reads it back: each row's cells, TAB between them.
TEST_F(JumboDrawTest, TheWorkbookSaysTheSame)
{
    const std::filesystem::path book = m_dir / "jumbo.xlsx";
    const CheckRun run = Search({"--xlsx", book.string(), "--show", "winners"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::filesystem::path rows = m_dir / "rows.txt";
    ASSERT_EQ(RunProgram("/usr/bin/python3",
                         {"-c",
                          "import openpyxl, sys\n"
                          "for row in openpyxl.load_workbook(sys.argv[1]).active.iter_rows():\n"
                          "    print('\\t'.join('' if c.value is None else str(c.value) "
                          "for c in row))\n",
                          book.string()},
                         rows),
              0);
    const std::vector<std::string> lines = Lines(FileBytes(rows));
    ASSERT_EQ(lines.size(), 16u) << FileBytes(rows);
    // The draw's title and claim period, a blank row, the header, the winners, the totals.
    EXPECT_EQ(lines[0], "第1082回 年末ジャンボ宝くじ\t\t\t\t\t");
    EXPECT_EQ(lines[3], "Ｎｏ．\t名前\t組\t番号\t当たり種別\t当せん金");
    EXPECT_EQ(lines[6], "3\tyamada\t22\t146504\t1等 7等\t700000300");
    EXPECT_EQ(lines[9], "6\tsato\t06\t146504\t1等の組違い賞 7等\t100300");
    EXPECT_EQ(lines[15], "\t\t\t\t総合計\t1010203900");
}

#ifdef KASUBERU_CHECK_PDF_BUILT
// The printed list as poppler's pdftotext reads it back (spaces left out: it gives them back as
// it finds them): each class with its prize and where to claim it, and the totals.
TEST_F(JumboDrawTest, ThePrintedListSaysTheSame)
{
    const std::filesystem::path pdf = m_dir / "jumbo.pdf";
    const CheckRun run = Search({"--pdf", pdf.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::filesystem::path text = m_dir / "jumbo.txt";
    ASSERT_EQ(RunProgram("/usr/bin/pdftotext", {"-layout", pdf.string(), text.string()}), 0);
    std::string read = FileBytes(text);
    for (const std::string space : {" ", "　"}) {
        for (std::size_t at; (at = read.find(space)) != std::string::npos;) {
            read.erase(at, space.size());
        }
    }
    for (const char* part : {"1等（1本）700,000,000円", "1等の前後賞（2本）150,000,000円",
                             "1等の組違い賞（2本）100,000円", "7等（3本）300円",
                             "1,010,203,900円（7本）", "みずほ銀行"}) {
        EXPECT_NE(read.find(part), std::string::npos) << part << "\n" << read;
    }
}
#endif
#endif

} // namespace
} // namespace kasuberu::test
