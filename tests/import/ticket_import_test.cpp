#include "hex_bytes.h"
#include "import/ticket_import.h"
#include "report/cp932_codec.h"
#include "store/entry_tables.h"
#include "table_fixture.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace kasuberu::test {
namespace {

const std::string kYamadaUtf8 = Hex("e5 b1 b1 e7 94 b0"); // 山田
const std::string kYamadaCp932 = Hex("8e 52 93 63");
const std::string kTaroUtf8 = Hex("e5 a4 aa e9 83 8e"); // 太郎
const std::string kTaroCp932 = Hex("91 be 98 59");
const std::string kHeaderUtf8 =
    Hex("e5 90 8d e5 89 8d 2c e7 b5 84 2c e7 95 aa e5 8f b7");    // 名前,組,番号
const std::string kFamilyGivenUtf8 = Hex("e5 a7 93 2c e5 90 8d"); // 姓,名
const std::string kIdeographicCommaCp932 = Hex("81 41");          // 、
const std::string kKanjiUtf8 = Hex("e6 bc a2");                   // 漢: two bytes in code page 932
const std::string kKanaUtf8 = Hex("ef bd b1");                    // ｱ: one byte in code page 932
const std::string kKanaCp932 = Hex("b1");

std::string Repeat(const std::string& text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += text;
    }
    return out;
}

struct PlanCase
{
    const char* what;
    std::string csv;
    std::vector<ImportedTicket> tickets; // code page 932
    std::vector<ImportNote> notes;
};

using R = ImportReason;

void ExpectPlan(const ImportPlan& plan, const PlanCase& c)
{
    ASSERT_EQ(plan.tickets.size(), c.tickets.size());
    for (std::size_t i = 0; i < c.tickets.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(plan.tickets[i].line, c.tickets[i].line);
        EXPECT_EQ(ToHex(plan.tickets[i].name), ToHex(c.tickets[i].name));
        EXPECT_EQ(plan.tickets[i].group, c.tickets[i].group);
        EXPECT_EQ(plan.tickets[i].number, c.tickets[i].number);
    }
    ASSERT_EQ(plan.notes.size(), c.notes.size());
    int refused = 0;
    for (std::size_t i = 0; i < c.notes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(plan.notes[i].line, c.notes[i].line);
        EXPECT_EQ(plan.notes[i].reason, c.notes[i].reason);
        EXPECT_EQ(ToHex(plan.notes[i].character), ToHex(c.notes[i].character));
        refused += IsRefusal(c.notes[i].reason) ? 1 : 0;
    }
    EXPECT_EQ(plan.refused, refused);
}

// The plan as the import makes it: the first records read to guess the columns, then only those
// columns read, each field only as far as telling "too long" needs.
ImportPlan PlanAsImported(const std::string& csv)
{
    const CsvTable preview = ReadCsvBytes(csv, PreviewReadOptions(CsvEncodingChoice::Detect));
    const ColumnChoice choice = GuessColumns(preview);
    const CsvTable rows = ReadCsvBytes(csv, RowsReadOptions(preview.encoding, choice));
    EXPECT_EQ(rows.status, CsvStatus::Ok);
    return PlanImport(rows, choice, kSearchCapacity);
}

// The case's plan from the whole file read at once, and as the import reads it.
void ExpectPlanEitherWay(const PlanCase& c)
{
    SCOPED_TRACE(c.what);
    const CsvTable table = ReadCsvBytes(c.csv);
    ASSERT_EQ(table.status, CsvStatus::Ok);
    ExpectPlan(PlanImport(table, GuessColumns(table), kSearchCapacity), c);
    SCOPED_TRACE("as imported");
    ExpectPlan(PlanAsImported(c.csv), c);
}

