#include "hex_bytes.h"
#include "table_fixture.h"

#include "report/tally.h"

namespace kasuberu::test {
namespace {

using TallyTest = TableFixture;

TEST(TailValue, ByteOrderRangeAndLeadingDigits)
{
    struct Case
    {
        const char* number;
        int one;
        int two;
    };
    const Case cases[] = {
        {"123456", 6, 56},        {"000013", 3, 13}, {"7", 7, -1}, {"", -1, -1},
        {"123499", 9, 99},                           // the last row of either tally
        {"123400", 0, 0},         {"12345A", -1, 5}, // after the digits 1 to 8 any second byte
                                                     // passes
        {"12341A", -1, 1}, // "1A" lies between "00" and "99"; its leading digits read 1
        {"1234A1", 1, -1},        {"12340:", -1, 0}, // "0:" passes, ':' coming after '9'
        {"12349:", -1, -1},                          // "9:" is above "99"
        {"12340/", -1, -1},                          // "0/" is below "00"
        {"1234\x82\x4f", -1, -1},                    // full-width zero
        {"12345\x81", -1, 5},                        // a lead byte after the digit 5 passes
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TailValue(c.number, 1), c.one) << ToHex(c.number);
        EXPECT_EQ(TailValue(c.number, 2), c.two) << ToHex(c.number);
    }
    EXPECT_EQ(TailValue("123456", 0), -1);
    EXPECT_EQ(TailValue("123456", 3), -1);
}

TEST_F(TallyTest, RowsCountByTailWithTheirTexts)
{
    SetTickets({{"a", "1", "123456"}, {"b", "2", "000013"}, {"c", "3", "7"}, {"d", "4", "99996"}});
    const std::vector<TallyRow> one = TallyRows(1);
    ASSERT_EQ(one.size(), 10u);
    EXPECT_EQ(one[0].caption, "0");
    EXPECT_EQ(one[0].countText, "    0" + Hex("96 7b"));
    EXPECT_EQ(one[6].caption, "6");
    EXPECT_EQ(one[6].countText, "    2" + Hex("96 7b"));
    EXPECT_EQ(one[3].count + one[6].count + one[7].count, 4);

    const std::vector<TallyRow> two = TallyRows(2);
    ASSERT_EQ(two.size(), 100u);
    EXPECT_EQ(two[7].caption, "07");
    EXPECT_EQ(two[7].count, 0);
    EXPECT_EQ(two[13].count, 1);
    EXPECT_EQ(two[56].count, 1);
    EXPECT_EQ(two[96].count, 1);
    EXPECT_EQ(two[99].caption, "99");

    SetTickets({{"e", "5", "000099"}});
    EXPECT_EQ(TallyRows(1)[9].count, 1);
    EXPECT_EQ(TallyRows(2)[99].count, 1);

    EXPECT_TRUE(TallyRows(0).empty());
    EXPECT_TRUE(TallyRows(3).empty());
}

TEST_F(TallyTest, CountTextWidensPastFiveDigits)
{
    std::vector<Ticket> tickets(10000, Ticket{"n", "g", "1"});
    SetTickets(tickets);
    EXPECT_EQ(TallyRows(1)[1].countText, "10000" + Hex("96 7b"));
}

TEST_F(TallyTest, TicketsOfOneRowInTableOrder)
{
    SetTickets({{"a", "1", "13"}, {"b", "2", "20"}, {"c", "3", "3"}, {"d", "4", "1A"}});
    const std::vector<TallyTicket> tickets = TallyTickets(1, 3);
    ASSERT_EQ(tickets.size(), 2u);
    EXPECT_EQ(tickets[0].number, "13");
    EXPECT_EQ(tickets[0].group, "1");
    EXPECT_EQ(tickets[0].name, "a");
    EXPECT_EQ(tickets[0].position, 1);
    EXPECT_EQ(tickets[1].name, "c");
    EXPECT_EQ(tickets[1].position, 3);

    ASSERT_EQ(TallyTickets(2, 1).size(), 1u);
    EXPECT_EQ(TallyTickets(2, 1)[0].name, "d");
    EXPECT_TRUE(TallyTickets(2, 3).empty());
    EXPECT_TRUE(TallyTickets(1, -1).empty());
    EXPECT_TRUE(TallyTickets(5, 3).empty());
}

} // namespace
} // namespace kasuberu::test
