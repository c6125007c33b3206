// The shipped draws against the published numbers, typed here from the research notes (not from
// the files), and a few tickets per draw that must win the right classes.

#include "draws/draw_catalogue.h"
#include "draws/listed_draws.h"
#include "report/cp932_codec.h"
#include "report/quick_check.h"
#include "store/entry_tables.h"
#include "store/records.h"
#include "store/winning_file.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace kasuberu {
namespace {

// Checks each catalogued draw file against numbers typed in by hand, then against sample tickets
// and the prizes listed for it. Loading a draw fills a prize table that lives outside the test
// objects; PrizeCount, GetPrizeClass and RunQuickCheck take no draw argument, so the right draw
// must be loaded before they are called. Expected text is UTF-8 while the table's class names are
// CP932, so names are converted before they are compared.
struct ExpectedClass
{
    std::string name; // UTF-8
    // Group pattern first, number pattern second. The order of the pairs counts, as they are
    // compared index by index with the loaded class.
    std::vector<std::pair<std::string, std::string>> pairs;
};

struct ExpectedDraw
{
    std::vector<ExpectedClass> classes;
    bool allClasses; // false: the file's first classes are these, the rest not typed here
};

using P = std::pair<std::string, std::string>;

// Builds the three classes in file order, with one pair per winning number. The group is "*"
// throughout, so a number wins in either group: for 2014, third becomes ("*", "*72") and ("*",
// "*74"), and ticket A 123474 wins by the second.
ExpectedDraw Postcard(const std::string& first, const std::string& second,
                      const std::vector<std::string>& third)
{
    ExpectedClass thirdClass{"3等", {}};
    for (const std::string& number : third) {
        thirdClass.pairs.push_back(P{"*", number});
    }
    return ExpectedDraw{{{"1等", {P{"*", first}}}, {"2等", {P{"*", second}}}, thirdClass}, true};
}

// Returns the same static map on each call, so an iterator from one call can be compared with
// end() from another. A draw added to the catalogue needs an entry here too.
const std::map<std::string, ExpectedDraw>& Expected()
{
    static const std::map<std::string, ExpectedDraw> draws = {
        {"otoshidama-2014", Postcard("*97085", "*2344", {"*72", "*74"})},
        {"otoshidama-2018", Postcard("784640", "*3260", {"*27", "*86"})},
        {"otoshidama-2021", Postcard("757462", "*6335", {"*60", "*58", "*50"})},
        {"otoshidama-2022", Postcard("770102", "*1208", {"*02", "*50", "*54"})},
        {"otoshidama-2023", Postcard("109681", "*6417", {"*73", "*42", "*11"})},
        {"otoshidama-2024", Postcard("394372", "*1879", {"*71", "*69", "*00"})},
        {"otoshidama-2025", Postcard("176357", "*2832", {"*86", "*65", "*32"})},
        {"otoshidama-2026", Postcard("455756", "*5037", {"*73", "*44", "*84"})},
        {"jumbo-2017-731",
         {{{"1等", {P{"165", "186859"}}},
           {"1等の前後賞", {P{"165", "186858"}, P{"165", "186860"}}}},
          false}}, // its 組違い賞 (every 組 but 165) is tested by the tickets below
    };
    return draws;
}

std::string Cp932(const std::string& utf8)
{
    std::string bytes;
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and this
    // function must return a string.
    EXPECT_TRUE(Utf8ToCp932(utf8, bytes)) << utf8;
    return bytes;
}

class ShippedDrawsTest : public ::testing::Test
{
protected:
    // Runs before each test on a new fixture. A fatal failure here keeps the test body from
    // running with an unfilled catalogue.
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(LoadDrawCatalogue(KASUBERU_SHIPPED_DRAWS, m_catalogue, error)) << error;
    }

    // Loads the draw's file into the prize table.
    void Load(const std::string& name)
    {
        const DrawEntry* entry = FindDraw(m_catalogue, name);
        ASSERT_NE(entry, nullptr) << name;
        ASSERT_EQ(LoadWinningFile(DrawFilePath(m_catalogue, *entry).string().c_str()), 0) << name;
    }

    // Filled by SetUp; Load looks names up in it.
    DrawCatalogue m_catalogue;
};

TEST_F(ShippedDrawsTest, EveryFileHoldsThePublishedNumbers)
{
    std::set<std::string> catalogued;
    for (const DrawEntry& entry : m_catalogue.entries) {
        catalogued.insert(entry.name);
        const auto expected = Expected().find(entry.name);
        ASSERT_NE(expected, Expected().end()) << entry.name << " has no expected numbers";
        Load(entry.name);
        const ExpectedDraw& draw = expected->second;
        // For a partly typed draw the total is not compared, only its leading classes.
        if (draw.allClasses) {
            EXPECT_EQ(PrizeCount(), static_cast<int>(draw.classes.size())) << entry.name;
        }
        for (std::size_t c = 0; c < draw.classes.size(); ++c) {
            PrizeClass cls{};
            // Prize classes are numbered from 1, the expected ones from 0.
            GetPrizeClass(static_cast<int>(c) + 1, cls);
            const ExpectedClass& want = draw.classes[c];
            EXPECT_EQ(cls.name, Cp932(want.name)) << entry.name;
            // The loop below indexes both sides up to the expected count, so a different count has
            // to end the test here.
            ASSERT_EQ(cls.pairCount, static_cast<int>(want.pairs.size())) << entry.name;
            for (std::size_t p = 0; p < want.pairs.size(); ++p) {
                EXPECT_EQ(cls.groupPatterns[p], want.pairs[p].first) << entry.name;
                EXPECT_EQ(cls.numberPatterns[p], want.pairs[p].second) << entry.name;
            }
        }
    }
    // Each catalogued name was found in the map above, so equal sizes mean the two hold the same
    // draws. An expected draw missing from the catalogue fails here.
    EXPECT_EQ(catalogued.size(), Expected().size());
}