TEST(TicketImportTest, RowsGiveTheseTicketsAndNotes)
{
    const std::string x250(250, 'x');
    const PlanCase cases[] = {
        {"header in UTF-8",
         kHeaderUtf8 + "\r\n" + kYamadaUtf8 + ",12,345678\r\n",
         {{2, kYamadaCp932, "12", "345678"}},
         {}},
        {"header in code page 932",
         Hex("96 bc 91 4f 2c 91 67 2c 94 d4 8d 86") + "\r\n" + kYamadaCp932 + ",12,345678\r\n",
         {{2, kYamadaCp932, "12", "345678"}},
         {}},
        {"English header in another order", "Number,Group,Name\n1,2,x\n", {{2, "x", "2", "1"}}, {}},
        {"family and given name joined with one space",
         kFamilyGivenUtf8 + ",group,number\r\n" + kYamadaUtf8 + "," + kTaroUtf8 +
             ",1,2\r\n,solo,1,2\r\n",
         {{2, kYamadaCp932 + " " + kTaroCp932, "1", "2"}, {3, "solo", "1", "2"}},
         {}},
        {"no header: name, group, number",
         "a,1,2\r\nb,3,4,memo\r\n",
         {{1, "a", "1", "2"}, {2, "b", "3", "4"}},
         {}},
        {"limits reached",
         x250 + ",12345678,1234567890123456\r\n" + Repeat(kKanjiUtf8, 125) + ",1,2",
         {{1, x250, "12345678", "1234567890123456"}, {2, Repeat(Hex("8a bf"), 125), "1", "2"}},
         {}},
        {"limits passed",
         x250 + "x,1,2\n" + Repeat(kKanjiUtf8, 126) +
             ",1,2\na,123456789,1\na,1,12345678901234567\n" + std::string(2000, 'n') +
             ",1,2\na,1," + std::string(2000, '9') + "\n",
         {},
         {{1, R::NameTooLong},
          {2, R::NameTooLong},
          {3, R::GroupTooLong},
          {4, R::NumberTooLong},
          {5, R::NameTooLong},
          {6, R::NumberTooLong}}},
        {"missing fields",
         ",1,2\na,,2\na,1,\na,1\n",
         {},
         {{1, R::NameMissing}, {2, R::GroupMissing}, {3, R::NumberMissing}, {4, R::NumberMissing}}},
        {"characters code page 932 cannot hold",
         "a" + Hex("c2 a9") + ",1,2\na,1," + Hex("f0 9f 98 80") + "\n",
         {},
         {{1, R::NotCp932, Hex("c2 a9")}, {2, R::NotCp932, Hex("f0 9f 98 80")}}},
        {"unassigned code page 932 code",
         Hex("85 40") + ",1,2\r\n",
         {},
         {{1, R::NotCp932, Hex("ef bf bd")}}},
        {"control characters",
         "a\tb,1,2\na,\"1\n\",2\na,1,2\x1a\nDEL\x7f,1,2\na,\x1b[1m,2\na,1,\x01\n",
         {},
         {{1, R::ControlCharacter},
          {2, R::ControlCharacter},
          {4, R::ControlCharacter},
          {5, R::ControlCharacter},
          {6, R::ControlCharacter},
          {7, R::ControlCharacter}}},
        {"comma in group or number",
         "a,\"1,2\",3\na,1,\"2,3\"\n",
         {},
         {{1, R::CommaInGroupOrNumber}, {2, R::CommaInGroupOrNumber}}},
        {"comma and line breaks in a name are replaced",
         "\"a,b\",1,2\n\"c\r\nd\ne\",1,2\n\"f,\ng\",1,2\n",
         {{1, "a" + kIdeographicCommaCp932 + "b", "1", "2"},
          {2, "c d e", "1", "2"},
          {5, "f" + kIdeographicCommaCp932 + " g", "1", "2"}},
         {{1, R::CommaInName},
          {2, R::LineBreakInName},
          {5, R::LineBreakInName},
          {5, R::CommaInName}}},
        {"a replaced comma counts two bytes",
         "\"" + std::string(248, 'x') + ",\",1,2\n\"" + std::string(249, 'x') + ",\",1,2\n",
         {{1, std::string(248, 'x') + kIdeographicCommaCp932, "1", "2"}},
         {{1, R::CommaInName}, {2, R::NameTooLong}}},
        // A code page 932 byte may take three in UTF-8: the import keeps three times each limit.
        {"half-width katakana in UTF-8 at the limits and one past",
         Repeat(kKanaUtf8, 250) + "," + Repeat(kKanaUtf8, 8) + "," + Repeat(kKanaUtf8, 16) + "\n" +
             Repeat(kKanaUtf8, 251) + ",1,2\na," + Repeat(kKanaUtf8, 9) + ",2\na,1," +
             Repeat(kKanaUtf8, 17) + "\n",
         {{1, Repeat(kKanaCp932, 250), Repeat(kKanaCp932, 8), Repeat(kKanaCp932, 16)}},
         {{2, R::NameTooLong}, {3, R::GroupTooLong}, {4, R::NumberTooLong}}},
        {"code page 932 at the limits, one past and far past",
         Repeat(kKanaCp932, 250) + "," + Repeat(kKanaCp932, 8) + "," + Repeat(kKanaCp932, 16) +
             "\n" + Repeat(kKanaCp932, 251) + ",1,2\na," + Repeat(kKanaCp932, 9) + ",2\na,1," +
             Repeat(kKanaCp932, 17) + "\n" + Repeat(kKanaCp932, 751) + ",1,2\na," +
             Repeat(kKanaCp932, 25) + ",2\na,1," + Repeat(kKanaCp932, 49) + "\n",
         {{1, Repeat(kKanaCp932, 250), Repeat(kKanaCp932, 8), Repeat(kKanaCp932, 16)}},
         {{2, R::NameTooLong},
          {3, R::GroupTooLong},
          {4, R::NumberTooLong},
          {5, R::NameTooLong},
          {6, R::GroupTooLong},
          {7, R::NumberTooLong}}},
        {"a name of line breaks that fits",
         "\"" + Repeat("\r\n", 250) + "\",1,2\n",
         {{1, std::string(250, ' '), "1", "2"}},
         {{1, R::LineBreakInName}}},
    };
    for (const PlanCase& c : cases) {
        ExpectPlanEitherWay(c);
    }
}

