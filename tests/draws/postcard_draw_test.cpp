/*
 * Checks how a お年玉付郵便はがき draw, typed into the boxes of a dialog, becomes a prize list, a winning
 * file and a catalogue entry. PostcardDrawFault checks a whole draw, and PostcardExtraClassFault
 * checks one further class that is about to join it. 1等, 2等 and 3等 have fixed lengths of 6, 4 and
 * 2 digits; extra classes come after them with a name, length, numbers and 組 of their own. The
 * tests begin with the sound draw of Draw2027 and alter it.
 */
#include "draws/postcard_draw.h"

#include "report/cp932_codec.h"

#include <gtest/gtest.h>

namespace kasuberu {
namespace {

// 2027's numbers are invented for the test.
PostcardDraw Draw2027()
{
    PostcardDraw draw;
    draw.year = 2027;
    // Numbers are kept as text, so the leading zero survives into the file.
    draw.first = "012345";
    draw.second = "6789";
    draw.third = {"01", "23", "45"};
    draw.claim = ClaimPeriod{{2027, 1, 19}, {2027, 7, 20}};
    return draw;
}

TEST(PostcardDraw, MakesThePrizeListInTheProgramsNotation)
{
    const PostcardDraw draw = Draw2027();
    EXPECT_EQ(PostcardDrawFault(draw, Utf8ToCp932), std::nullopt);
    // A class is its name and count of pairs, then one line of 組 and number for each pair, with CR
    // LF ends. 93 99 is 等 in code page 932. 1等 is matched in full, while 2等 and 3等 have a star
    // before their last digits.
    EXPECT_EQ(PostcardWinningFile(draw, Utf8ToCp932), "1\x93\x99,1\r\n*,012345\r\n"
                                                      "2\x93\x99,1\r\n*,*6789\r\n"
                                                      "3\x93\x99,3\r\n*,*01\r\n*,*23\r\n*,*45\r\n");
    // The 令和 year is the year less 2018, so 2027 gives 9. The first year is written as 1, not 元.
    EXPECT_EQ(PostcardTitle(2027), "2027年（令和9年）お年玉付郵便はがき");
    EXPECT_EQ(PostcardTitle(2019), "2019年（令和1年）お年玉付郵便はがき");
    const DrawEntry entry = PostcardEntry(draw);
    EXPECT_EQ(entry.title, PostcardTitle(2027));
    EXPECT_TRUE(entry.own && entry.claim);
}

// Each fault names the box that holds it, for the dialog to show.
TEST(PostcardDraw, EachBoxTakesDigitsOfItsLengthOnly)
{
    struct Case
    {
        void (*change)(PostcardDraw&);
        PostcardFault fault;
    };
    const PostcardFault first{PostcardField::First, "1等は 6 けたの数字で入力してください。",
                              std::nullopt};
    const PostcardFault second{PostcardField::Second, "2等は下 4 けたの数字で入力してください。",
                               std::nullopt};
    const PostcardFault third{PostcardField::Third,
                              "3等は下 2 けたの数字を 2 つか 3 つ入力してください。", std::nullopt};
    const PostcardFault year{PostcardField::Year, "年は 2019 以降の西暦で入力してください。",
                             std::nullopt};
    // Full-width digits are refused here, though the 1等 of a ジャンボ draw takes them. The two years
    // lie outside either end of what is allowed and share one message, which speaks of the lower
    // end only.
    const Case cases[] = {
        {[](PostcardDraw& d) { d.first = "12345"; }, first},
        {[](PostcardDraw& d) { d.first = "1234567"; }, first},
        {[](PostcardDraw& d) { d.first = "12345a"; }, first},
        {[](PostcardDraw& d) { d.first = "*12345"; }, first},
        {[](PostcardDraw& d) { d.second = "５０３７"; }, second},
        {[](PostcardDraw& d) { d.second = "503"; }, second},
        {[](PostcardDraw& d) { d.third = {"01"}; }, third},
        {[](PostcardDraw& d) {
             d.third = {"01", "02", "03", "04"};
         },
         third},
        {[](PostcardDraw& d) {
             d.third = {"01", "2"};
         },
         third},
        {[](PostcardDraw& d) { d.year = 2018; }, year},
        {[](PostcardDraw& d) { d.year = 10000; }, year},
        {[](PostcardDraw& d) {
             d.claim = ClaimPeriod{{2027, 7, 20}, {2027, 1, 19}};
         },
         {PostcardField::ClaimEnd, "引換期間の終わりが始まりより前です。", std::nullopt}},
    };
    for (const Case& c : cases) {
        PostcardDraw draw = Draw2027();
        c.change(draw);
        // Compares the whole fault, so it also holds that no extra class is named.
        EXPECT_EQ(PostcardDrawFault(draw, Utf8ToCp932), c.fault) << c.fault.message;
    }
}

// Prizes typed for the classes are kept with the draw, in kind or as an amount; a prize the
// prizes file cannot hold is refused at its class's box.
TEST(PostcardDraw, PrizesTypedForTheClassesAreKeptInKindOrAsAnAmount)
{
    PostcardDraw draw = Draw2027();
    // One place each for 1等, 2等 and 3等. The empty one for 2等 gives no prize in the entry, where 3等
    // follows 1等 directly.
    draw.prizes = {"現金", "", "切手シート"};
    // 1万 reads as an amount and is kept as 10,000 yen; the texts above are not amounts and are
    // kept in kind.
    draw.extras = {{"特別賞", 5, {"12345"}, "01", "1万"}};
    ASSERT_EQ(PostcardDrawFault(draw, Utf8ToCp932), std::nullopt);
    EXPECT_EQ(PostcardEntry(draw).prizes,
              (std::vector<ClassPrize>{{"1等", {std::nullopt, "現金"}},
                                       {"3等", {std::nullopt, "切手シート"}},
                                       {"特別賞", {10'000, ""}}}));

    // One byte over the limit of 100.
    const std::string tooLong(101, 'x');
    draw.prizes[1] = tooLong;
    EXPECT_EQ(
        PostcardDrawFault(draw, Utf8ToCp932),
        (PostcardFault{PostcardField::SecondPrize,
                       "「2等」の賞品：賞品がないか、100 バイトを超えています。", std::nullopt}));
    // Emptied again so that the prize of the extra class is the one fault left. That fault carries
    // the place of the class, 0, which the fault of 2等 does not have.
    draw.prizes[1].clear();
    draw.extras[0].prize = tooLong;
    EXPECT_EQ(PostcardDrawFault(draw, Utf8ToCp932),
              (PostcardFault{PostcardField::ExtraPrize,
                             "「特別賞」の賞品：賞品がないか、100 バイトを超えています。", 0}));
}

// 特別賞: the last 5 digits of group 01 only, as the rare class limited to some cards.
PostcardExtraClass Special()
{
    return {"特別賞", 5, {"12345"}, "01"};
}

TEST(PostcardDraw, ExtraClassesFollowTheThreeInTheSameNotation)
{
    PostcardDraw draw = Draw2027();
    // The last class names no 組 and gets the star, which stands for any. With six digits its
    // number is complete, so no star goes before it.
    draw.extras = {Special(), {"切手シート賞", 2, {"67", "89"}, "*"}, {"全番号賞", 6, {"654321"}}};
    EXPECT_EQ(PostcardDrawFault(draw, Utf8ToCp932), std::nullopt);
    const std::vector<PrizeListClass> list = PostcardPrizeList(draw);
    // Three fixed classes and three extra ones, so the extras start at place 3.
    ASSERT_EQ(list.size(), 6U);
    EXPECT_EQ(list[3].name, "特別賞");
    EXPECT_EQ(list[3].pairs, (std::vector<std::pair<std::string, std::string>>{{"01", "*12345"}}));
    EXPECT_EQ(list[4].pairs.size(), 2U);
    EXPECT_EQ(list[4].pairs[1], (std::pair<std::string, std::string>{"*", "*89"}));
    EXPECT_EQ(list[5].pairs[0], (std::pair<std::string, std::string>{"*", "654321"}));
    // 特別賞 in code page 932: 93 C1 95 CA 8F DC.
    const std::string file = PostcardWinningFile(draw, Utf8ToCp932);
    EXPECT_NE(file.find("3\x93\x99,3\r\n*,*01\r\n*,*23\r\n*,*45\r\n"
                        "\x93\xC1\x95\xCA\x8F\xDC,1\r\n01,*12345\r\n"),
              std::string::npos);
}

// The fault names the class and its box; a class in the list is named by its place too.
TEST(PostcardDraw, AWrongExtraClassIsRefusedByItsName)
{
    struct Case
    {
        void (*change)(PostcardExtraClass&);
        PostcardField field;
        const char* fault; // null: checked below
    };
    const char* numbers = "「特別賞」は下 5 けたの数字を 1 つから 32 個まで入力してください。";
    const char* digits = "「特別賞」のけた数は 1 から 6 で入力してください。";
    const char* group = "「特別賞」の組は 8 文字までの数字と * で入力してください。";
    // Each row spoils one value of a sound class. The lengths tried lie just past the limits: 33
    // numbers, 0 and 7 digits, 251 bytes of name and 9 characters of 組. The name 2等 clashes with a
    // fixed class, not with another extra one.
    const Case cases[] = {
        {[](PostcardExtraClass& c) { c.numbers = {"1234"}; }, PostcardField::ExtraNumbers, numbers},
        {[](PostcardExtraClass& c) { c.numbers = {"123456"}; }, PostcardField::ExtraNumbers,
         numbers},
        {[](PostcardExtraClass& c) { c.numbers = {"1234a"}; }, PostcardField::ExtraNumbers,
         numbers},
        {[](PostcardExtraClass& c) { c.numbers.clear(); }, PostcardField::ExtraNumbers, numbers},
        {[](PostcardExtraClass& c) { c.numbers.assign(33, "12345"); }, PostcardField::ExtraNumbers,
         numbers},
        {[](PostcardExtraClass& c) { c.digits = 7; }, PostcardField::ExtraDigits, digits},
        {[](PostcardExtraClass& c) { c.digits = 0; }, PostcardField::ExtraDigits, digits},
        {[](PostcardExtraClass& c) { c.name.clear(); }, PostcardField::ExtraName,
         "追加の賞の名前を入力してください。"},
        {[](PostcardExtraClass& c) { c.name = "特別\t賞"; }, PostcardField::ExtraName,
         "「特別\t賞」の名前に制御文字や , は使えません。"},
        {[](PostcardExtraClass& c) { c.name = "特別,賞"; }, PostcardField::ExtraName,
         "「特別,賞」の名前に制御文字や , は使えません。"},
        {[](PostcardExtraClass& c) { c.name = "特別賞\xF0\x9F\x8E\x8D"; }, PostcardField::ExtraName,
         "「特別賞\xF0\x9F\x8E\x8D」の名前に Shift-JIS で表せない文字があります。"},
        {[](PostcardExtraClass& c) { c.name = std::string(251, 'A'); }, PostcardField::ExtraName,
         nullptr}, // too long
        {[](PostcardExtraClass& c) { c.name = "2等"; }, PostcardField::ExtraName,
         "「2等」はほかの賞と同じ名前です。"},
        {[](PostcardExtraClass& c) { c.group = "0A"; }, PostcardField::ExtraGroup, group},
        {[](PostcardExtraClass& c) { c.group = "123456789"; }, PostcardField::ExtraGroup, group},
        {[](PostcardExtraClass& c) { c.group.clear(); }, PostcardField::ExtraGroup, group},
    };
    for (const Case& c : cases) {
        // Second in the list after a sound class, and again about to join that class.
        PostcardDraw draw = Draw2027();
        // The spoilt class is second, so its fault has to carry place 1; a check that gave 0 for
        // any extra class would fail.
        draw.extras = {{"切手シート賞", 2, {"67"}}, Special()};
        c.change(draw.extras[1]);
        const std::optional<PostcardFault> listed = PostcardDrawFault(draw, Utf8ToCp932);
        ASSERT_TRUE(listed);
        EXPECT_EQ(listed->field, c.field) << listed->message;
        EXPECT_EQ(listed->extraClass, 1U) << listed->message;
        if (c.fault) {
            EXPECT_EQ(listed->message, c.fault);
        } else {
            EXPECT_NE(listed->message.find("の名前が長すぎます（Shift-JIS で 250 バイトまで）"),
                      std::string::npos);
        }
        // A copy, because the next line removes the class from the draw. It then joins a draw
        // without itself and cannot clash with its own name.
        const PostcardExtraClass joining = draw.extras[1];
        draw.extras.pop_back();
        // The message is the same as for the listed class, but a class that has not joined has no
        // place to give.
        EXPECT_EQ(PostcardExtraClassFault(joining, draw, Utf8ToCp932),
                  (PostcardFault{c.field, listed->message, std::nullopt}));
    }
    // 250 bytes of code page 932 is the most a class name holds: 125 kanji are 375 UTF-8 bytes.
    PostcardDraw longest = Draw2027();
    longest.extras = {Special()};
    longest.extras[0].name.clear();
    for (int i = 0; i < 125; ++i) {
        longest.extras[0].name += "賞";
    }
    EXPECT_EQ(PostcardDrawFault(longest, Utf8ToCp932), std::nullopt);
}

TEST(PostcardDraw, NeverMoreClassesThanTheTableHolds)
{
    PostcardDraw draw = Draw2027();
    // 29 extra classes and the three fixed ones make 32. The names differ, as a repeated name
    // would be a fault of its own.
    for (int i = 0; i < 29; ++i) {
        draw.extras.push_back({"賞" + std::to_string(i), 2, {"01"}});
    }
    EXPECT_EQ(PostcardDrawFault(draw, Utf8ToCp932), std::nullopt);
    const PostcardExtraClass thirtieth{"賞29", 2, {"01"}};
    const char* limit = "追加の賞は 29 までです。";
    // The class is sound in itself; the count alone refuses it, before it joins.
    EXPECT_EQ(PostcardExtraClassFault(thirtieth, draw, Utf8ToCp932),
              (PostcardFault{PostcardField::ExtraCount, limit, std::nullopt}));
    draw.extras.push_back(thirtieth);
    // Once it is in the list the same fault carries place 0, not that of the class added last.
    EXPECT_EQ(PostcardDrawFault(draw, Utf8ToCp932),
              (PostcardFault{PostcardField::ExtraCount, limit, 0}));
    // Of two classes with the same name, the first is the one named.
    draw.extras = {Special(), Special()};
    EXPECT_EQ(PostcardDrawFault(draw, Utf8ToCp932),
              (PostcardFault{PostcardField::ExtraName, "「特別賞」はほかの賞と同じ名前です。", 0}));
}

} // namespace
} // namespace kasuberu
