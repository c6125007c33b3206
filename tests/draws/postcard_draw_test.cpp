#include "draws/postcard_draw.h"

#include <gtest/gtest.h>

namespace kasuberu {
namespace {

// 2027's numbers are invented for the test.
PostcardDraw Draw2027()
{
    PostcardDraw draw;
    draw.year = 2027;
    draw.first = "012345";
    draw.second = "6789";
    draw.third = {"01", "23", "45"};
    draw.claim = ClaimPeriod{{2027, 1, 19}, {2027, 7, 20}};
    return draw;
}

TEST(PostcardDraw, MakesThePrizeListInTheProgramsNotation)
{
    const PostcardDraw draw = Draw2027();
    EXPECT_EQ(PostcardDrawFault(draw), "");
    EXPECT_EQ(PostcardWinningFile(draw), "1\x93\x99,1\r\n*,012345\r\n"
                                         "2\x93\x99,1\r\n*,*6789\r\n"
                                         "3\x93\x99,3\r\n*,*01\r\n*,*23\r\n*,*45\r\n");
    EXPECT_EQ(PostcardTitle(2027), "2027年（令和9年）お年玉付郵便はがき");
    EXPECT_EQ(PostcardTitle(2019), "2019年（令和1年）お年玉付郵便はがき");
    const DrawEntry entry = PostcardEntry(draw, "otoshidama-2027-own.ban");
    EXPECT_EQ(entry.name, "otoshidama-2027-own");
    EXPECT_TRUE(entry.own && entry.claim);
}

TEST(PostcardDraw, EachBoxTakesDigitsOfItsLengthOnly)
{
    struct Case
    {
        void (*change)(PostcardDraw&);
        const char* fault;
    };
    const char* first = "1等は 6 けたの数字で入力してください。";
    const char* second = "2等は下 4 けたの数字で入力してください。";
    const char* third = "3等は下 2 けたの数字を 2 つか 3 つ入力してください。";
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
        {[](PostcardDraw& d) { d.year = 2018; }, "年は 2019 以降の西暦で入力してください。"},
        {[](PostcardDraw& d) {
             d.claim = ClaimPeriod{{2027, 7, 20}, {2027, 1, 19}};
         },
         "引換期間の終わりが始まりより前です。"},
    };
    for (const Case& c : cases) {
        PostcardDraw draw = Draw2027();
        c.change(draw);
        EXPECT_EQ(PostcardDrawFault(draw), c.fault);
    }
}

} // namespace
} // namespace kasuberu