// 組 and 番号 as people write them become the digits the draws are written in, and a 連番
// written as a range becomes its tickets, or is refused whole.
TEST(TicketImportTest, WrittenGroupsNumbersAndRangesGiveTheseTickets)
{
    const PlanCase cases[] = {
        {"組 and 番 after the digits",
         "a,22組,146504番\nb,06組,1\n",
         {{1, "a", "22", "146504"}, {2, "b", "06", "1"}},
         {{1, R::GroupDigitsTaken}, {1, R::NumberDigitsTaken}, {2, R::GroupDigitsTaken}}},
        {"full-width digits",
         "a,０２２,１４６５０４\nb,１００組,１番\n",
         {{1, "a", "022", "146504"}, {2, "b", "100", "1"}},
         {{1, R::GroupDigitsTaken},
          {1, R::NumberDigitsTaken},
          {2, R::GroupDigitsTaken},
          {2, R::NumberDigitsTaken}}},
        {"digits as they are, leading zeros kept; other texts untouched",
         "a,022,012345\nb,B1246,組\nc,組,-5\n",
         {{1, "a", "022", "012345"}, {2, "b", "B1246", Hex("91 67")}, {3, "c", Hex("91 67"), "-5"}},
         {}},
        {"a range with each sign",
         "a,22,146500〜146502\nb,1,000098～000100\nc,2,8~9\nd,3,10-11\ne,22組,146508番〜146509番\n",
         {{1, "a", "22", "146500"},
          {1, "a", "22", "146501"},
          {1, "a", "22", "146502"},
          {2, "b", "1", "000098"},
          {2, "b", "1", "000099"},
          {2, "b", "1", "000100"},
          {3, "c", "2", "8"},
          {3, "c", "2", "9"},
          {4, "d", "3", "10"},
          {4, "d", "3", "11"},
          {5, "e", "22", "146508"},
          {5, "e", "22", "146509"}},
         {{1, R::RangeExpanded},
          {2, R::RangeExpanded},
          {3, R::RangeExpanded},
          {4, R::RangeExpanded},
          {5, R::GroupDigitsTaken},
          {5, R::RangeExpanded}}},
        {"ranges that cannot be taken whole",
         "a,1,146509〜146500\na,1,146500〜146500\na,1,98〜102\na,1,100000〜100100\n"
         "a,1,199995〜200004\na,1,12345678901234567〜12345678901234568\n",
         {},
         {{1, R::RangeNotAscending},
          {2, R::RangeNotAscending},
          {3, R::RangeWidths},
          {4, R::RangeTooMany},
          {5, R::RangePastEnd},
          {6, R::NumberTooLong}}},
        {"no range: an end missing, or three numbers",
         "a,1,146500～\nb,1,～9\nc,1,1~2~3\nd,1,146500〜\n",
         {{1, "a", "1", "146500" + Hex("81 60")},
          {2, "b", "1", Hex("81 60") + "9"},
          {3, "c", "1", "1~2~3"}},
         // The wave dash has no code page 932 form of its own: only a range drops it.
         {{4, R::NotCp932, "〜"}}},
        {"a range in a code page 932 file",
         "a,1,1" + Hex("81 60") + "2\r\n",
         {{1, "a", "1", "1"}, {1, "a", "1", "2"}},
         {{1, R::RangeExpanded}}},
    };
    for (const PlanCase& c : cases) {
        ExpectPlanEitherWay(c);
    }
}

