/*
 * Pins down the tab-separated text that keeps the prizes of a draw's classes. Prizes are written
 * with DrawPrizesText, read back with ParseDrawPrizes, checked before keeping with DrawPrizesFault
 * and loaded beside a list of draws with LoadDrawPrizes. A prize is either an amount in yen or a
 * text in kind, and the two small builders make these forms. Faults are compared as whole
 * messages, so wording, file name and line number may not change unnoticed. IsUtf8 is tested on
 * its own at the end.
 */
#include "draws/draw_prizes.h"
#include "draws/draw_text.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace kasuberu {
namespace {

// The text stays empty: DrawPrizesFault refuses an amount with a text beside it.
ClassPrize Yen(const std::string& className, std::int64_t yen)
{
    return ClassPrize{className, {yen, {}}};
}

ClassPrize Kind(const std::string& className, const std::string& kind)
{
    return ClassPrize{className, {std::nullopt, kind}};
}

TEST(DrawPrizes, WrittenPrizesReadBackAsTheyWere)
{
    // 1 yen and kYenAmountMost are the ends of the range, and the last text is exactly
    // kMostPrizeKindBytes long. Digits and spaces inside a text do not make it an amount.
    const std::vector<ClassPrize> prizes = {Yen("1等", 700000000),
                                            Yen("1等の前後賞", kYenAmountMost),
                                            Yen("7等", 1),
                                            Kind("2等", "ふるさと小包"),
                                            Kind("特別賞", "大阪・関西万博 ペアチケット 1等 2枚"),
                                            Kind("3等", std::string(kMostPrizeKindBytes, 'x'))};
    const std::string text = DrawPrizesText(prizes);
    // The text opens with a comment line, so even the first class has a line break before it for
    // the searches below to match.
    EXPECT_EQ(text.substr(0, 1), "#");
    EXPECT_NE(text.find("\n1等\t700000000\n"), std::string::npos);
    EXPECT_NE(text.find("\n2等\tふるさと小包\n"), std::string::npos);
    std::vector<ClassPrize> read;
    std::string fault;
    ASSERT_TRUE(ParseDrawPrizes(text, "x.prizes.tsv", read, fault)) << fault;
    EXPECT_EQ(read, prizes);
    // A byte order mark, CR LF line ends, comments and blank lines are taken as the catalogue
    // takes them.
    ASSERT_TRUE(
        ParseDrawPrizes("\xEF\xBB\xBF# c\r\n\r\n1等\t0100\r\n", "x.prizes.tsv", read, fault))
        << fault;
    // The vector still held the six prizes of the first parse, so this also shows that a parse
    // replaces what it is given. The leading zero of 0100 is dropped.
    EXPECT_EQ(read, std::vector<ClassPrize>{Yen("1等", 100)});
}

TEST(DrawPrizes, ABadLineIsNamedAndLeavesNoPrizes)
{
    struct Case
    {
        std::string line;
        std::string fault;
    };
    const std::string tooLong(kMostPrizeKindBytes + 1, 'x');
    // The fault is the part after the line number, and an empty one means the line is taken. 0 and
    // 10000000001 are one step outside the range; the long run of nines exceeds 64 bits and must
    // get the range fault, not wrap round.
    const Case cases[] = {
        {"1等", "欄の数が 2 ではありません"},
        {"1等\t1\t2", "欄の数が 2 ではありません"},
        {"\t1000", "賞の名前が正しくありません"},
        {"1,等\t1000", "賞の名前が正しくありません"},
        {"1\x1b等\t1000", "賞の名前が正しくありません"},
        {"1\xff\t1000", "賞の名前が正しくありません"},
        {"1等\t0", "金額は 1 から 10000000000 円までです"},
        {"1等\t10000000001", "金額は 1 から 10000000000 円までです"},
        {"1等\t99999999999999999999999", "金額は 1 から 10000000000 円までです"},
        {"1等\t", "賞品がないか、100 バイトを超えています"},
        {"1等\t" + tooLong, "賞品がないか、100 バイトを超えています"},
        {"1等\t切手\x7fシート", "賞品が正しくありません"},
        {"1等\t切手\xc2\x9bシート", "賞品が正しくありません"},
        {"1等\t\xe5\x88", "賞品が正しくありません"},
        {"1等\t-100", ""}, // a text in kind, not an amount
    };
    for (const Case& c : cases) {
        std::vector<ClassPrize> prizes;
        std::string fault;
        // The bad line comes third, after a sound prize, so a parse that kept what it had read so
        // far would fail the check for no prizes.
        const std::string text = "# header\n2等\t切手シート\n" + c.line + "\n";
        EXPECT_EQ(ParseDrawPrizes(text, "a.prizes.tsv", prizes, fault), c.fault.empty()) << c.line;
        if (!c.fault.empty()) {
            EXPECT_EQ(fault, "a.prizes.tsv の 3 行目: " + c.fault) << c.line;
            EXPECT_TRUE(prizes.empty()) << c.line;
        }
    }
    std::vector<ClassPrize> prizes;
    std::string fault;
    EXPECT_FALSE(ParseDrawPrizes("1等\t1\n1等\t2\n", "a.prizes.tsv", prizes, fault));
    EXPECT_EQ(fault, "a.prizes.tsv の 2 行目: 同じ賞が2回あります");
}

TEST(DrawPrizes, PrizesToKeepAreCheckedAsTheFileIs)
{
    EXPECT_EQ(DrawPrizesFault({Yen("1等", 10000), Kind("2等", "ふるさと小包")}), "");
    EXPECT_EQ(DrawPrizesFault({Yen("1等", 10000), Yen("1等", 5)}),
              "賞品（1等）: 同じ賞が2回あります");
    // Digits alone would read back as an amount, and an amount has no text beside it.
    EXPECT_EQ(DrawPrizesFault({Kind("2等", "2000")}), "賞品（2等）: 賞品が正しくありません");
    // 100 is itself inside the range; the text beside it brings the fault, under the message for
    // amounts.
    EXPECT_EQ(DrawPrizesFault({ClassPrize{"1等", {100, "x"}}}),
              "賞品（1等）: 金額は 1 から 10000000000 円までです");
}

TEST(DrawPrizes, APrizeIsFoundByItsClassName)
{
    DrawEntry entry;
    entry.prizes = {Yen("1等", 10000), Kind("2等", "ふるさと小包")};
    ASSERT_NE(FindClassPrize(entry, "2等"), nullptr);
    EXPECT_EQ(FindClassPrize(entry, "2等")->prize.kind, "ふるさと小包");
    EXPECT_EQ(FindClassPrize(entry, "1等")->prize.yen, 10000);
    EXPECT_EQ(FindClassPrize(entry, "3等"), nullptr);
}

TEST(DrawPrizes, EachDrawGetsItsFilesPrizesOrAFaultNamingTheFile)
{
    test::TempFolder temp;
    const std::filesystem::path& folder = temp.Path();
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // load.
    std::ofstream(DrawPrizesPath(folder, "good"), std::ios::binary) << "1等\t10000\n";
    std::ofstream(DrawPrizesPath(folder, "bad"), std::ios::binary) << "# h\n1等\t0\n";
    // A folder under the file's name exists but cannot be read, which is a fault; a draw with no
    // such file at all is not.
    std::filesystem::create_directory(DrawPrizesPath(folder, "folder"));
    std::vector<DrawEntry> entries(4);
    entries[0].name = "good";
    entries[1].name = "missing";
    entries[2].name = "bad";
    entries[3].name = "folder";
    entries[1].prizes = {Yen("1等", 1)}; // none on disk: gone
    std::vector<std::string> faults;
    LoadDrawPrizes(folder, entries, faults);
    EXPECT_EQ(entries[0].prizes, std::vector<ClassPrize>{Yen("1等", 10000)});
    for (std::size_t i = 1; i < entries.size(); ++i) {
        EXPECT_TRUE(entries[i].prizes.empty()) << entries[i].name;
    }
    EXPECT_EQ(faults, (std::vector<std::string>{
                          "bad.prizes.tsv の 2 行目: 金額は 1 から 10000000000 円までです",
                          "folder.prizes.tsv を読み込めません"}));
}

TEST(DrawText, Utf8IsToldFromOtherBytes)
{
    // These include the first two-byte character, a four-byte one and U+FFFF, the last of three
    // bytes. Empty text counts as UTF-8.
    for (const char* text : {"", "abc", "賞品", "\xc2\x80", "\xf0\x9f\x8e\x81", "\xef\xbf\xbf"}) {
        EXPECT_TRUE(IsUtf8(text)) << text;
    }
    // A lone trail byte, a cut sequence, overlong forms, a surrogate, past U+10FFFF.
    for (const char* text : {"\x80", "\xe8\xb3", "\xc0\xaf", "\xe0\x80\xaf", "\xed\xa0\x80",
                             "\xf4\x90\x80\x80", "\xff"}) {
        EXPECT_FALSE(IsUtf8(text)) << text;
    }
}

} // namespace
} // namespace kasuberu
