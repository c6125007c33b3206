/*
 * Checks the CSV export of the search results byte by byte, in code page 932 and in UTF-8 with a
 * byte order mark. Tickets and classes go into global tables, RunWinningSearch works out the hits,
 * and ResultCsv then writes the rows that the chosen view selects. Cells pass through two layers:
 * protection against being run as a formula, then CSV quoting. Given prizes, the export gains a
 * last column and a block of totals. Saving writes the same bytes to a path.
 */
#include "hex_bytes.h"
#include "match/winning_search.h"
#include "prize_tables.h"
#include "report/cp932_codec.h"
#include "report/result_csv.h"
#include "store/entry_tables.h"
#include "store_file_test.h"
#include "table_fixture.h"

#include <filesystem>

namespace kasuberu::test {
namespace {

// Ｎｏ．,名前,組,番号,当たり種別 in code page 932 and in UTF-8
const std::string kHeaderCp932 =
    Hex("82 6d 82 8f 81 44 2c 96 bc 91 4f 2c 91 67 2c 94 d4 8d 86 2c 93 96 82 bd 82 e8 8e ed 95 ca"
        "0d 0a");
// The same header as above, so each encoding is compared with its own fixed bytes and not with the
// output of the codec.
const std::string kHeaderUtf8 =
    Hex("ef bc ae ef bd 8f ef bc 8e 2c e5 90 8d e5 89 8d 2c e7 b5 84 2c e7 95 aa e5 8f b7 2c e5 "
        "bd 93 e3 81 9f e3 82 8a e7 a8 ae e5 88 a5 0d 0a");

class ResultCsvTest : public TableFixture
{
protected:
    // The second ticket wins both classes and its name holds quotes; the third wins the second
    // class, whose name holds a comma.
    void SetUp() override
    {
        TableFixture::SetUp();
        SetTickets(
            {{"a", "01", "111111"}, {"say \"hi\"", "02", "222222"}, {"山田", "03", "333333"}});
        AddClass("one", {{"02", "*"}});
        AddClass("two,three", {{"*", "*2"}, {"03", "*"}});
        // The search has to run after both tables are filled, because the views list the hits it
        // finds.
        RunWinningSearch();
    }
};

TEST_F(ResultCsvTest, EachViewWritesTheListAsShown)
{
    // Groups and numbers as ="…" (quoted for the CSV), class names without the list's trailing
    // space.
    struct Case
    {
        // The first column numbers the rows of the view, not the tickets: ticket 2 is row 1 among
        // the winners. AllTickets(false) leaves the class column empty even for winning tickets,
        // and OneClass(0) names just the first class although ticket 2 won both.
        ResultView view;
        std::string body;
    } const cases[] = {
        {ResultView::AllTickets(true),
         "1,a,\"=\"\"01\"\"\",\"=\"\"111111\"\"\",\r\n"
         "2,\"say \"\"hi\"\"\",\"=\"\"02\"\"\",\"=\"\"222222\"\"\",\"one two,three\"\r\n"
         "3," +
             Hex("8e 52 93 63") + ",\"=\"\"03\"\"\",\"=\"\"333333\"\"\",\"two,three\"\r\n"},
        {ResultView::AllTickets(false),
         "1,a,\"=\"\"01\"\"\",\"=\"\"111111\"\"\",\r\n"
         "2,\"say \"\"hi\"\"\",\"=\"\"02\"\"\",\"=\"\"222222\"\"\",\r\n"
         "3," +
             Hex("8e 52 93 63") + ",\"=\"\"03\"\"\",\"=\"\"333333\"\"\",\r\n"},
        {ResultView::Winners(),
         "1,\"say \"\"hi\"\"\",\"=\"\"02\"\"\",\"=\"\"222222\"\"\",\"one two,three\"\r\n"
         "2," +
             Hex("8e 52 93 63") + ",\"=\"\"03\"\"\",\"=\"\"333333\"\"\",\"two,three\"\r\n"},
        {ResultView::OneClass(0),
         "1,\"say \"\"hi\"\"\",\"=\"\"02\"\"\",\"=\"\"222222\"\"\",one\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.view.scope));
        EXPECT_EQ(ToHex(ResultCsv(c.view, ResultCsvEncoding::Cp932)), ToHex(kHeaderCp932 + c.body));
    }
}

TEST_F(ResultCsvTest, Utf8StartsWithTheByteOrderMark)
{
    // OneClass counts from 0, so 1 is the class "two,three", won by tickets 2 and 3. The mark
    // appears once, ahead of the header.
    EXPECT_EQ(ToHex(ResultCsv(ResultView::OneClass(1), ResultCsvEncoding::Utf8WithBom)),
              ToHex("\xef\xbb\xbf" + kHeaderUtf8 +
                    "1,\"say \"\"hi\"\"\",\"=\"\"02\"\"\",\"=\"\"222222\"\"\",\"two,three\"\r\n" +
                    "2," + Hex("e5 b1 b1 e7 94 b0") +
                    ",\"=\"\"03\"\"\",\"=\"\"333333\"\"\",\"two,three\"\r\n"));
}

// A name or class that a spreadsheet would run as a formula starts with an apostrophe, in both
// encodings; a group or number stays inside its ="…" string constant, leading zeros and all.
TEST_F(ResultCsvTest, NoCellRunsAsAFormula)
{
    struct Case
    {
        std::string name;
        std::string group;
        std::string number;
        // The line is without its final CR LF. Quotes are doubled twice in a group: a group of one
        // quote becomes ="""" as a string constant, and CSV quoting doubles those four to eight
        // and wraps the cell. A leading tab or CR gets the apostrophe too, but only the CR also
        // needs CSV quotes. In a=b the equals sign is not first, so the cell stays as it is.
        std::string line;
    } const cases[] = {
        {"=SUM(A1:A2)", "01", "093884", "1,'=SUM(A1:A2),\"=\"\"01\"\"\",\"=\"\"093884\"\"\",'=1+1"},
        {"+81-3-1234", "A", "1", "1,'+81-3-1234,\"=\"\"A\"\"\",\"=\"\"1\"\"\",'=1+1"},
        {"-1", "=1", "@2", "1,'-1,\"=\"\"=1\"\"\",\"=\"\"@2\"\"\",'=1+1"},
        {"@SUM(1)", "\"", "-", "1,'@SUM(1),\"=\"\"\"\"\"\"\"\"\",\"=\"\"-\"\"\",'=1+1"},
        {"=cmd|' /C calc'!A0", "0", "0",
         "1,'=cmd|' /C calc'!A0,\"=\"\"0\"\"\",\"=\"\"0\"\"\",'=1+1"},
        {"\tx", "0", "0", "1,'\tx,\"=\"\"0\"\"\",\"=\"\"0\"\"\",'=1+1"},
        {"\rx", "0", "0", "1,\"'\rx\",\"=\"\"0\"\"\",\"=\"\"0\"\"\",'=1+1"},
        {"a=b", "0", "0", "1,a=b,\"=\"\"0\"\"\",\"=\"\"0\"\"\",'=1+1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round reuses the fixture, so both tables are emptied first; otherwise the classes
        // of earlier rounds would pile up in the class column.
        ClearSearchTable();
        ClearPrizeTable();
        SetTickets({{c.name, c.group, c.number}});
        // This class matches whatever group and number the case has, so the ticket is listed in
        // both views. Its name is a formula as well, which covers the class column.
        AddClass("=1+1", {{"*", "*"}});
        RunWinningSearch();
        // The class column is "'=1+1" for one class and for the winners alike.
        for (const ResultView& view : {ResultView::Winners(), ResultView::OneClass(0)}) {
            EXPECT_EQ(ResultCsv(view, ResultCsvEncoding::Cp932), kHeaderCp932 + c.line + "\r\n");
            EXPECT_EQ(ResultCsv(view, ResultCsvEncoding::Utf8WithBom),
                      "\xef\xbb\xbf" + kHeaderUtf8 + c.line + "\r\n");
        }
    }
}

using ResultCsvPrizeTest = PrizeTablesTest;

// Each ticket's prize in a last column; after a blank line each holder's total, then all of them.
TEST_F(ResultCsvPrizeTest, APrizeColumnThenTheTotals)
{
    const std::string header = "Ｎｏ．,名前,組,番号,当たり種別,当せん金\r\n";
    // Ticket 4 won nothing and is left out, so ticket 5 is row 4. It did win a class, but one
    // without a prize, hence the empty last cell. An amount with commas is quoted while 300円 is
    // not.
    const std::string list =
        "1,yamada,\"=\"\"01\"\"\",\"=\"\"100001\"\"\",1 7,\"700,000,300円\"\r\n"
        "2,sato,\"=\"\"02\"\"\",\"=\"\"100002\"\"\",7,300円\r\n"
        "3,yamada,\"=\"\"03\"\"\",\"=\"\"100003\"\"\",k,ふるさと小包\r\n"
        "4,sato,\"=\"\"05\"\"\",\"=\"\"100005\"\"\",x,\r\n";
    // The empty cells keep the sums under the prize column. yamada has 700,000,000 + 300 from
    // ticket 1 and the parcel from ticket 3; sato has 300 from ticket 2 and nothing from ticket 5.
    // Together that is 700,000,600円 and one parcel. suzuki has no winning ticket and so no line.
    const std::string totals = "\r\n"
                               ",yamada,,,合計,\"700,000,300円、ふるさと小包 1本\"\r\n"
                               ",sato,,,合計,300円\r\n"
                               ",,,,総合計,\"700,000,600円、ふるさと小包 1本\"\r\n";
    const ResultView view = ResultView::Winners();
    EXPECT_EQ(ResultCsv(view, ResultCsvEncoding::Utf8WithBom, m_prizes),
              "\xef\xbb\xbf" + header + list + totals);
    // Decoding the output lets one expected text serve both encodings; this one has no byte order
    // mark.
    EXPECT_EQ(Cp932ToUtf8(ResultCsv(view, ResultCsvEncoding::Cp932, m_prizes)),
              header + list + totals);
}

TEST_F(ResultCsvPrizeTest, APrizeCodePage932CannotHoldIsWrittenWithAQuestionMark)
{
    // Index 2 is class k, won by ticket 3 alone. The first character after the equals sign has no
    // code page 932 form and becomes a single question mark, although it takes four bytes in
    // UTF-8.
    const ClassPrizes prizes = {std::nullopt, std::nullopt, Prize{std::nullopt, "=𠮷の小包"}};
    const std::string csv =
        Cp932ToUtf8(ResultCsv(ResultView::OneClass(2), ResultCsvEncoding::Cp932, prizes));
    // Kept from running as a formula as every other cell is.
    EXPECT_NE(csv.find(",k,'=?の小包\r\n"), std::string::npos) << csv;
    // The total starts with the prize's name because no yen were won, so this cell needs the
    // apostrophe as well.
    EXPECT_NE(csv.find(",,,,総合計,'=?の小包 1本\r\n"), std::string::npos) << csv;
    EXPECT_NE(ResultCsv(ResultView::OneClass(2), ResultCsvEncoding::Utf8WithBom, prizes)
                  .find(",k,'=𠮷の小包\r\n"),
              std::string::npos);
}

TEST_F(ResultCsvPrizeTest, WithoutPrizesTheFileIsAsBefore)
{
    for (const ResultCsvEncoding encoding :
         {ResultCsvEncoding::Cp932, ResultCsvEncoding::Utf8WithBom}) {
        // A list in which no class has a prize counts as no prizes: neither the extra column nor
        // the totals appear. It may also be shorter than the number of classes, here two entries
        // for four.
        EXPECT_EQ(ResultCsv(ResultView::Winners(), encoding, {std::nullopt, std::nullopt}),
                  ResultCsv(ResultView::Winners(), encoding));
    }
}

using ResultCsvFileTest = StoreFileTest;

TEST_F(ResultCsvFileTest, SavesWhatItBuildsAndCreatesNothingWhereItCannot)
{
    // No class is added and no search is run; the view without classes lists the tickets all the
    // same.
    SetTickets({{"a,b", "01", "111111"}});
    const ResultView view = ResultView::AllTickets(false);
    ASSERT_EQ(SaveResultCsv(PathOf("results.csv"), view, ResultCsvEncoding::Cp932), 0);
    EXPECT_EQ(ToHex(ReadBytes("results.csv")),
              ToHex(kHeaderCp932 + "1,\"a,b\",\"=\"\"01\"\"\",\"=\"\"111111\"\"\",\r\n"));
    // A missing folder makes the save return -1, and the folder is not created on the way.
    EXPECT_EQ(SaveResultCsv(PathOf("missing/results.csv"), view, ResultCsvEncoding::Utf8WithBom),
              -1);
    EXPECT_FALSE(std::filesystem::exists(PathOf("missing")));
}

} // namespace
} // namespace kasuberu::test