// 100 tickets is the most a row stands for; a range is taken whole within the free slots or
// refused, and the rows after it still fit where they can.
TEST(TicketImportTest, RangesAreTakenWholeWithinTheFreeSlots)
{
    const CsvTable hundred = ReadCsvBytes("a,1,100000〜100099\n");
    const ImportPlan taken = PlanImport(hundred, GuessColumns(hundred), kSearchCapacity);
    ASSERT_EQ(taken.tickets.size(), 100u);
    EXPECT_EQ(taken.tickets.back().number, "100099");

    const CsvTable table = ReadCsvBytes("a,1,1\nb,1,10〜19\nc,1,20〜29\nd,1,3\n");
    const ImportPlan plan = PlanImport(table, GuessColumns(table), 12);
    ASSERT_EQ(plan.tickets.size(), 12u);
    EXPECT_EQ(plan.tickets[10].number, "19");
    EXPECT_EQ(plan.tickets[11].number, "3");
    ASSERT_EQ(plan.notes.size(), 2u);
    EXPECT_EQ(plan.notes[1].line, 3);
    EXPECT_EQ(plan.notes[1].reason, R::RangeNoRoom);
    EXPECT_EQ(plan.refused, 1);
    EXPECT_EQ(ExpandedRangeLines(plan, 12), std::vector<int>{2});
    // The lines of ranges whose tickets were not taken are not told as expanded.
    EXPECT_EQ(ExpandedRangeLines(plan, 1), std::vector<int>{});
}

// However long the fields, the preview keeps the beginning of each and the import's read only
// whether it is too long, in buffers no larger.
TEST(TicketImportTest, ReadsKeepLittleOfLongFields)
{
    const std::string x1100(1100, 'x');
    const std::string csv = x1100 + "," + x1100 + "," + x1100 + "," + x1100 + "\r\n";
    const CsvTable preview = ReadCsvBytes(csv, PreviewReadOptions(CsvEncodingChoice::Detect));
    ASSERT_EQ(preview.records.size(), 1u);
    ASSERT_EQ(preview.records[0].fields.size(), 4u);
    for (const CsvField& field : preview.records[0].fields) {
        EXPECT_EQ(field.text, x1100.substr(0, kCsvPreviewFieldKeep));
        EXPECT_TRUE(field.cut);
        EXPECT_LE(field.text.capacity(), kCsvPreviewFieldKeep);
    }
    const CsvTable rows = ReadCsvBytes(csv, RowsReadOptions(preview.encoding, {{0, 1}, 2, 3}));
    ASSERT_EQ(rows.records.size(), 1u);
    for (const CsvField& field : rows.records[0].fields) {
        EXPECT_EQ(field.text, "");
        EXPECT_TRUE(field.cut);
    }
    EXPECT_EQ(PlanImport(rows, {{0, 1}, 2, 3}, kSearchCapacity).notes[0].reason, R::NameTooLong);
}

class ApplyImportTest : public TableFixture
{
protected:
    static ImportPlan PlanOf(const std::string& csv)
    {
        const CsvTable table = ReadCsvBytes(csv);
        return PlanImport(table, GuessColumns(table), kSearchCapacity);
    }

    static std::vector<std::string> Tickets()
    {
        std::vector<std::string> tickets;
        SearchEntry entry;
        for (int n = 1; n <= SearchCount(); ++n) {
            GetSearchEntry(0, n, entry);
            tickets.push_back(std::string(entry.name) + "|" + entry.group + "|" + entry.number);
        }
        return tickets;
    }
};

// The reasons as the import list shows them, in code page 932; the too-long ones quote the store's
// limits.
TEST(TicketImportTest, ReasonTextsReadAsShown)
{
    const std::vector<std::pair<R, std::string>> cases = {
        {R::NameMissing, "名前がありません"},
        {R::GroupMissing, "組がありません"},
        {R::NumberMissing, "番号がありません"},
        {R::NameTooLong, "名前が250バイトを超えています"},
        {R::GroupTooLong, "組が8バイトを超えています"},
        {R::NumberTooLong, "番号が16バイトを超えています"},
        {R::NotCp932, "Shift-JISで表せない文字があります"},
        {R::ControlCharacter, "制御文字があります"},
        {R::CommaInGroupOrNumber, "組か番号にカンマがあります"},
        {R::CommaInName, "名前のカンマを「、」に置き換えました"},
        {R::LineBreakInName, "名前の改行を空白に置き換えました"},
        {R::RangeWidths, "連番の始めと終わりのけた数が違います"},
        {R::RangeNotAscending, "連番の終わりが始めより大きくありません"},
        {R::RangeTooMany, "連番が100枚を超えています"},
        {R::RangePastEnd, "連番が番号の終わりを超えています"},
        {R::RangeNoRoom, "連番が空きに収まりません"},
        {R::GroupDigitsTaken, "組を半角の数字だけにしました"},
        {R::NumberDigitsTaken, "番号を半角の数字だけにしました"},
        {R::RangeExpanded, "連番を展開しました"},
    };
    for (const auto& [reason, text] : cases) {
        EXPECT_EQ(Cp932ToUtf8(ImportReasonText(reason)), text);
    }
    // Converted once, not again for every row the list shows.
    EXPECT_EQ(ImportReasonText(R::NameTooLong), ImportReasonText(R::NameTooLong));
}

