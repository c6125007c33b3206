/*
 * Checks how a ジャンボ draw, entered class by class, becomes the pairs of 組 and number that the
 * search matches. LotteryDrawFault accepts or refuses a draw, LotteryPrizeList expands it into
 * pairs, LotteryWinningFile writes these out, and LotteryPrizes and LotteryEntry give the amounts
 * and the catalogue entry. 前後賞 and 組違い賞 are not entered but made from the first class, and stand
 * right behind it in the list. The tests start from the sound draw of Draw2017 and change a little
 * of it, so a different result comes from that change.
 */
#include "draws/lottery_draw.h"

#include "draws/group_patterns.h"

#include "file_bytes.h"
#include "report/cp932_codec.h"
#include "report/quick_check.h"
#include "store/records.h"
#include "table_entries.h"
#include "table_fixture.h"

#include <gtest/gtest.h>

namespace kasuberu {
namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// The order differs from the fields of LotteryClass: prize and lastDigits come last so that
// classes without them can leave them out. lastDigits stays 0 except for the LastDigits form.
LotteryClass Class(std::string name, LotteryForm form, std::vector<LotteryNumber> numbers,
                   std::string prize = {}, int lastDigits = 0)
{
    return LotteryClass{std::move(name), std::move(prize), form, lastDigits, std::move(numbers)};
}

// The 2017 年末ジャンボ (第731回) as its official results page states it.
LotteryDraw Draw2017()
{
    LotteryDraw draw;
    draw.title = "2017年（平成29年）年末ジャンボ宝くじ（第731回）";
    draw.lottery = "年末ジャンボ宝くじ";
    draw.drawDate = {2017, 12, 31};
    // Tests refer to these classes by index, 0 for 1等 up to 6 for 7等, so a class added or moved
    // here shifts what they change and expect.
    draw.classes = {
        Class("1等", LotteryForm::GroupAndNumber, {{"165", "186859"}}, "7億円"),
        Class("2等", LotteryForm::GroupLastDigit, {{"4", "133153"}}),
        Class("3等", LotteryForm::EveryGroup, {{"", "194314"}}),
        Class("4等", LotteryForm::EveryGroup,
              {{"", "184793"},
               {"", "152618"},
               {"", "144606"},
               {"", "145961"},
               {"", "100987"},
               {"", "188864"},
               {"", "193880"}}),
        Class("5等", LotteryForm::LastDigits, {{"", "973"}}, {}, 3),
        Class("6等", LotteryForm::LastDigits, {{"", "57"}}, {}, 2),
        Class("7等", LotteryForm::LastDigits, {{"", "5"}}, "300円", 1),
    };
    // Both made classes are on without being switched on here; tests that want them gone set on to
    // false.
    draw.neighbours.prize = "1億5千万円";
    draw.otherGroups.prize = "10万円";
    return draw;
}

// The shipped file is this draw's list: 組違い賞 leaves out 組 165 however it is written.
TEST(LotteryDraw, TheShipped2017DrawIsItsPrizeList)
{
    const LotteryDraw draw = Draw2017();
    ASSERT_EQ(LotteryDrawFault(draw, Utf8ToCp932), std::nullopt);
    const std::string file = LotteryWinningFile(draw, Utf8ToCp932);
    // Both copies must equal the written file byte for byte, so a change in how the file is
    // written has to be made in them too.
    EXPECT_EQ(test::FileBytes(KASUBERU_SHIPPED_DRAWS "/jumbo-2017-731.ban"), file);
    EXPECT_EQ(test::FileBytes(KASUBERU_EXAMPLES "/jumbo-2017-731.ban"), file);
    const std::vector<PrizeListClass> list = LotteryPrizeList(draw);
    // Seven entered classes and two made ones. The made ones take places 1 and 2, which moves 2等
    // to 3 and 5等 to 6.
    ASSERT_EQ(list.size(), 9u);
    EXPECT_EQ(list[1].name, "1等の前後賞");
    // One below and one above 186859, in the same 組.
    EXPECT_EQ(list[1].pairs, (Pairs{{"165", "186858"}, {"165", "186860"}}));
    EXPECT_EQ(list[2].name, "1等の組違い賞");
    EXPECT_EQ(list[2].pairs.size(), 15u);
    // A GroupLastDigit class puts the star before the 組 digit, and a LastDigits class puts it
    // before the number and takes any 組.
    EXPECT_EQ(list[3].pairs, (Pairs{{"*4", "133153"}}));
    EXPECT_EQ(list[6].pairs, (Pairs{{"*", "*973"}}));
    // Classes without a prize text have no entry. The texts are turned into yen: 1億5千万円 is
    // 100,000,000 + 50,000,000. The made classes are keyed by their made names.
    const std::map<std::string, std::int64_t> prizes{{"1等", 700'000'000},
                                                     {"1等の前後賞", 150'000'000},
                                                     {"1等の組違い賞", 100'000},
                                                     {"7等", 300}};
    EXPECT_EQ(LotteryPrizes(draw), prizes);
    const DrawEntry entry = LotteryEntry(draw);
    EXPECT_EQ(entry.lottery, "年末ジャンボ宝くじ");
    EXPECT_EQ(entry.year, 2017);
    EXPECT_EQ(entry.title, draw.title);
    // Draw2017 sets no claim period, so the entry has none either.
    EXPECT_TRUE(entry.own && entry.drawDate && !entry.claim);
}

// A 1等 組 below 100 is given in every spelling a ticket may carry, for 1等 and 前後賞 alike,
// and 前後賞 wraps inside 100000..199999.
TEST(LotteryDraw, GroupSpellingsAndWrappingNeighbours)
{
    struct Case
    {
        LotteryNumber first;
        Pairs firstPairs;
        Pairs neighbours;
    };
    // The lower neighbour comes first in each spelling, then the upper one. For 100000 the lower
    // wraps to 199999; for 199999 the upper wraps to 100000. Full-width digits are taken and come
    // out as ASCII. 組 22 has two digits, so just two spellings, 22 and 022.
    const Case cases[] = {
        {{"6", "100000"},
         {{"6", "100000"}, {"06", "100000"}, {"006", "100000"}},
         {{"6", "199999"},
          {"06", "199999"},
          {"006", "199999"},
          {"6", "100001"},
          {"06", "100001"},
          {"006", "100001"}}},
        {{"０６", "１９９９９９"},
         {{"6", "199999"}, {"06", "199999"}, {"006", "199999"}},
         {{"6", "199998"},
          {"06", "199998"},
          {"006", "199998"},
          {"6", "100000"},
          {"06", "100000"},
          {"006", "100000"}}},
        {{"022", "146504"},
         {{"22", "146504"}, {"022", "146504"}},
         {{"22", "146503"}, {"022", "146503"}, {"22", "146505"}, {"022", "146505"}}},
    };
    for (const Case& c : cases) {
        LotteryDraw draw = Draw2017();
        draw.classes[0].numbers = {c.first};
        ASSERT_EQ(LotteryDrawFault(draw, Utf8ToCp932), std::nullopt) << c.first.group;
        const std::vector<PrizeListClass> list = LotteryPrizeList(draw);
        EXPECT_EQ(list[0].pairs, c.firstPairs) << c.first.group;
        EXPECT_EQ(list[1].pairs, c.neighbours) << c.first.group;
    }
}

// However the 1等's 組 is typed ("6", "06", "006", "００６"), the list is that of its value, whose
// 組違い patterns group_patterns_test proves against every ticket 組.
TEST(LotteryDraw, AFirstGroupTypedWithLeadingZerosIsTheSameGroup)
{
    // This range covers values of one, two and three digits, which have three, two and one
    // spellings.
    for (int group = 1; group <= 200; ++group) {
        Pairs spellings;
        Pairs otherGroups;
        for (const std::string& spelling : GroupSpellings(group)) {
            spellings.emplace_back(spelling, "186859");
        }
        // The patterns depend on the 組 alone, so each is paired with the same winning number.
        for (const std::string& pattern : OtherGroupPatterns(group)) {
            otherGroups.emplace_back(pattern, "186859");
        }
        std::vector<std::string> typed = GroupSpellings(group);
        std::string fullWidth; // ０..９ are EF BC 90..99
        // The last spelling is the three-digit one, so 6 is typed as ００６. The final byte is 0x90
        // plus the digit: 6 gives EF BC 96.
        for (const char digit : typed.back()) {
            fullWidth += std::string("\xEF\xBC") + static_cast<char>('\x90' + (digit - '0'));
        }
        typed.push_back(fullWidth);
        for (const std::string& first : typed) {
            LotteryDraw draw = Draw2017();
            draw.classes[0].numbers = {{first, "186859"}};
            ASSERT_EQ(LotteryDrawFault(draw, Utf8ToCp932), std::nullopt) << first;
            const std::vector<PrizeListClass> list = LotteryPrizeList(draw);
            // Places 0 and 2 are 1等 and its 組違い賞. Both must come out the same for each way of
            // typing the 組.
            EXPECT_EQ(list[0].pairs, spellings) << first;
            EXPECT_EQ(list[2].pairs, otherGroups) << first;
        }
    }
}

// Off, a made class is not in the list; with no 1等 numbers neither is; a 1等 named otherwise
// names them after itself.
TEST(LotteryDraw, MadeClassesFollowTheFirstClass)
{
    // Returns the names of the first three classes, enough to show which made classes are there.
    // The draws here have at least seven classes, so the resize cuts and never pads with empty
    // names.
    const auto names = [](const LotteryDraw& draw) {
        std::vector<std::string> list;
        for (const PrizeListClass& cls : LotteryPrizeList(draw)) {
            list.push_back(cls.name);
        }
        list.resize(3);
        return list;
    };
    LotteryDraw mini = Draw2017();
    mini.otherGroups.on = false; // ミニ have no 組違い賞
    EXPECT_EQ(names(mini), (std::vector<std::string>{"1等", "1等の前後賞", "2等"}));
    LotteryDraw bare = Draw2017();
    bare.neighbours.on = false;
    bare.otherGroups.on = false;
    EXPECT_EQ(names(bare), (std::vector<std::string>{"1等", "2等", "3等"}));
    LotteryDraw empty = Draw2017();
    // 1等 itself stays in the list without numbers; only the classes made from it go.
    empty.classes[0].numbers.clear();
    EXPECT_EQ(names(empty), (std::vector<std::string>{"1等", "2等", "3等"}));
    LotteryDraw typing = Draw2017(); // a 1等 whose 組 is not typed yet makes no pairs
    // The list is asked for without a fault check before it, so it has to cope with a half-typed
    // draw: one number lacks its 組, the other has four digits of six. Neither gives a pair, but
    // the made classes keep their places.
    typing.classes[0].numbers = {{"", "186859"}, {"16", "1868"}};
    EXPECT_EQ(names(typing), (std::vector<std::string>{"1等", "1等の前後賞", "1等の組違い賞"}));
    EXPECT_TRUE(LotteryPrizeList(typing)[2].pairs.empty());
    LotteryDraw named = Draw2017();
    named.classes[0].name = "特賞";
    EXPECT_EQ(names(named), (std::vector<std::string>{"特賞", "特賞の前後賞", "特賞の組違い賞"}));
    // The amounts are looked up by class name, so they must follow the new name as well.
    EXPECT_EQ(LotteryPrizes(named).count("特賞の前後賞"), 1u);
}

using LotteryDrawSearch = test::TableFixture;

// The list against the real search: 1等 never also wins its own 組違い賞, every other pair of
// classes adds up (1等 and 7等 of one ticket).
TEST_F(LotteryDrawSearch, FirstPrizeIsNotAlsoItsOtherGroupPrize)
{
    LotteryDraw draw = Draw2017();
    // The number ends in 5, the 7等 digit, so tickets with the full number win 7等 on top of 1等 or
    // 組違い賞.
    draw.classes[0].numbers = {{"6", "186855"}};
    for (const PrizeListClass& cls : LotteryPrizeList(draw)) {
        test::Pairs pairs;
        for (const auto& [group, number] : cls.pairs) {
            pairs.emplace_back(group, number);
        }
        // Classes are added in list order, because the bits of the result mask are compared by
        // place in the list.
        test::AddClass(cls.name, pairs);
    }
    struct Case
    {
        const char* group;
        const char* number;
        std::uint32_t classes; // bit 0: 1等, 1: 前後賞, 2: 組違い賞, 3: 2等 ... 8: 7等
    };
    // 0x101 is 1等 with 7等, and 0x104 is 組違い賞 with 7等. Number 186854 in 組 006 is a neighbour and
    // ends in 4, so it wins 前後賞 alone; in 組 7 it wins nothing, since 前後賞 needs the 組 of 1等. 組 14
    // fits the 2等 pattern *4, and 100973 ends in the 973 of 5等.
    const Case cases[] = {
        {"6", "186855", 0x101},   {"06", "186855", 0x101},  {"006", "186855", 0x101},
        {"16", "186855", 0x104},  {"60", "186855", 0x104},  {"0", "186855", 0x104},
        {"106", "186855", 0x104}, {"006", "186854", 0x002}, {"6", "186856", 0x002},
        {"7", "186854", 0x000},   {"14", "133153", 0x008},  {"114", "100973", 0x040},
    };
    for (const Case& c : cases) {
        QuickCheckResult result{};
        ASSERT_EQ(RunQuickCheck(c.group, c.number, result), 0);
        EXPECT_EQ(result.mask, c.classes) << c.group << " " << c.number;
    }
}

TEST(LotteryDraw, EachFaultNamesItsFieldAndClass)
{
    struct Case
    {
        // A plain function pointer is enough, as the lambdas capture nothing.
        void (*change)(LotteryDraw&);
        LotteryField field;
        // Index into the draw's classes. Faults of 前後賞 and 組違い賞 carry 0, the class they are made
        // from.
        std::optional<std::size_t> lotteryClass;
        // With nullptr the text is not compared, only the field and the class.
        const char* message;
    };
    // A name may not clash with a made one either, hence 1等の前後賞 typed for the third class. The
    // name of 245 bytes is refused at the first class, whose name also has to carry の前後賞 or の組違い賞,
    // 8 and 10 bytes more in code page 932.
    const Case cases[] = {
        {[](LotteryDraw& d) { d.title.clear(); }, LotteryField::Title, std::nullopt,
         "くじの名前を入力してください。"},
        {[](LotteryDraw& d) { d.title += "\t"; }, LotteryField::Title, std::nullopt,
         "くじの名前に制御文字は使えません。"},
        {[](LotteryDraw& d) {
             // Month and day are each in range, but February has no 30th.
             d.drawDate = {2017, 2, 30};
         },
         LotteryField::DrawDate, std::nullopt, "抽せん日が正しい日付ではありません。"},
        {[](LotteryDraw& d) { d.drawDate = {}; }, LotteryField::DrawDate, std::nullopt,
         "抽せん日が正しい日付ではありません。"},
        {[](LotteryDraw& d) {
             // The end is a single day before the start.
             d.claim = ClaimPeriod{{2018, 1, 5}, {2018, 1, 4}};
         },
         LotteryField::ClaimEnd, std::nullopt, "引換期間の終わりが始まりより前です。"},
        {[](LotteryDraw& d) { d.classes.clear(); }, LotteryField::ClassCount, std::nullopt,
         "賞を 1 つ以上入力してください。"},
        {[](LotteryDraw& d) { d.classes[2].name.clear(); }, LotteryField::ClassName, 2,
         "3 番目の賞の名前を入力してください。"},
        {[](LotteryDraw& d) { d.classes[2].name = "2等"; }, LotteryField::ClassName, 2,
         "「2等」はほかの賞と同じ名前です。"},
        {[](LotteryDraw& d) { d.classes[2].name = "1等の前後賞"; }, LotteryField::ClassName, 2,
         "「1等の前後賞」はほかの賞と同じ名前です。"},
        {[](LotteryDraw& d) { d.classes[1].name = "😀"; }, LotteryField::ClassName, 1,
         "「😀」の名前に Shift-JIS で表せない文字があります。"},
        {[](LotteryDraw& d) { d.classes[0].name = "1,等"; }, LotteryField::ClassName, 0,
         "「1,等」の名前に制御文字や , は使えません。"},
        {[](LotteryDraw& d) { d.classes[0].name = std::string(245, 'a'); }, LotteryField::ClassName,
         0, nullptr},
        {[](LotteryDraw& d) { d.classes[3].prize = "7億ドル"; }, LotteryField::ClassPrize, 3,
         "「4等」の賞金は 7億円、1億5千万円、3,000円 のように 100億円までで入力してください。"},
        {[](LotteryDraw& d) { d.neighbours.prize = "101億"; }, LotteryField::NeighboursPrize, 0,
         "「1等の前後賞」の賞金は 7億円、1億5千万円、3,000円 のように 100億円までで入力してくだ"
         "さい。"},
        {[](LotteryDraw& d) { d.otherGroups.prize = "0円"; }, LotteryField::OtherGroupsPrize, 0,
         nullptr},
        {[](LotteryDraw& d) { d.classes[4].lastDigits = 6; }, LotteryField::ClassDigits, 4,
         "「5等」のけた数は 1 から 5 で入力してください。"},
        {[](LotteryDraw& d) { d.classes[3].numbers.clear(); }, LotteryField::ClassNumber, 3,
         "「4等」の番号を入力してください。"},
        // Three 1等 in three 組 need three sets of 15 組違い patterns.
        {[](LotteryDraw& d) {
             // 1等 has 3 pairs and 前後賞 6, which fit; 組違い賞 is the first to pass 32 with 3 × 15 = 45.
             d.classes[0].numbers = {{"165", "186859"}, {"123", "100001"}, {"145", "100002"}};
         },
         LotteryField::PairCount, 0,
         "「1等の組違い賞」の組と番号の組み合わせが 45 あります。1 つの賞に 32 までです。"},
        {[](LotteryDraw& d) {
             // Three spellings of 組 6 for each of 11 numbers make 33 pairs, one too many. Equal
             // numbers are counted again, not merged. 前後賞 would have more still, but 1等 is the one
             // named.
             d.classes[0].numbers.assign(11, {"6", "186859"});
         },
         LotteryField::PairCount, 0,
         "「1等」の組と番号の組み合わせが 33 あります。1 つの賞に 32 までです。"},
        {[](LotteryDraw& d) {
             // 24 classes join the seven, and with the two made ones that is 33, one over the
             // limit. Their names run on from 8等, so no name is used twice.
             for (int i = 8; i <= 31; ++i) {
                 d.classes.push_back(
                     Class(std::to_string(i) + "等", LotteryForm::EveryGroup, {{"", "100000"}}));
             }
         },
         LotteryField::ClassCount, std::nullopt,
         "賞が前後賞と組違い賞を含めて 33 あります。32 までです。"},
    };
    for (const Case& c : cases) {
        LotteryDraw draw = Draw2017();
        c.change(draw);
        const std::optional<LotteryFault> fault = LotteryDrawFault(draw, Utf8ToCp932);
        // Stops here when there is no fault, since the lines below read through the optional.
        ASSERT_TRUE(fault.has_value()) << static_cast<int>(c.field);
        EXPECT_EQ(fault->field, c.field) << fault->message;
        EXPECT_EQ(fault->lotteryClass, c.lotteryClass) << fault->message;
        if (c.message != nullptr) {
            EXPECT_EQ(fault->message, c.message);
        }
    }
}

// A number that does not fit its class's form is refused; the fault names the class.
TEST(LotteryDraw, EachNumberFitsItsForm)
{
    struct Case
    {
        std::size_t lotteryClass;
        LotteryNumber number;
        LotteryField field;
        const char* message; // nullptr: the message of the case above
    };
    // The order matters, because a row without a message expects that of the nearest row above
    // that has one. 組 000 has the right length but the value 0, which no 組 has. 099999 and 200000
    // lie just outside the range of numbers.
    const Case cases[] = {
        {0,
         {"1000", "186859"},
         LotteryField::ClassGroup,
         "「1等」の組は 1 から 3 けたの数字で入力してください（06組は 6 でも 06 でも同じです）。"},
        {0, {"000", "186859"}, LotteryField::ClassGroup, nullptr},
        {0, {"", "186859"}, LotteryField::ClassGroup, nullptr},
        {0, {"1a", "186859"}, LotteryField::ClassGroup, nullptr},
        {0, {"*", "186859"}, LotteryField::ClassGroup, nullptr},
        {1,
         {"14", "133153"},
         LotteryField::ClassGroup,
         "「2等」の組下1ケタは 1 けたの数字で入力してください。"},
        {1, {"*4", "133153"}, LotteryField::ClassGroup, nullptr},
        {0,
         {"165", "099999"},
         LotteryField::ClassNumber,
         "「1等」の番号は 100000 から 199999 の 6 けたの数字で入力してください。"},
        {0, {"165", "200000"}, LotteryField::ClassNumber, nullptr},
        {2,
         {"", "19431"},
         LotteryField::ClassNumber,
         "「3等」の番号は 100000 から 199999 の 6 けたの数字で入力してください。"},
        {2, {"", "*94314"}, LotteryField::ClassNumber, nullptr},
        {4,
         {"", "97"},
         LotteryField::ClassNumber,
         "「5等」の番号は下 3 けたの数字で入力してください。"},
        {4, {"", "97a"}, LotteryField::ClassNumber, nullptr},
    };
    // Kept outside the loop so that the text carries over to the rows without one.
    std::string message;
    for (const Case& c : cases) {
        LotteryDraw draw = Draw2017();
        draw.classes[c.lotteryClass].numbers = {c.number};
        const std::optional<LotteryFault> fault = LotteryDrawFault(draw, Utf8ToCp932);
        ASSERT_TRUE(fault.has_value()) << c.number.group << " " << c.number.number;
        message = c.message != nullptr ? c.message : message;
        EXPECT_EQ(*fault, (LotteryFault{c.field, message, c.lotteryClass}))
            << c.number.group << " " << c.number.number;
    }
}

// Two 1等 in two 組 fit: each has its own 組違い set, 30 pairs at the most.
TEST(LotteryDraw, TwoFirstPrizesInTwoGroupsFit)
{
    LotteryDraw draw = Draw2017();
    // 52 and 42 have two spellings each: 2 × 2 pairs for 1等, and 2 × 2 × 2 for 前後賞 with a number
    // below and one above.
    draw.classes[0].numbers = {{"52", "124980"}, {"42", "163770"}};
    ASSERT_EQ(LotteryDrawFault(draw, Utf8ToCp932), std::nullopt);
    const std::vector<PrizeListClass> list = LotteryPrizeList(draw);
    EXPECT_EQ(list[0].pairs.size(), 4u);
    EXPECT_EQ(list[1].pairs.size(), 8u);
    // The exact count depends on the patterns of each 組, so only the limit is checked.
    EXPECT_LE(list[2].pairs.size(), static_cast<std::size_t>(kPairCapacity));
}

} // namespace
} // namespace kasuberu
