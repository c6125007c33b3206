/*
 * Runs kasuberu-check quick with a winning file, one group and one number, and compares the line
 * it prints and its exit status: 0 for a win, 1 for a miss, 2 when the input is refused. The
 * expected text is put together from UTF-8 or code page 932 bytes, so a wrong conversion shows up
 * as a mismatch.
 */
#include "check_process.h"

namespace kasuberu::test {
namespace {

// The space at each end belongs to the text: it parts the number before it from the class names
// after it. The miss text has only the leading one, as nothing follows it.
const std::string kHitUtf8 = Hex("20 e5 bd 93 e3 81 9f e3 82 8a ef bc 81 20"); // " 当たり！ "
const std::string kHitCp932 = Hex("20 93 96 82 bd 82 e8 81 49 20");
const std::string kMissUtf8 = Hex("20 e3 81 af e3 81 9a e3 82 8c ef bc 81"); // " はずれ！"
// "1等 ", "1等の組違い賞 "
const std::string kFirstUtf8 = Hex("31 e7 ad 89 20");
const std::string kOtherGroupUtf8 =
    Hex("31 e7 ad 89 e3 81 ae e7 b5 84 e9 81 95 e3 81 84 e8 b3 9e 20");
const std::string kEnterWinningUtf8 =
    Hex("e5 bd 93 e3 81 9f e3 82 8a e7 95 aa e5 8f b7 e3 82 92 e5 "
        "85 a5 e5 8a 9b e3 81 97 e3 81 a6 e3 81 8f e3 81 a0 e3 "
        "81 95 e3 81 84") +
    "\n";
// "Shift-JISで表せない文字があります: ", "組は8バイトまでです: ", "番号は16バイトまでです: "
const std::string kNotCp932Utf8 = Hex("53 68 69 66 74 2d 4a 49 53 e3 81 a7 e8 a1 a8 e3 81 9b e3 81 "
                                      "aa e3 81 84 e6 96 87 e5 ad 97 e3 81 8c e3 81 82 e3 82 8a "
                                      "e3 81 be e3 81 99 3a 20");
const std::string kGroupTooLongUtf8 = Hex(
    "e7 b5 84 e3 81 af 38 e3 83 90 e3 82 a4 e3 83 88 e3 81 be e3 81 a7 e3 81 a7 e3 81 99 3a 20");
const std::string kNumberTooLongUtf8 = Hex("e7 95 aa e5 8f b7 e3 81 af 31 36 e3 83 90 e3 82 a4 e3 "
                                           "83 88 e3 81 be e3 81 a7 e3 81 a7 e3 81 99 3a 20");

using QuickCommandTest = CheckProcessTest;

TEST_F(QuickCommandTest, HitAndMissLines)
{
    const std::string jumbo = Example("jumbo-2017-731.ban");
    struct Case
    {
        std::string group;
        std::string number;
        std::string out;
        int exitCode;
    };
    // The number 186859 takes 1等 in group 165 and the 組違い賞 in 065, while 133153 wins in group 14
    // and not in 15. Spaces around either argument are dropped before matching and from the echoed
    // line: " 12 " comes back as "12".
    const Case cases[] = {
        {"165", "186859", "165 186859" + kHitUtf8 + kFirstUtf8 + "\n", 0},
        {"065", "186859", "065 186859" + kHitUtf8 + kOtherGroupUtf8 + "\n", 0},
        {" 12 ", " 000005 ", "12 000005" + kHitUtf8 + Hex("37 e7 ad 89 20") + "\n", 0},
        {"14", "133153", "14 133153" + kHitUtf8 + Hex("32 e7 ad 89 20") + "\n", 0},
        {"15", "133153", "15 133153" + kMissUtf8 + "\n", 1},
        {"*", "186858", "* 186858" + kMissUtf8 + "\n", 1}, // the neighbour prize needs 165
    };
    for (const Case& c : cases) {
        const CheckRun run = Run({"quick", jumbo, c.group, c.number});
        EXPECT_EQ(run.out, c.out) << c.group << " " << c.number;
        EXPECT_EQ(run.exitCode, c.exitCode) << c.group << " " << c.number;
    }
}

TEST_F(QuickCommandTest, GroupAndNumberEncodings)
{
    // Full-width Ａ: three bytes in UTF-8, two in code page 932, matched against 82 60.
    const std::string winning = WriteFile("a.ban", "X,1\r\n" + Hex("82 60") + ",1\r\n");
    // The argument's ef bc a1 has to become 82 60 to match the file, and is echoed in UTF-8 again.
    const CheckRun utf8 = Run({"quick", winning, Hex("ef bc a1"), "1"});
    EXPECT_EQ(utf8.exitCode, 0);
    EXPECT_EQ(utf8.out, Hex("ef bc a1") + " 1" + kHitUtf8 + "X \n");
#ifdef _WIN32
    // Windows hands the arguments over as UTF-16: what is typed is text whatever the encoding.
    const std::string typedForCp932 = Hex("ef bc a1");
#else
    const std::string typedForCp932 = Hex("82 60");
#endif
    // With cp932 the echo and the hit text come out in that code page too.
    const CheckRun raw = Run({"quick", "--encoding", "cp932", winning, typedForCp932, "1"});
    EXPECT_EQ(raw.exitCode, 0);
    EXPECT_EQ(raw.out, Hex("82 60") + " 1" + kHitCp932 + "X \n");
}

TEST_F(QuickCommandTest, BadGroupOrNumberIsRefused)
{
    const std::string winning = Example("otoshidama-2026.ban");
    const std::string fourWide = Hex("ef bc a1 ef bc a1 ef bc a1 ef bc a1"); // ＡＡＡＡ
    const std::string fiveWide = fourWide + Hex("ef bc a1");
    struct Case
    {
        std::vector<std::string> args;
        std::string err;
    };
    // The over-long arguments without wide letters are one byte past their limits: 9 against 8 for
    // the group, 17 against 16 for the number.
    const Case cases[] = {
        {{"quick", winning, Hex("c2 a5"), "1"}, kNotCp932Utf8 + Hex("c2 a5") + "\n"}, // ¥
        {{"quick", winning, "123456789", "1"}, kGroupTooLongUtf8 + "123456789\n"},
        // Five full-width letters: ten bytes in code page 932.
        {{"quick", winning, fiveWide, "1"}, kGroupTooLongUtf8 + fiveWide + "\n"},
        {{"quick", winning, "1", std::string(17, '1')},
         kNumberTooLongUtf8 + std::string(17, '1') + "\n"},
    };
    for (const Case& c : cases) {
        const CheckRun run = Run(c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.err);
    }
    // The limits count code page 932 bytes: twelve bytes of UTF-8 are eight here.
    EXPECT_EQ(Run({"quick", winning, fourWide, std::string(16, '1')}).exitCode, 1);
}

TEST_F(QuickCommandTest, NoPrizeClassIsRefused)
{
    // The group and number are acceptable, so the empty file alone causes the refusal; it must not
    // pass for a miss, which would be 1.
    const CheckRun run = Run({"quick", WriteFile("empty.ban", ""), "*", "123456"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, kEnterWinningUtf8);
}

} // namespace
} // namespace kasuberu::test
