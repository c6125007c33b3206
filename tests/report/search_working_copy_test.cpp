#include "report/search_working_copy.h"
#include "report/slot_number.h"
#include "store/entry_tables.h"
#include "table_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace kasuberu {
namespace {

SearchBoxes Boxes(const char* name, const char* group = "", const char* number = "")
{
    return SearchBoxes{name, group, number};
}

// Tickets "r1".."rN" with group "gK" and number "nK".
std::vector<test::Ticket> Numbered(int count)
{
    std::vector<test::Ticket> tickets;
    for (int k = 1; k <= count; ++k) {
        const std::string n = std::to_string(k);
        tickets.push_back({"r" + n, "g" + n, "n" + n});
    }
    return tickets;
}

std::string TableName(int n)
{
    SearchEntry entry{};
    return GetSearchEntry(0, n, entry) == 0 ? entry.name : "<none>";
}

class SearchWorkingCopyTest : public test::TableFixture
{
protected:
    void Open(int count, int cursor = -1)
    {
        test::SetTickets(Numbered(count));
        SetEditCursor(cursor);
        m_shown = m_copy.Open();
    }
    std::string Name(int slot) const { return m_copy.Slot(slot).name; }

    SearchWorkingCopy m_copy;
    int m_shown = 0;
};

TEST(LeadingNumberTest, ReadsLikeAtolAndSaturates)
{
    const struct
    {
        const char* text;
        long long value;
    } cases[] = {{"", 0},    {"abc", 0},          {"  12", 12},
                 {"+7", 7},  {"-3", -3},          {"12ab", 12},
                 {"1 2", 1}, {"\xef\xbc\x91", 0}, {"99999999999999999999", 2147483647}};
    for (const auto& c : cases) {
        EXPECT_EQ(LeadingNumber(c.text), c.value) << c.text;
    }
}

TEST_F(SearchWorkingCopyTest, OpensAtCursorOrFirstFreeSlot)
{
    Open(0);
    EXPECT_EQ(m_shown, 0);
    EXPECT_EQ(m_copy.Count(), 0);
    EXPECT_EQ(Name(0), "");

    Open(5, 4);
    EXPECT_EQ(m_shown, 4);
    EXPECT_EQ(Name(4), "r5");

    Open(5);
    EXPECT_EQ(m_shown, 5);

    // A cursor past the tickets opens at the slot past the end, never beyond it.
    Open(5, 9000);
    EXPECT_EQ(m_shown, 5);

    Open(kSearchCapacity);
    EXPECT_EQ(m_shown, kSearchCapacity - 1);
    EXPECT_EQ(Name(kSearchCapacity - 1), "r10000");
}

TEST_F(SearchWorkingCopyTest, AppendsOnTheSlotPastTheEnd)
{
    Open(2);
    EXPECT_EQ(m_copy.StepForward(3, Boxes("new", "12", "345678")), 3);
    EXPECT_EQ(m_copy.Count(), 3);
    EXPECT_STREQ(m_copy.Slot(2).number, "345678");
    // An empty name past the end adds nothing and stays; "<" goes one back.
    EXPECT_EQ(m_copy.StepForward(4, Boxes("")), 3);
    EXPECT_EQ(m_copy.StepBack(4, Boxes("")), 2);
    EXPECT_EQ(m_copy.Count(), 3);
}

TEST_F(SearchWorkingCopyTest, DeletingShiftsLaterRecordsDown)
{
    Open(5);
    EXPECT_EQ(m_copy.StepForward(3, Boxes("")), 2);
    EXPECT_EQ(m_copy.Count(), 4);
    EXPECT_EQ(Name(2), "r4");
    EXPECT_EQ(Name(4), "");

    Open(5);
    EXPECT_EQ(m_copy.StepBack(3, Boxes("")), 1);
    EXPECT_EQ(m_copy.Count(), 4);

    Open(1);
    EXPECT_EQ(m_copy.StepBack(1, Boxes("")), 0);
    EXPECT_EQ(m_copy.Count(), 0);
    EXPECT_EQ(Name(0), "");

    // Deleting the last record shows the slot past the end.
    Open(3);
    EXPECT_EQ(m_copy.StepForward(3, Boxes("")), 2);
    EXPECT_EQ(m_copy.Count(), 2);

    // A pasted name that starts with a NUL byte stores no name: the record goes, rather than
    // staying nameless inside the count.
    Open(2);
    EXPECT_EQ(m_copy.StepForward(1, SearchBoxes{std::string("\0x", 2), "g", "n"}), 0);
    EXPECT_EQ(m_copy.Count(), 1);
    EXPECT_EQ(Name(0), "r2");
}

TEST_F(SearchWorkingCopyTest, UnnamedTextsPastTheEndStayUncommitted)
{
    Open(2);
    EXPECT_EQ(m_copy.StepBack(3, Boxes("", "12", "34")), 1);
    EXPECT_EQ(m_copy.StepForward(2, Boxes("r2", "g2", "n2")), 2);
    EXPECT_STREQ(m_copy.Slot(2).group, "12");
    m_copy.Commit(3, Boxes("", "12", "34"));
    EXPECT_EQ(SearchCount(), 2);
    SearchTable& table = SearchTableInPlace();
    EXPECT_STREQ(table.entries[2].group, "");
}

TEST_F(SearchWorkingCopyTest, FullTableReplacesAndFreesTheLastSlot)
{
    Open(kSearchCapacity);
    EXPECT_EQ(m_copy.StepForward(kSearchCapacity, Boxes("last")), kSearchCapacity - 1);
    EXPECT_EQ(m_copy.Count(), kSearchCapacity);
    EXPECT_EQ(Name(kSearchCapacity - 1), "last");

    EXPECT_EQ(m_copy.StepForward(1, Boxes("")), 0);
    EXPECT_EQ(m_copy.Count(), kSearchCapacity - 1);
    EXPECT_EQ(Name(0), "r2");
    EXPECT_EQ(Name(kSearchCapacity - 2), "last");
    EXPECT_EQ(Name(kSearchCapacity - 1), "");
}

TEST_F(SearchWorkingCopyTest, NumbersOutsideTheRecordsAreClampedLikeTheJump)
{
    // Jump and the step commands read the same clamp: below 1 is record 1, beyond the end the
    // slot past the end, never past the last slot.
    const struct
    {
        int count;
        long long number;
        int slot;
    } cases[] = {{5, 0, 0},  {5, -4, 0},   {5, 7, 5},
                 {5, 12, 5}, {11, 12, 11}, {kSearchCapacity, 20000, kSearchCapacity - 1}};
    for (const auto& c : cases) {
        Open(c.count);
        EXPECT_EQ(m_copy.Jump(c.number), c.slot) << c.number;
    }

    // A name typed under a number far beyond the end is appended, not left beyond the count.
    Open(5);
    EXPECT_EQ(m_copy.StepForward(9000, Boxes("far")), 6);
    EXPECT_EQ(m_copy.Count(), 6);
    EXPECT_EQ(Name(5), "far");
    EXPECT_EQ(m_copy.StepBack(-1, Boxes("first")), 0);
    EXPECT_EQ(Name(0), "first");
}

// A run goes after the records in one step, and the store step before it keeps what the boxes
// hold: an edit, an appended record, or a deletion.
TEST_F(SearchWorkingCopyTest, RunsAppendAfterTheRecordsKeptBeforeThem)
{
    const auto run = [](int count) {
        return std::get<TicketRun>(
            MakeTicketRun({"run", "22", "146500", std::to_string(count)}, kSearchCapacity));
    };
    Open(3);
    EXPECT_EQ(m_copy.Keep(2, Boxes("edited", "g", "n")), 1);
    EXPECT_EQ(m_copy.AddRun(run(10)), 12);
    EXPECT_EQ(m_copy.Count(), 13);
    EXPECT_EQ(Name(1), "edited");
    EXPECT_EQ(Name(3), "run");
    EXPECT_STREQ(m_copy.Slot(3).number, "146500");
    EXPECT_STREQ(m_copy.Slot(12).number, "146509");
    EXPECT_STREQ(m_copy.Slot(12).group, "22");
    EXPECT_EQ(m_copy.FreeSlots(), kSearchCapacity - 13);

    // A name typed on the slot past the end is appended before the run.
    Open(1);
    EXPECT_EQ(m_copy.Keep(2, Boxes("typed", "1", "2")), 1);
    EXPECT_EQ(m_copy.AddRun(run(2)), 3);
    EXPECT_EQ(Name(1), "typed");
    EXPECT_EQ(Name(2), "run");

    // A record whose name was emptied goes; the same number shows the next record.
    Open(3);
    EXPECT_EQ(m_copy.Keep(1, Boxes("")), 0);
    EXPECT_EQ(Name(0), "r2");
    EXPECT_EQ(m_copy.Count(), 2);

    // The run fills the table and no further; the last slot is shown.
    Open(kSearchCapacity - 2);
    EXPECT_EQ(m_copy.AddRun(run(5)), kSearchCapacity - 1);
    EXPECT_EQ(m_copy.Count(), kSearchCapacity);
    EXPECT_STREQ(m_copy.Slot(kSearchCapacity - 1).number, "146501");

    // Cancelling the dialog drops the run with every other edit: the table is untouched.
    EXPECT_EQ(SearchCount(), kSearchCapacity - 2);
}

TEST_F(SearchWorkingCopyTest, CommitPutsEverySlotThenTheCount)
{
    Open(3);
    m_copy.StepForward(2, Boxes("changed", "g", "n"));
    m_copy.Commit(4, Boxes("added"));
    EXPECT_EQ(SearchCount(), 4);
    EXPECT_EQ(SearchDirty(), 1);
    EXPECT_EQ(TableName(2), "changed");
    EXPECT_EQ(TableName(4), "added");

    // The displayed record emptied before the commit is deleted by it; the slot it left is
    // blanked in the table.
    Open(3, 0);
    m_copy.Commit(1, Boxes(""));
    EXPECT_EQ(SearchCount(), 2);
    EXPECT_EQ(TableName(1), "r2");
    EXPECT_STREQ(SearchTableInPlace().Name(2), "");

    // Without an edit the data still counts as changed.
    test::SetTickets({});
    m_copy.Open();
    EXPECT_EQ(SearchDirty(), 0);
    m_copy.Commit(1, Boxes(""));
    EXPECT_EQ(SearchDirty(), 1);
    EXPECT_EQ(SearchCount(), 0);
}

} // namespace
} // namespace kasuberu