TEST_F(ShippedDrawsTest, KnownTicketsWinTheirClasses)
{
    struct Ticket
    {
        const char* draw;
        const char* group;
        const char* number;
        std::uint32_t classes; // bit i-1: class i
    };
    // One ticket can win twice: 770102 is the 2022 first prize and also ends in 02, giving 1 + 4 =
    // 5, and 332832 ends in both 2832 and 32, giving 2 + 4 = 6. The jumbo groups 16, 5 and 065
    // resemble 165 but must count as other groups, so they win class 3.
    const Ticket tickets[] = {
        {"otoshidama-2014", "A", "197085", 1},  {"otoshidama-2014", "B", "012344", 2},
        {"otoshidama-2014", "A", "123474", 4},  {"otoshidama-2014", "A", "197084", 0},
        {"otoshidama-2018", "B", "784640", 1},  {"otoshidama-2018", "A", "553260", 2},
        {"otoshidama-2018", "A", "000086", 4},  {"otoshidama-2018", "A", "684640", 0},
        {"otoshidama-2021", "B", "757462", 1},  {"otoshidama-2021", "A", "116335", 2},
        {"otoshidama-2021", "A", "123458", 4},  {"otoshidama-2021", "A", "757463", 0},
        {"otoshidama-2022", "B", "770102", 5},  {"otoshidama-2022", "A", "991208", 2},
        {"otoshidama-2022", "A", "000054", 4},  {"otoshidama-2022", "A", "770103", 0},
        {"otoshidama-2023", "B", "109681", 1},  {"otoshidama-2023", "A", "226417", 2},
        {"otoshidama-2023", "A", "555511", 4},  {"otoshidama-2023", "A", "109682", 0},
        {"otoshidama-2024", "B", "394372", 1},  {"otoshidama-2024", "A", "001879", 2},
        {"otoshidama-2024", "A", "394371", 4},  {"otoshidama-2024", "A", "394373", 0},
        {"otoshidama-2025", "B", "176357", 1},  {"otoshidama-2025", "A", "332832", 6},
        {"otoshidama-2025", "A", "000065", 4},  {"otoshidama-2025", "A", "156540", 0},
        {"otoshidama-2026", "B", "455756", 1},  {"otoshidama-2026", "A", "115037", 2},
        {"otoshidama-2026", "A", "000084", 4},  {"otoshidama-2026", "A", "455757", 0},
        {"jumbo-2017-731", "165", "186859", 1}, {"jumbo-2017-731", "165", "186858", 2},
        {"jumbo-2017-731", "12", "186859", 4},  {"jumbo-2017-731", "12", "186858", 0},
        {"jumbo-2017-731", "065", "186859", 4}, {"jumbo-2017-731", "16", "186859", 4},
        {"jumbo-2017-731", "5", "186859", 4},   {"jumbo-2017-731", "166", "186859", 4},
    };
    for (const Ticket& t : tickets) {
        Load(t.draw);
        QuickCheckResult result{};
        ASSERT_EQ(RunQuickCheck(t.group, t.number, result), 0);
        // Only the first three classes are compared; a win in a later class would not fail the
        // row.
        EXPECT_EQ(result.mask & 0x7u, t.classes) << t.draw << " " << t.group << " " << t.number;
    }
}

// Only prizes the research notes confirm are shipped, each of a class its draw's file holds.
TEST_F(ShippedDrawsTest, PrizesAreThePublishedOnesOfClassesTheFilesHold)
{
    // A prize described by text alone, with no amount.
    const auto kind = [](const char* className, const char* text) {
        return ClassPrize{className, {std::nullopt, text}};
    };
    const std::map<std::string, std::vector<ClassPrize>> expected = {
        {"otoshidama-2014",
         {kind("1等", "現金1万円"), kind("2等", "ふるさと小包"), kind("3等", "切手シート")}},
        {"otoshidama-2026", {kind("2等", "カタログギフト")}},
    };
    const ListedDraws draws = LoadListedDraws(KASUBERU_SHIPPED_DRAWS, {});
    EXPECT_TRUE(draws.prizeFaults.empty());
    for (const DrawEntry& entry : draws.shipped.entries) {
        const auto want = expected.find(entry.name);
        // A draw without an expected entry must have no prizes at all, so a prize added to a file
        // but not typed here fails.
        EXPECT_EQ(entry.prizes, want != expected.end() ? want->second : std::vector<ClassPrize>())
            << entry.name;
        Load(entry.name);
        for (const ClassPrize& prize : entry.prizes) {
            bool held = false;
            for (int c = 1; c <= PrizeCount(); ++c) {
                PrizeClass cls{};
                GetPrizeClass(c, cls);
                // One match among the classes is enough, and later classes cannot undo it.
                held = held || cls.name == Cp932(prize.className);
            }
            EXPECT_TRUE(held) << entry.name << " " << prize.className;
        }
    }
}

} // namespace
} // namespace kasuberu
