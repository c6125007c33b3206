/*
 * Exercises the editing copy of the prize classes, which is filled from the store's table by Open
 * and written back by Commit. Calls take the class number from the box, counted from 1, while
 * slots and pair rows count from 0, so number 2 means slot 1. Stepping stores the given name in
 * the class being left, or deletes that class when the name is empty, and returns the slot shown
 * next. The tests fill the global table, edit the copy, then look at the slots or at the table
 * itself.
 */
#include "report/prize_working_copy.h"
#include "store/entry_tables.h"
#include "table_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace kasuberu {
namespace {

// A class's pairs as the store holds them.
using Pairs = std::vector<std::pair<std::string, std::string>>;

// Only the first pairCount entries of the pattern arrays are in use. Copying them to strings lets
// a test compare content and order in one step.
Pairs PairsOf(const PrizeClass& cls)
{
    Pairs pairs;
    for (int k = 0; k < cls.pairCount; ++k) {
        pairs.emplace_back(cls.groupPatterns[k], cls.numberPatterns[k]);
    }
    return pairs;
}

class PrizeWorkingCopyTest : public test::TableFixture
{
protected:
    // Classes "c1".."cN", class k with the single pair ("gK", "nK").
    static void FillTable(int count)
    {
        ClearPrizeTable();
        for (int k = 1; k <= count; ++k) {
            const std::string n = std::to_string(k);
            test::AddClass("c" + n, {{"g" + n, "n" + n}});
        }
    }
    void Open(int count)
    {
        // Opening again starts from a freshly filled table, so a test can call this several times
        // and edits left uncommitted do not carry over.
        FillTable(count);
        m_shown = m_copy.Open();
    }
    PairAddResult Add(long long number, const char* group, const char* patternNumber)
    {
        return m_copy.AddPair(number, std::string(group), std::string(patternNumber));
    }
    std::string Name(int slot) const { return m_copy.Slot(slot).name; }
    Pairs PairsAt(int slot) const { return PairsOf(m_copy.Slot(slot)); }

