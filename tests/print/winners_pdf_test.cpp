#include "print_fixture.h"

#include "hex_bytes.h"
#include "match/winning_search.h"
#include "print/winners_document.h"
#include "print/winners_pdf.h"
#include "print/winners_texts.h"
#include "report/cp932_codec.h"
#include "report/messages.h"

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

std::string WithoutSpaces(std::string text)
{
    std::erase(text, ' ');
    return text;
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
