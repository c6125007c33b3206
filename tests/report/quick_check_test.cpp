/*
 * Checks the one-line answer for a typed group and number against the prize classes in the global
 * table. The input is trimmed and matched with each class; bit n of the mask stands for the class
 * at index n, and the line lists the names of the hit classes. The list has a length limit that
 * the mask does not share. With no class at all the call returns -1 and leaves the result as it
 * was.
 */
#include "hex_bytes.h"
#include "table_fixture.h"

#include "report/quick_check.h"
#include "store/entry_tables.h"

namespace kasuberu::test {
namespace {

const std::string kHit = Hex("20 93 96 82 bd 82 e8 81 49 20"); // " 当たり！ "
const std::string kMiss = Hex("20 82 cd 82 b8 82 ea 81 49");   // " はずれ！"

class QuickCheckTest : public TableFixture
{
protected:
    void SetUp() override
    {
        // The base fixture is set up before the classes go in. The first wants an exact ticket,
        // the second group 99 with any number, the third any group with a number ending in 56.
        TableFixture::SetUp();
        AddClass("1st", {{"12", "123456"}});
        AddClass("2nd", {{"99", "*"}});
        AddClass("3rd", {{"*", "*56"}});
    }
};

TEST_F(QuickCheckTest, LinesForHitAndMiss)
{
    struct Case
    {
        std::string group;
        std::string number;
        std::string line;
        std::uint32_t mask;
    };
    // 12 123456 matches the first and third class, which gives bits 0 and 2, 0b101. Each listed
    // name is followed by a space, the last one too. For empty input the line still starts with
    // the space between group and number.
    const Case cases[] = {
        {"12", "123456", "12 123456" + kHit + "1st 3rd ", 0b101},
        {"12", "654321", "12 654321" + kMiss, 0},
        {" \t12 ", "  123456\r\n", "12 123456" + kHit + "1st 3rd ", 0b101},
        // The typed group is literal: "*" matches only the star patterns.
        {"*", "000056", "* 000056" + kHit + "3rd ", 0b100},
        {"*", "123456", "* 123456" + kHit + "3rd ", 0b100},
        {"", "", " " + kMiss, 0},
        // A full-width space is not trimmed.
        {Hex("81 40") + "12", "123456", Hex("81 40") + "12 123456" + kHit + "3rd ", 0b100},
    };
    for (const Case& c : cases) {
        QuickCheckResult result;
        ASSERT_EQ(RunQuickCheck(c.group, c.number, result), 0);
        // The line is code page 932, so comparing in hex keeps a failure message readable.
        EXPECT_EQ(ToHex(result.line), ToHex(c.line)) << c.group << " " << c.number;
        EXPECT_EQ(result.mask, c.mask);
        EXPECT_EQ(result.hit, c.mask != 0);
    }
}

TEST_F(QuickCheckTest, TrimmedGroupAndNumberAreReturned)
{
    QuickCheckResult result;
    // The explicit length of 5 carries the NUL and what follows it into the call. The number ends
    // at the NUL, so " 1" is left and trims to "1".
    RunQuickCheck("  99 ", std::string_view(" 1\0 2", 5), result);
    EXPECT_EQ(result.group, "99");
    EXPECT_EQ(result.number, "1");
    EXPECT_TRUE(result.hit);
}

TEST_F(QuickCheckTest, NamesPast500BytesAreLeftOut)
{
    ClearPrizeTable();
    const std::string first(250, 'a');
    const std::string second(250, 'b'); // 251 + 250 is not below 500
    const std::string third(247, 'c');  // 251 + 247 is
    AddClass(first, {{"*", "*"}});
    AddClass(second, {{"*", "*"}});
    AddClass(third, {{"*", "*"}});
    QuickCheckResult result;
    RunQuickCheck("*", "1", result);
    // A name that does not fit is skipped without ending the list: the third still gets in. The
    // mask keeps the bit of the skipped class, so it can report more hits than the line names.
    EXPECT_EQ(result.mask, 0b111u);
    EXPECT_EQ(result.line, "* 1" + kHit + first + " " + third + " ");
}

// After a name of 250 bytes and its space, 251 + 248 is below 500 and 251 + 249 is not.
TEST_F(QuickCheckTest, TheClassListLimitHoldsAtExactly500Bytes)
{
    const std::string first(250, 'a');
    for (const auto& [length, fits] : {std::pair{248u, true}, {249u, false}}) {
        // Clearing drops the classes from SetUp and, in the second round, those of the first,
        // which would otherwise add to the list.
        ClearPrizeTable();
        const std::string second(length, 'b');
        AddClass(first, {{"*", "*"}});
        AddClass(second, {{"*", "*"}});
        QuickCheckResult result;
        RunQuickCheck("*", "1", result);
        EXPECT_EQ(result.line, "* 1" + kHit + first + " " + (fits ? second + " " : "")) << length;
    }
}

TEST_F(QuickCheckTest, NoPrizeClassIsRefusedAndLeavesTheResult)
{
    ClearPrizeTable();
    // Preset values in the fields make an overwrite on the refused call visible.
    QuickCheckResult result{"g", "n", 7, true, "line"};
    EXPECT_EQ(RunQuickCheck("12", "123456", result), -1);
    EXPECT_EQ(result.line, "line");
    EXPECT_EQ(result.mask, 7u);
}

} // namespace
} // namespace kasuberu::test