    PrizeWorkingCopy m_copy;
    int m_shown = 0;
};

TEST_F(PrizeWorkingCopyTest, OpensAtTheFirstFreeClass)
{
    // An empty table opens at slot 0, which is free. A full one has no free slot and opens at its
    // last class instead.
    Open(0);
    EXPECT_EQ(m_shown, 0);
    EXPECT_EQ(Name(0), "");
    EXPECT_TRUE(PairsAt(0).empty());

    Open(kPrizeCapacity);
    EXPECT_EQ(m_shown, kPrizeCapacity - 1);
    EXPECT_EQ(Name(kPrizeCapacity - 1), "c32");
}

TEST_F(PrizeWorkingCopyTest, PairsAddedPastTheEndBelongToTheNamedClass)
{
    // With one class in the table, number 2 is the slot just past the end. It collects pairs
    // without a name, and becomes the second class once the step supplies one.
    Open(1);
    EXPECT_EQ(Add(2, "12", "3456"), PairAddResult::Added);
    EXPECT_EQ(Add(2, "*", "7"), PairAddResult::Added);
    EXPECT_EQ(m_copy.StepForward(2, std::string("2\x93\x99")), 2); // 2等
    EXPECT_EQ(m_copy.Count(), 2);
    EXPECT_EQ(PairsAt(1), (Pairs{{"12", "3456"}, {"*", "7"}}));

    // Without a name the pairs are never committed.
    Open(1);
    Add(2, "12", "3456");
    m_copy.Commit(2, std::string());
    EXPECT_EQ(PrizeCount(), 1);
    EXPECT_EQ(PrizeTableInPlace().classes[1].pairCount, 0);
}

TEST_F(PrizeWorkingCopyTest, AddingAPairFollowsItsRules)
{
    // Patterns are trimmed at the end before the duplicate check, so "g1 \t" with "n2  " equals
    // the pair g1, n2 and is refused. An empty number is refused as well, but a blank group is
    // accepted and held as "".
    Open(1);
    EXPECT_EQ(Add(1, "12", "34"), PairAddResult::Added);
    EXPECT_EQ(Add(1, "g1", "n1"), PairAddResult::NotAdded);
    EXPECT_EQ(Add(1, "g1", "n2"), PairAddResult::Added);
    EXPECT_EQ(Add(1, "g1 \t", "n2  "), PairAddResult::NotAdded);
    EXPECT_EQ(Add(1, "g", ""), PairAddResult::NotAdded);
    EXPECT_EQ(Add(1, "  ", "5 "), PairAddResult::Added);
    EXPECT_EQ(PairsAt(0), (Pairs{{"g1", "n1"}, {"12", "34"}, {"g1", "n2"}, {"", "5"}}));

    // Four pairs are already in, so counting from 4 fills the class exactly. The numbers differ,
    // since a repeated pair would not be added.
    for (int k = 4; k < kPairCapacity; ++k) {
        ASSERT_EQ(Add(1, "g", std::to_string(k).c_str()), PairAddResult::Added);
    }
    EXPECT_EQ(Add(1, "g", "x"), PairAddResult::Full);
    EXPECT_EQ(m_copy.Slot(0).pairCount, kPairCapacity);
}

TEST_F(PrizeWorkingCopyTest, PairTakenBackReturnsAtTheEnd)
{
    test::AddClass("c", {{"a", "1"},
                         {test::StoreText::Bytes("\xed\x40"), test::StoreText::Bytes("\xfa\x40")},
                         {"c", "3"}});
    m_copy.Open();
    m_copy.Jump(1);
    // Three pairs are rows 0 to 2, so row 3 is refused.
    EXPECT_FALSE(m_copy.TakeBack(1, 3));
    const std::optional<TakenPair> taken = m_copy.TakeBack(1, 1);
    ASSERT_TRUE(taken);
    // The raw bytes must come back. Decoding ed 40 and encoding it again would give fa 5c, a
    // different pattern.
    EXPECT_EQ(taken->group, "\xed\x40");
    EXPECT_EQ(taken->number, "\xfa\x40");
    EXPECT_EQ(PairsAt(0), (Pairs{{"a", "1"}, {"c", "3"}}));
    EXPECT_EQ(m_copy.AddPair(1, taken->group, taken->number), PairAddResult::Added);
    EXPECT_EQ(PairsAt(0), (Pairs{{"a", "1"}, {"c", "3"}, {"\xed\x40", "\xfa\x40"}}));
}

TEST_F(PrizeWorkingCopyTest, DeletingAClassTakesItsPairsAlong)
{
    Open(3);
    m_copy.Jump(2);
    // The empty name deletes c2, c3 moves down into slot 1, and the step stays at slot 1 instead
    // of skipping past it.
    EXPECT_EQ(m_copy.StepForward(2, std::string()), 1);
    EXPECT_EQ(m_copy.Count(), 2);
    EXPECT_EQ(Name(1), "c3");
    EXPECT_EQ(PairsAt(1), (Pairs{{"g3", "n3"}}));

    Open(3);
    m_copy.Jump(1);
    EXPECT_EQ(m_copy.StepBack(1, std::string()), 0);
    EXPECT_EQ(Name(0), "c2");

    // A name that starts with a NUL byte is no name either.
    Open(2);
    m_copy.Jump(1);
    // The length is passed because a plain literal would end at the NUL. The string has size 2, so
    // testing it for emptiness would not be enough.
    EXPECT_EQ(m_copy.StepForward(1, std::string("\0x", 2)), 0);
    EXPECT_EQ(m_copy.Count(), 1);
    EXPECT_EQ(Name(0), "c2");
}

TEST_F(PrizeWorkingCopyTest, AnotherClassNumberInTheBoxNeverBreaksTheCounts)
{
    Open(3);
    m_copy.Jump(1);
    // Taking back row 0 of class 1 while the box names class 3 removes class 3's pair only.
    EXPECT_TRUE(m_copy.TakeBack(3, 0));
    EXPECT_EQ(m_copy.Slot(2).pairCount, 0);
    // Jump(1) had shown slot 0; taking back a pair under number 3 also moves the display to that
    // class.
    EXPECT_EQ(m_copy.Shown(), 2);
    EXPECT_FALSE(m_copy.TakeBack(3, 0)); // class 3 has no row left to take
    EXPECT_EQ(m_copy.Slot(2).pairCount, 0);

    // The step copies only the rows that both classes have.
    Open(2);
    // Class 1 now has two rows and class 2 has one. Stepping with number 2 while class 1 is shown
    // writes class 1's first row and the given name over slot 1.
    Add(1, "x", "y");
    m_copy.Jump(1);
    m_copy.StepForward(2, "c1");
    EXPECT_EQ(PairsAt(1), (Pairs{{"g1", "n1"}}));
    EXPECT_EQ(Name(1), "c1");

    // Numbers outside 1..count+1 name the nearest slot, as the Enter jump does.
    Open(3);
    // Three classes allow slots 0 to 3, so 5 and 99 both land on 3 and 0 lands on 0. Adding under
    // 40 and stepping from 32 reach the same slot 3, which becomes c4.
    EXPECT_EQ(m_copy.Jump(5), 3);
    EXPECT_EQ(m_copy.Jump(0), 0);
    EXPECT_EQ(m_copy.Jump(99), 3);
    EXPECT_EQ(Add(40, "g", "n"), PairAddResult::Added);
    EXPECT_EQ(PairsAt(3), (Pairs{{"g", "n"}}));
    EXPECT_EQ(m_copy.StepForward(32, std::string("c4")), 4);
    EXPECT_EQ(m_copy.Count(), 4);
}

TEST_F(PrizeWorkingCopyTest, CommitKeepsThePatternsOfClassesOnlyLookedAt)
{
    // The name ends in a lone lead byte and the group in a space. Neither would survive a
    // conversion or a trim, so equality at the end shows that viewing and committing left the
    // stored bytes alone.
    const char* name = "\xfa\x40\x81";
    test::AddClass(test::StoreText::Bytes(name), {{"12 ", test::StoreText::Bytes("\xed\x40")}});
    test::AddClass("c2", {{"g", "n"}});
    m_copy.Open();
    m_copy.StepBack(3, "");
    m_copy.StepBack(2, "c2");
    m_copy.Commit(1, name);
    EXPECT_EQ(PrizeCount(), 2);
    EXPECT_EQ(WinningDirty(), 1);
    PrizeClass cls{};
    ASSERT_EQ(GetPrizeClass(1, cls), 0);
    EXPECT_STREQ(cls.name, name);
    EXPECT_EQ(PairsOf(cls), (Pairs{{"12 ", "\xed\x40"}}));
}

} // namespace
} // namespace kasuberu