// A character is named by its code point, whatever its length in UTF-8.
TEST(TicketImportTest, NotesNameTheirCharacterByItsCode)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {Hex("c2 a9"), "U+00A9"},
        {Hex("e2 80 8b"), "U+200B"},
        {Hex("ef bf bd"), "U+FFFD"},
        {Hex("f0 9f 98 80"), "U+1F600"},
        {Hex("f0 a0 ae b7"), "U+20BB7"},
    };
    for (const auto& [character, code] : cases) {
        EXPECT_EQ(ImportNoteCodePoint({1, R::NotCp932, character}), code) << code;
    }
}

TEST_F(ApplyImportTest, AppendsAfterOrReplacesTheCurrentTickets)
{
    const ImportPlan plan = PlanOf("n1,1,11\nn2,2,22\n");
    SetTickets({{"old", "9", "99"}});
    EXPECT_EQ(ApplyImportPlan(plan, ImportMode::Append, false), 2);
    EXPECT_EQ(Tickets(), (std::vector<std::string>{"old|9|99", "n1|1|11", "n2|2|22"}));
    EXPECT_EQ(SearchDirty(), 1);
    EXPECT_EQ(ApplyImportPlan(plan, ImportMode::Replace, false), 2);
    EXPECT_EQ(Tickets(), (std::vector<std::string>{"n1|1|11", "n2|2|22"}));
    EXPECT_EQ(SearchDirty(), 1);
}

TEST_F(ApplyImportTest, MoreRowsThanFreeSlotsTakeNothingUnlessTheFirstAreAccepted)
{
    std::vector<Ticket> full(kSearchCapacity - 1, Ticket{"t", "1", "2"});
    SetTickets(full);
    const ImportPlan plan = PlanOf("n1,1,11\nn2,2,22\n");
    EXPECT_EQ(FreeSlots(ImportMode::Append), 1);
    EXPECT_EQ(FreeSlots(ImportMode::Replace), kSearchCapacity);
    const std::vector<std::string> before = Tickets();
    EXPECT_EQ(ApplyImportPlan(plan, ImportMode::Append, false), -1);
    EXPECT_EQ(Tickets(), before);

    EXPECT_EQ(ApplyImportPlan(plan, ImportMode::Append, true), 1);
    EXPECT_EQ(SearchCount(), kSearchCapacity);
    EXPECT_EQ(Tickets().back(), "n1|1|11");
}

TEST_F(ApplyImportTest, RowsBeyondTheTableCountAgainstTheFreeSlots)
{
    std::string csv;
    for (int i = 0; i < kSearchCapacity + 3; ++i) {
        csv += "n,1," + std::to_string(i) + "\n";
    }
    const ImportPlan plan = PlanOf(csv);
    EXPECT_EQ(plan.rowsNotRead, 2); // no header: the reader keeps one row more than a table
    EXPECT_EQ(plan.Wanted(), kSearchCapacity + 3);
    SetTickets({{"old", "9", "99"}});
    EXPECT_EQ(ApplyImportPlan(plan, ImportMode::Replace, false), -1);
    EXPECT_EQ(Tickets(), std::vector<std::string>{"old|9|99"});
    EXPECT_EQ(ApplyImportPlan(plan, ImportMode::Replace, true), kSearchCapacity);
    EXPECT_EQ(Tickets().back(), "n|1|9999");

    // A header, a refused row and a table's worth of rows: the last row is not read, and the
    // refused row makes no room for it.
    std::string withHeader = "name,group,number\nrefused,,1\n";
    for (int i = 0; i < kSearchCapacity; ++i) {
        withHeader += "n,1," + std::to_string(i) + "\n";
    }
    const ImportPlan refused = PlanOf(withHeader);
    EXPECT_EQ(refused.tickets.size(), static_cast<std::size_t>(kSearchCapacity - 1));
    EXPECT_EQ(refused.rowsNotRead, 1);
    EXPECT_EQ(refused.Wanted(), kSearchCapacity + 1);
    EXPECT_EQ(ApplyImportPlan(refused, ImportMode::Replace, false), -1);
}

} // namespace
} // namespace kasuberu::test
