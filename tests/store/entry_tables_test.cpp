// The table operations: bounds, emptying puts, hit data, counts kept within the capacities and
// copies kept within the fields.

#include "store/entry_tables.h"
#include "table_entries.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace kasuberu {
namespace {

SearchEntry Entry(const char* name, const char* group, const char* number)
{
    return test::TicketEntry({name, group, number});
}

// Every pair is marked, those past pairCount too.
PrizeClass Class(const char* name, int pairCount, char pairMark)
{
    const test::Pairs pairs(
        kPairCapacity, {std::string(1, pairMark), std::string(1, static_cast<char>(pairMark + 1))});
    PrizeClass cls = test::ClassEntry(name, pairs);
    cls.pairCount = pairCount;
    return cls;
}

class EntryTablesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ClearSearchTable();
        ClearPrizeTable();
    }
};

TEST_F(EntryTablesTest, GetsOnlyEntriesInUseAndLeavesTheDestinationOtherwise)
{
    for (int n = 1; n <= 4; ++n) {
        PutSearchEntry(n, Entry("a", "1", "2"));
    }
    SetSearchCount(3);
    SearchEntry dest = Entry("keep", "k", "k");
    EXPECT_EQ(GetSearchEntry(1, 4, dest), -1);
    EXPECT_EQ(GetSearchEntry(1, 0, dest), -1);
    EXPECT_STREQ(dest.name, "keep");
    EXPECT_EQ(GetSearchEntry(1, 3, dest), 0);
    EXPECT_STREQ(dest.name, "a");

    PrizeClass cls = Class("keep", 1, 'k');
    EXPECT_EQ(GetPrizeClass(1, cls), -1);
    EXPECT_STREQ(cls.name, "keep");
}

TEST_F(EntryTablesTest, PutsAnySlotOfTheCapacityWithoutTouchingTheCount)
{
    EXPECT_EQ(PutSearchEntry(10001, Entry("a", "", "1")), -1);
    EXPECT_EQ(PutSearchEntry(0, Entry("a", "", "1")), -1);
    EXPECT_EQ(PutPrizeClass(33, Class("A", 1, 'g')), -1);
    EXPECT_EQ(SearchDirty(), 0);
    EXPECT_EQ(WinningDirty(), 0);

    EXPECT_EQ(PutSearchEntry(10000, Entry("a", "", "1")), 0);
    EXPECT_EQ(SearchDirty(), 1);
    EXPECT_EQ(SearchCount(), 0);
    EXPECT_STREQ(SearchTableInPlace().Name(9999), "a");
    EXPECT_EQ(PutPrizeClass(32, Class("A", 1, 'g')), 0);
    EXPECT_EQ(WinningDirty(), 1);
    EXPECT_EQ(PrizeCount(), 0);
}

TEST_F(EntryTablesTest, PutWithAnEmptyNameEmptiesTheSlotButKeepsItsHits)
{
    PutSearchEntry(2, Entry("a", "1", "2"));
    TicketSlot& slot = SearchTableInPlace().entries[1];
    slot.hitFlag = 1;
    slot.hitMask = 0x80000001u;
    EXPECT_EQ(PutSearchEntry(2, Entry("", "9", "9")), 1);
    EXPECT_STREQ(SearchTableInPlace().Name(1), "");
    EXPECT_STREQ(slot.group, "");
    EXPECT_STREQ(slot.number, "");
    EXPECT_EQ(slot.hitFlag, 1);
    EXPECT_EQ(slot.hitMask, 0x80000001u);
    EXPECT_EQ(SearchDirty(), 1);

    PutPrizeClass(1, Class("A", 3, 'g'));
    EXPECT_EQ(PutPrizeClass(1, Class("", 3, 'h')), 1);
    const PrizeClass& cls = PrizeTableInPlace().classes[0];
    EXPECT_STREQ(cls.name, "");
    EXPECT_EQ(cls.pairCount, 0);
    for (int k = 0; k < kPairCapacity; ++k) {
        EXPECT_STREQ(cls.groupPatterns[k], "");
        EXPECT_STREQ(cls.numberPatterns[k], "");
    }
}

TEST_F(EntryTablesTest, HitDataIsCopiedOnlyWhenAsked)
{
    PutSearchEntry(2, Entry("a", "1", "2"));
    SetSearchCount(2);
    SearchTableInPlace().entries[1].hitFlag = 1;
    SearchTableInPlace().entries[1].hitMask = 4;
    PutSearchEntry(2, Entry("a", "1", "3"));

    SearchEntry dest = Entry("x", "x", "x");
    dest.hitFlag = 1;
    dest.hitMask = 9;
    GetSearchEntry(0, 2, dest);
    EXPECT_STREQ(dest.number, "3");
    EXPECT_EQ(dest.hitFlag, 0);
    EXPECT_EQ(dest.hitMask, 0u);
    GetSearchEntry(1, 2, dest);
    EXPECT_EQ(dest.hitFlag, 1);
    EXPECT_EQ(dest.hitMask, 4u);
}

TEST_F(EntryTablesTest, CopiesOnlyThePairsInUse)
{
    PutPrizeClass(1, Class("A", 2, 'g'));
    PrizeClass slot = Class("A", 3, 'k');
    PutPrizeClass(1, slot); // pairs 4.. of the slot keep what they held
    PutPrizeClass(1, Class("A", 2, 'g'));
    SetPrizeCount(1);

    PrizeClass dest = Class("x", 5, 'd');
    ASSERT_EQ(GetPrizeClass(1, dest), 0);
    EXPECT_EQ(dest.pairCount, 2);
    EXPECT_STREQ(dest.groupPatterns[1], "g");
    EXPECT_STREQ(dest.groupPatterns[2], "d");
    EXPECT_STREQ(dest.numberPatterns[4], "e");
    EXPECT_STREQ(PrizeTableInPlace().classes[0].groupPatterns[2], "k");
}

