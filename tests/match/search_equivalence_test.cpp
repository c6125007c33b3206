// The fast winning search must give exactly the marks of the straightforward triple loop over
// MatchPattern, on realistic, hostile, random and adversarial tables.

#include "match/winning_search.h"

#include "store/entry_tables.h"
#include "table_entries.h"
#include "tests/tables/generated_tables.h"
#include "tests/tables/straightforward_search.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace kasuberu {
namespace {

// Texts that trip matchers up: empty, only stars, overlapping pieces, one-star patterns whose
// head and tail overlap, Shift-JIS bytes (0x81 0x40 full-width space, 0x82 0xA0 kana), and
// texts that fill their fields.
const std::vector<std::string> kTrickyPatterns = {
    "",
    "*",
    "**",
    "***",
    "****************",
    "*121*121*",
    "121*121",
    "*1*1*",
    "1*1",
    "12*23",
    "12**",
    "**12",
    "*1",
    "1*",
    "12",
    "121",
    "\x82\xa0*\x82\xa0",
    "*\xa0\x82*",
    "*\x81\x40*\x40*",
    "\x81\x40",
    "123456789012345",
    "1234567890123456",
    "*234567890123456",
    "123456789012345*",
    "1*2*3*4*5*6*7*8*",
};

const std::vector<std::string> kTrickyValues = {
    "",
    "1",
    "11",
    "121",
    "1212",
    "12121",
    "123",
    "\x82\xa0",
    "\x82\xa0\x82\xa0",
    "\x81\x40\x40",
    "*",
    "123456789012345",
    "1234567890123456",
    "1122334455667788",
};

std::string RandomText(std::mt19937& rng, const std::string& alphabet, std::size_t maxLength)
{
    std::string text(rng() % (maxLength + 1), '\0');
    for (char& byte : text) {
        byte = alphabet[rng() % alphabet.size()];
    }
    return text;
}

std::string Pick(std::mt19937& rng, const std::vector<std::string>& texts)
{
    return texts[rng() % texts.size()];
}

std::string FitTo(std::string text, int fieldSize)
{
    text.resize(std::min(text.size(), static_cast<std::size_t>(fieldSize - 1)));
    return text;
}

// A value, often one of the tricky ones, from a small alphabet so that patterns hit often.
std::string RandomValue(std::mt19937& rng, int fieldSize)
{
    if (rng() % 3 == 0) {
        return FitTo(Pick(rng, kTrickyValues), fieldSize);
    }
    return RandomText(rng, "112\x82\xa0\x81\x40*", static_cast<std::size_t>(fieldSize - 1));
}

// A pattern of any kind; number patterns under group "*" are often the exact, prefix and
// suffix kinds that the fast search looks up rather than tries.
std::string RandomPattern(std::mt19937& rng, int fieldSize)
{
    switch (rng() % 5) {
    case 0:
        return FitTo(Pick(rng, kTrickyPatterns), fieldSize);
    case 1:
        return std::string("*").append(
            RandomText(rng, "12\x82\xa0", static_cast<std::size_t>(fieldSize - 2)));
    case 2:
        return RandomText(rng, "12\xa0", static_cast<std::size_t>(fieldSize - 2)) + "*";
    default:
        return RandomText(rng, "1122\x82\xa0***", static_cast<std::size_t>(fieldSize - 1));
    }
}

void FillRandomTables(std::mt19937& rng)
{
    ClearSearchTable();
    ClearPrizeTable();
    const int ticketCount = 1 + static_cast<int>(rng() % 1500);
    for (int n = 1; n <= ticketCount; ++n) {
        const std::string group = RandomValue(rng, kGroupSize);
        const std::string number = RandomValue(rng, kNumberSize);
        test::PutTicket(n,
                        {"ticket", test::StoreText::Bytes(group), test::StoreText::Bytes(number)});
    }
    SetSearchCount(ticketCount - static_cast<int>(rng() % 3)); // sometimes leave a few out
    const int classCount = static_cast<int>(rng() % (kPrizeCapacity + 1));
    for (int j = 1; j <= classCount; ++j) {
        const std::size_t pairCount = rng() % 4 == 0 ? 0 : rng() % (kPairCapacity + 1);
        test::Pairs pairs;
        for (std::size_t k = 0; k < pairCount; ++k) {
            const std::string group = rng() % 2 ? "*" : RandomPattern(rng, kGroupSize);
            const std::string number = RandomPattern(rng, kNumberSize);
            pairs.emplace_back(test::StoreText::Bytes(group), test::StoreText::Bytes(number));
        }
        test::PutClass(j, "class", pairs);
    }
    SetPrizeCount(classCount);
}

struct Marks
{
    std::uint8_t flag;
    std::uint32_t mask;
    bool operator==(const Marks&) const = default;
};

std::vector<Marks> AllMarks()
{
    std::vector<Marks> marks;
    for (const TicketSlot& entry : SearchTableInPlace().entries) {
        marks.push_back({entry.hitFlag, entry.hitMask});
    }
    return marks;
}

// Runs both searches on the tables as they stand and compares the marks of every slot, so
// that slots beyond the count are compared too. Returns the most classes one ticket won.
int ExpectSameMarks(const std::string& tables)
{
    RunStraightforwardSearch(MatchesByMatchPattern);
    const std::vector<Marks> expected = AllMarks();
    SearchTable& tickets = SearchTableInPlace();
    for (int i = 0; i < tickets.count; ++i) { // stale marks must not survive
        tickets.entries[i].hitFlag = 1;
        tickets.entries[i].hitMask = 0xa5a5a5a5u;
    }
    RunWinningSearch();
    const std::vector<Marks> actual = AllMarks();
    int mostClasses = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const TicketSlot& entry = tickets.entries[i];
        EXPECT_EQ(actual[i], expected[i])
            << tables << ": ticket " << i + 1 << " group '" << entry.group << "' number '"
            << entry.number << "' expected mask " << expected[i].mask << " got " << actual[i].mask;
        if (actual[i] != expected[i]) {
            break;
        }
        mostClasses = std::max(mostClasses, std::popcount(expected[i].mask));
    }
    return mostClasses;
}

// The benchmark's prize lists in full, with fewer of its tickets to keep the sanitizer build
// quick; an odd count leaves the last block of sixteen tickets partly filled.
constexpr int kComparedTickets = 2001;

TEST(SearchEquivalence, RealisticPrizeList)
{
    ClearSearchTable();
    ClearPrizeTable();
    FillRealisticTables(1);
    SetSearchCount(kComparedTickets);
    EXPECT_GE(ExpectSameMarks("realistic"), 1);
}

TEST(SearchEquivalence, HostilePrizeList)
{
    ClearSearchTable();
    ClearPrizeTable();
    FillHostileTables(2);
    SetSearchCount(kComparedTickets);
    EXPECT_GE(ExpectSameMarks("hostile"), 1);
}

TEST(SearchEquivalence, RandomAndTrickyTables)
{
    int mostClasses = 0;
    for (unsigned seed = 1; seed <= 25; ++seed) {
        std::mt19937 rng(seed);
        FillRandomTables(rng);
        mostClasses = std::max(mostClasses, ExpectSameMarks("seed " + std::to_string(seed)));
        if (HasFailure()) {
            break;
        }
    }
    EXPECT_GE(mostClasses, 16) << "the tables should let one ticket win many classes";
}

} // namespace
} // namespace kasuberu
