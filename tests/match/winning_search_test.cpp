/*
 * Runs the winning search on small hand-made tables and compares the flag and class mask it leaves
 * in the ticket slots. The fixture clears both global tables and stores three tickets before each
 * test; a test then adds prize classes, sets their count and runs the search. Class j shows up as
 * bit j - 1 of a ticket's mask, and the flag is 1 when a bit is set.
 */
#include "match/winning_search.h"

#include "store/entry_tables.h"
#include "table_entries.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace kasuberu {
namespace {

using test::PutClass;
using test::PutTicket;

struct Marks
{
    std::uint8_t flag;
    std::uint32_t mask;
};

Marks MarksOf(int n)
{
    // Tickets count from 1, slots from 0.
    const TicketSlot& entry = SearchTableInPlace().entries[n - 1];
    return {entry.hitFlag, entry.hitMask};
}

void ExpectMarks(int n, std::uint8_t flag, std::uint32_t mask)
{
    EXPECT_EQ(MarksOf(n).flag, flag) << "ticket " << n;
    EXPECT_EQ(MarksOf(n).mask, mask) << "ticket " << n;
}

class WinningSearchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ClearSearchTable();
        ClearPrizeTable();
        PutTicket(1, {"ticket", "01", "123456"});
        PutTicket(2, {"ticket", "02", "654321"});
        PutTicket(3, {"ticket", "03", "000056"});
        SetSearchCount(3);
    }
};

TEST_F(WinningSearchTest, NoPrizeClassesClearsEveryMark)
{
    SearchTableInPlace().entries[0].hitFlag = 1;
    SearchTableInPlace().entries[0].hitMask = 0x5;
    EXPECT_EQ(RunWinningSearch(), 0);
    for (int n = 1; n <= 3; ++n) {
        ExpectMarks(n, 0, 0);
    }
}

TEST_F(WinningSearchTest, FirstAndLastClassSetBitsZeroAndThirtyOne)
{
    for (int j = 1; j <= kPrizeCapacity; ++j) {
        // The classes in between ask for 999999, which no ticket has. Tickets 1 and 3 end in 56,
        // so they win classes 1 and 32: 0x1 + 0x80000000.
        PutClass(j, "class", {{"*", j == 1 || j == kPrizeCapacity ? "*56" : "999999"}});
    }
    SetPrizeCount(kPrizeCapacity);
    RunWinningSearch();
    ExpectMarks(1, 1, 0x80000001u);
    ExpectMarks(2, 0, 0);
    ExpectMarks(3, 1, 0x80000001u);
}

TEST_F(WinningSearchTest, GroupAndNumberMustMatchWithinOnePair)
{
    PutClass(1, "class",
             {{"01", "999999"}, {"99", "123456"}});   // ticket 1: group in pair 1, number in 2
    PutClass(2, "class", {{"*", "*"}, {"*", "*56"}}); // every ticket, twice for 1 and 3
    PutClass(3, "class", {});                         // no pairs: never matches
    PutClass(4, "class", {{"0*", "*21"}});
    SetPrizeCount(4);
    RunWinningSearch();
    ExpectMarks(1, 1, 0x2);
    // Ticket 2 has group 02 and number 654321: class 2 gives 0x2 and class 4 gives 0x8, together
    // 0xA.
    ExpectMarks(2, 1, 0xA);
    ExpectMarks(3, 1, 0x2);
}

TEST_F(WinningSearchTest, SecondSearchRecomputesMarksFromScratch)
{
    PutClass(1, "class", {{"*", "123456"}});
    SetPrizeCount(1);
    RunWinningSearch();
    ExpectMarks(1, 1, 0x1);

    PutClass(1, "class", {{"*", "654321"}});
    RunWinningSearch();
    // The repeated run must give the same marks, and ticket 1 must lose the bit it won under the
    // replaced class.
    RunWinningSearch();
    ExpectMarks(1, 0, 0);
    ExpectMarks(2, 1, 0x1);
}

TEST_F(WinningSearchTest, LeavesEntriesBeyondTheCountAndTheDirtyFlagsAlone)
{
    PutClass(1, "class", {{"*", "*"}});
    SetPrizeCount(1);
    // Slot 3 holds ticket 4, past the count; its marks are made up so that any write to them
    // shows.
    TicketSlot& beyond = SearchTableInPlace().entries[3];
    beyond.hitFlag = 1;
    beyond.hitMask = 0x40;
    SetSearchCount(2);
    // Read after the setup, so that only the search could make them differ.
    const int searchDirty = SearchDirty();
    const int winningDirty = WinningDirty();

    RunWinningSearch();
    ExpectMarks(2, 1, 0x1);
    ExpectMarks(3, 0, 0);
    ExpectMarks(4, 1, 0x40);
    EXPECT_EQ(SearchDirty(), searchDirty);
    EXPECT_EQ(WinningDirty(), winningDirty);
    EXPECT_EQ(SearchCount(), 2);
    EXPECT_EQ(PrizeCount(), 1);
}

TEST_F(WinningSearchTest, NoTicketsChangesNothing)
{
    PutClass(1, "class", {{"*", "*"}});
    SetPrizeCount(1);
    SearchTableInPlace().entries[0].hitFlag = 1;
    SearchTableInPlace().entries[0].hitMask = 0x4;
    // With a count of 0 even ticket 1 lies beyond the count, so its stale marks stay. With no
    // classes but three tickets, they are cleared instead.
    SetSearchCount(0);
    RunWinningSearch();
    ExpectMarks(1, 1, 0x4);
    ExpectMarks(2, 0, 0);
}

} // namespace
} // namespace kasuberu
