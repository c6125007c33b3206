#include "print_fixture.h"

#include "hex_bytes.h"
#include "match/winning_search.h"
#include "print/winners_document.h"
#include "print/winners_pdf.h"
#include "print/winners_texts.h"
#include "report/cp932_codec.h"
#include "report/messages.h"
#include "report/prize_texts.h"

#include <fstream>

namespace kasuberu::test {
namespace {

const QDate kPrintedOn(2026, 1, 20);

std::string PrintedOnText()
{
    return Utf8(kPrintedOnText.arg(kPrintedOn.toString(kPrintedDateFormat)));
}

std::string TicketNumber(int n)
{
    std::string digits = std::to_string(n);
    return std::string(6 - digits.size(), '0') + digits;
}

using WinnersPdfTest = PdfToolTest;

TEST_F(WinnersPdfTest, EveryWinnerUnderItsClassesWithTheHeadingAndTheReminder)
{
    // 佐藤 花子 wins both classes, 鈴木商店 the second; the names are stored in code page 932
    // and must come back as Unicode text, which only an embedded font with its character map
    // gives.
    SetTickets({{"佐藤 花子", "B1246", "455756"},
                {"鈴木 健", "A0312", "601248"},
                {"鈴木商店", "C0087", "318473"}});
    AddClass("1等", {{"B1246", "455756"}});
    AddClass("1等の組違い賞", {{"*", "455756"}, {"C0087", "318473"}});
    RunWinningSearch();
    const WinnersHeading heading{QStringLiteral(u"2026年 お年玉付郵便はがき"),
                                 QStringLiteral(u"2026年1月20日から7月21日まで"), kPrintedOn};
    const std::filesystem::path pdf = m_dir / "winners.pdf";
    ASSERT_TRUE(WriteWinnersPdf(CollectWinners(heading), QString::fromStdString(pdf.string())));

    EXPECT_EQ(PdfPageCount(pdf), 1);
    const std::string text = PdfText(pdf);
    const std::string sato = Hex("e4 bd 90 e8 97 a4 20 e8 8a b1 e5 ad 90");
    const std::string suzuki = Hex("e9 88 b4 e6 9c a8 e5 95 86 e5 ba 97");
    for (const std::string& part :
         {Utf8(kWinnersListTitle), Utf8(heading.drawTitle), PrintedOnText(),
          Utf8(kClaimPeriodText.arg(heading.claimPeriod)), Utf8(kReminderHeading),
          Utf8(kReminderCard), Utf8(kReminderIdentification), std::string("1等（1本）"),
          std::string("1等の組違い賞（2本）"), suzuki, std::string("C0087"),
          std::string("318473")}) {
        EXPECT_EQ(Occurrences(text, part), 1) << part << "\n" << text;
    }
    EXPECT_EQ(Occurrences(text, sato), 2) << text;
    EXPECT_EQ(Occurrences(text, "B1246"), 2);
    EXPECT_EQ(Occurrences(text, "455756"), 2);
    EXPECT_EQ(Occurrences(text, "601248"), 0); // 鈴木 健 won nothing
    EXPECT_EQ(Occurrences(WithoutSpaces(text), "1/1"), 1);

    const ToolRun fonts = RunShell("pdffonts " + Quoted(pdf.string()));
    EXPECT_NE(fonts.out.find("IPAPGothic"), std::string::npos) << fonts.out;
    EXPECT_NE(fonts.out.find("Identity-H       yes"), std::string::npos) << fonts.out;
}

TEST_F(WinnersPdfTest, UnknownTitleAndPeriodAreLeftOutAndNobodyWinningIsSaid)
{
    SetTickets({{"a", "01", "111111"}});
    AddClass("one", {{"*", "999999"}});
    RunWinningSearch();
    const std::filesystem::path pdf = m_dir / "none.pdf";
    ASSERT_TRUE(WriteWinnersPdf(CollectWinners({{}, {}, kPrintedOn}),
                                QString::fromStdString(pdf.string())));
    const std::string text = PdfText(pdf);
    EXPECT_NE(text.find(Utf8(kWinnersListTitle)), std::string::npos) << text;
    EXPECT_NE(text.find(Cp932ToUtf8(SearchOutcomeMessage(0))), std::string::npos) << text;
    EXPECT_NE(text.find(Utf8(kReminderCard)), std::string::npos) << text;
    EXPECT_EQ(text.find(Utf8(kClaimPeriodText.arg(QString()))), std::string::npos) << text;
    EXPECT_EQ(text.find("one"), std::string::npos) << text;
}

TEST_F(WinnersPdfTest, ALongListRunsOverNumberedPagesThatEachRepeatTheHeader)
{
    // 1000 winners of class A, and the 100 whose number ends in 7 win class B too.
    constexpr int kTickets = 1000;
    std::vector<Ticket> tickets;
    for (int n = 0; n < kTickets; ++n) {
        tickets.push_back({"t" + std::to_string(n), "01", TicketNumber(n)});
    }
    SetTickets(tickets);
    AddClass("A", {{"*", "*"}});
    AddClass("B%1", {{"01", "*7"}}); // a name that looks like a placeholder stays as it is
    RunWinningSearch();
    const std::filesystem::path pdf = m_dir / "long.pdf";
    ASSERT_TRUE(WriteWinnersPdf(CollectWinners({QStringLiteral(u"ジャンボ"), {}, kPrintedOn}),
                                QString::fromStdString(pdf.string())));

    const int pages = PdfPageCount(pdf);
    ASSERT_GE(pages, kTickets / 80);
    ASSERT_LE(pages, kTickets / 20);
    std::string all;
    for (int p = 1; p <= pages; ++p) {
        SCOPED_TRACE(p);
        const std::string text = PdfText(pdf, p);
        EXPECT_EQ(Occurrences(text, Utf8(kWinnersListTitle)), 1) << text;
        EXPECT_EQ(Occurrences(text, "ジャンボ"), 1) << text;
        EXPECT_EQ(Occurrences(text, PrintedOnText()), 1) << text;
        // The page number's narrow spaces do not always come back as spaces.
        EXPECT_EQ(Occurrences(WithoutSpaces(text), std::to_string(p) + "/" + std::to_string(pages)),
                  1)
            << text;
        all += text;
    }
    EXPECT_NE(PdfText(pdf, 2).find("A（続き）"), std::string::npos);
    EXPECT_EQ(Occurrences(all, "A（1000本）"), 1);
    EXPECT_EQ(Occurrences(all, "B%1（100本）"), 1);
    EXPECT_EQ(Occurrences(all, Utf8(kReminderCard)), 1); // the first page only
    for (int n = 0; n < kTickets; ++n) {
        EXPECT_EQ(Occurrences(all, TicketNumber(n)), n % 10 == 7 ? 2 : 1) << n;
    }
}

// Every part once in text, read without the spaces that pdftotext may or may not give back.
void ExpectEachOnce(const std::string& text, const std::vector<std::string>& parts)
{
    for (const std::string& part : parts) {
        EXPECT_EQ(Occurrences(WithoutSpaces(text), WithoutSpaces(part)), 1) << part << "\n" << text;
    }
}

TEST_F(WinnersPdfTest, AJumboDrawWithPrizesSaysWhatEachWonAndWhereToClaimIt)
{
    // 山田 wins 1等 and the 組違い賞, 佐藤 5等, 鈴木 nothing. The limits of where to claim are
    // those of each class's prize, not of 山田's sum.
    SetTickets({{"山田", "22", "146504"},
                {"鈴木", "03", "111111"},
                {"山田", "01", "146504"},
                {"佐藤", "05", "123450"}});
    AddClass("1等", {{"22", "146504"}});
    AddClass("1等の組違い賞", {{"01", "146504"}});
    AddClass("5等", {{"*", "*50"}});
    RunWinningSearch();
    const ClassPrizes prizes = {Prize{700'000'000, {}}, Prize{100'000, {}}, Prize{10'000, {}}};
    const std::filesystem::path pdf = m_dir / "jumbo.pdf";
    ASSERT_TRUE(WriteWinnersPdf(CollectWinners({QStringLiteral(u"年末ジャンボ"), {}, kPrintedOn},
                                               ResultView::Winners(), prizes),
                                QString::fromStdString(pdf.string())));

    const std::string text = PdfText(pdf);
    ExpectEachOnce(text, {Utf8(kLotteryReminderHeading), Utf8(kLotteryReminderPlace),
                          Utf8(kLotteryReminderIdentification), "1等（1本）　700,000,000円",
                          "1等の組違い賞（1本）　100,000円", "5等（1本）　10,000円",
                          ClaimPlaceText(700'000'000), ClaimPlaceText(100'000),
                          "受け取り場所　宝くじ売り場", Utf8(kHoldersHeading), "700,100,000円",
                          "700,110,000円（3本）"});
    // The total's label and amount are read back as words of the holders' columns.
    EXPECT_EQ(Occurrences(text, "当せん金の合計"), 1) << text;
    EXPECT_NE(ClaimPlaceText(700'000'000).find("本人確認書類"), std::string::npos);
    EXPECT_EQ(ClaimPlaceText(100'000).find("本人確認書類"), std::string::npos);
    // In its heading and on its ticket's line; the holders once each after their tickets.
    EXPECT_EQ(Occurrences(text, "700,000,000円"), 2) << text;
    EXPECT_EQ(Occurrences(text, "山田"), 3) << text;
    EXPECT_EQ(Occurrences(text, "佐藤"), 2) << text;
    EXPECT_EQ(Occurrences(text, "鈴木"), 0) << text;
    EXPECT_EQ(text.find(Utf8(kReminderHeading)), std::string::npos) << text;
}

TEST_F(WinnersPdfTest, AnOtoshidamaDrawWithPrizesInKindCountsThemAndKeepsThePostOffice)
{
    SetTickets({{"佐藤", "A", "205037"},
                {"佐藤", "B", "100073"},
                {"田中", "D", "111111"},
                {"鈴木", "C", "200044"}});
    AddClass("1等", {{"*", "455756"}});
    AddClass("2等", {{"*", "*5037"}});
    AddClass("3等", {{"*", "*73"}, {"*", "*44"}});
    RunWinningSearch();
    const ClassPrizes prizes = {Prize{std::nullopt, "現金30万円"},
                                Prize{std::nullopt, "ふるさと小包"},
                                Prize{std::nullopt, "お年玉切手シート"}};
    const std::filesystem::path pdf = m_dir / "otoshidama.pdf";
    ASSERT_TRUE(WriteWinnersPdf(
        CollectWinners({QStringLiteral(u"お年玉"), {}, kPrintedOn}, ResultView::Winners(), prizes),
        QString::fromStdString(pdf.string())));

    const std::string text = PdfText(pdf);
    ExpectEachOnce(text,
                   {Utf8(kReminderHeading), Utf8(kReminderCard), Utf8(kReminderIdentification),
                    "2等（1本）　ふるさと小包", "3等（2本）　お年玉切手シート",
                    Utf8(kHoldersHeading), "ふるさと小包 1本、お年玉切手シート 1本",
                    "賞品　ふるさと小包 1本、お年玉切手シート 2本"});
    EXPECT_EQ(Occurrences(text, Utf8(kPrizeInKindColumn)), 3) << text; // two classes, the total
    for (const std::string& absent : {std::string("受け取り場所"), std::string("当せん金"),
                                      std::string("円"), std::string("1等"), std::string("田中")}) {
        EXPECT_EQ(text.find(absent), std::string::npos) << absent << "\n" << text;
    }
}

TEST_F(WinnersPdfTest, AnUnwritablePathFailsAndLeavesNothing)
{
    SetTickets({{"a", "01", "111111"}});
    AddClass("one", {{"*", "*"}});
    RunWinningSearch();
    std::ofstream(m_dir / "plain-file") << "x";
    std::filesystem::create_directories(m_dir / "a-folder");
    const WinnersDocument document = CollectWinners({});
    for (const std::filesystem::path& path :
         {m_dir / "missing" / "out.pdf", m_dir / "plain-file" / "out.pdf", m_dir / "a-folder"}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(WriteWinnersPdf(document, QString::fromStdString(path.string())));
    }
    EXPECT_FALSE(std::filesystem::exists(m_dir / "missing"));
    EXPECT_TRUE(std::filesystem::is_empty(m_dir / "a-folder"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_dir), {}), 2);
}

} // namespace
} // namespace kasuberu::test