TEST_F(EntryTablesTest, CountsStayWithinTheCapacities)
{
    const struct
    {
        int value;
        int search;
        int prize;
    } cases[] = {{-1, 0, 0}, {0, 0, 0}, {32, 32, 32}, {33, 33, 32}, {10001, 10000, 32}};
    for (const auto& c : cases) {
        SetSearchCount(c.value);
        SetPrizeCount(c.value);
        EXPECT_EQ(SearchCount(), c.search) << c.value;
        EXPECT_EQ(PrizeCount(), c.prize) << c.value;
        PutPrizeClass(1, Class("A", c.value, 'g'));
        EXPECT_EQ(PrizeTableInPlace().classes[0].pairCount, c.prize) << c.value;
    }
    EXPECT_EQ(SearchDirty(), 0); // setting a count is no change of the data
}

TEST_F(EntryTablesTest, TextsWithoutTerminatorAreCutAtTheirField)
{
    SearchEntry entry{};
    std::memset(&entry, 'x', sizeof entry);
    PutSearchEntry(1, entry);
    const TicketSlot& slot = SearchTableInPlace().entries[0];
    EXPECT_EQ(std::strlen(SearchTableInPlace().Name(0)), static_cast<std::size_t>(kNameSize - 1));
    EXPECT_EQ(std::strlen(slot.group), static_cast<std::size_t>(kGroupSize - 1));
    EXPECT_EQ(std::strlen(slot.number), static_cast<std::size_t>(kNumberSize - 1));

    PrizeClass cls{};
    std::memset(&cls, 'x', sizeof cls);
    cls.pairCount = kPairCapacity;
    PutPrizeClass(1, cls);
    const PrizeClass& stored = PrizeTableInPlace().classes[0];
    EXPECT_EQ(std::strlen(stored.name), static_cast<std::size_t>(kNameSize - 1));
    EXPECT_EQ(std::strlen(stored.groupPatterns[31]), static_cast<std::size_t>(kGroupSize - 1));
    EXPECT_EQ(std::strlen(stored.numberPatterns[31]), static_cast<std::size_t>(kNumberSize - 1));
}

// A slot holds a short name itself and a longer one elsewhere: a name replaced by one of the
// other kind, and every length around the boundary, reads back whole.
TEST_F(EntryTablesTest, NamesOfEveryLengthReadBackWhole)
{
    const std::size_t lengths[] = {23, 24, 255, 0, 1, 22, 25, 23, 254};
    SetSearchCount(2);
    PutSearchEntry(2, Entry("neighbour", "9", "9"));
    for (std::size_t length : lengths) {
        SearchEntry entry = Entry("", "1", "2");
        std::memset(entry.name, 'a' + static_cast<int>(length % 26), length);
        EXPECT_EQ(PutSearchEntry(1, entry), length == 0 ? 1 : 0) << length;
        SearchEntry dest{};
        ASSERT_EQ(GetSearchEntry(0, 1, dest), 0);
        EXPECT_EQ(std::string(dest.name), std::string(entry.name)) << length;
        EXPECT_STREQ(dest.group, length == 0 ? "" : "1") << length;
        ASSERT_EQ(GetSearchEntry(0, 2, dest), 0);
        EXPECT_STREQ(dest.name, "neighbour") << length;
    }
}

// The clear empties every slot that anything wrote: through a put, or as a mark of the search
// in a slot that a count put in use without a put.
TEST_F(EntryTablesTest, ClearingEmptiesEverySlotWrittenInAnyWay)
{
    PutSearchEntry(3, Entry(std::string(100, 'n').c_str(), "1", "2"));
    SetSearchCount(10000);
    SearchTableInPlace().entries[9999].hitFlag = 1;
    SearchTableInPlace().entries[9999].hitMask = 8;
    SetSearchCount(0);
    ClearSearchTable();
    SetSearchCount(10000);
    for (int n : {3, 10000}) {
        SearchEntry dest = Entry("x", "x", "x");
        ASSERT_EQ(GetSearchEntry(1, n, dest), 0);
        EXPECT_STREQ(dest.name, "") << n;
        EXPECT_STREQ(dest.group, "") << n;
        EXPECT_STREQ(dest.number, "") << n;
        EXPECT_EQ(dest.hitFlag, 0) << n;
        EXPECT_EQ(dest.hitMask, 0u) << n;
    }
}

TEST_F(EntryTablesTest, ClearingTheSearchTableResetsTheEditCursorOnly)
{
    SetEditCursor(5);
    ClearPrizeTable();
    EXPECT_EQ(EditCursor(), 5);
    PutSearchEntry(1, Entry("a", "1", "2"));
    SearchTableInPlace().entries[0].hitMask = 1;
    SetSearchCount(1);
    ClearSearchTable();
    EXPECT_EQ(EditCursor(), -1);
    EXPECT_EQ(SearchCount(), 0);
    EXPECT_EQ(SearchDirty(), 0);
    EXPECT_STREQ(SearchTableInPlace().Name(0), "");
    EXPECT_EQ(SearchTableInPlace().entries[0].hitMask, 0u);
}

} // namespace
} // namespace kasuberu
