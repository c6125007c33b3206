#pragma once
// Turns the rows of a comma-separated file into tickets in two steps, so that nothing is ever
// half-imported: PlanImport checks every row against the search table's limits without touching
// the table, and ApplyImportPlan puts the tickets it took into the table in one go.
//
// A window or the command line goes: ReadCsvFile with PreviewReadOptions (the whole file checked,
// its encoding told or chosen, the beginning of each field of its first records kept) ->
// GuessColumns / FindColumn -> ReadCsvFile with RowsReadOptions (only the chosen columns of a
// table's worth of rows, each field only as far as its limit needs, so that memory stays small
// whatever the file's shape) -> PlanImport (rows taken, rows refused or changed with their lines
// and reasons) -> ApplyImportPlan (append or replace).

#include "import/column_choice.h"
#include "import/csv_reader.h"

#include <string>
#include <vector>

namespace kasuberu {

enum class ImportReason
{
    // Refusals: the row is not taken.
    NameMissing,
    GroupMissing,
    NumberMissing,
    NameTooLong,
    GroupTooLong,
    NumberTooLong,
    NotCp932,         // a character that code page 932 cannot hold
    ControlCharacter, // a tab or another control character (line breaks in a name excepted)
    CommaInGroupOrNumber,
    // A 連番 written as a range that cannot be taken whole.
    RangeWidths,       // the ends have different numbers of digits
    RangeNotAscending, // the last number is not above the first
    RangeTooMany,      // more than kRangeMost tickets
    RangePastEnd,      // past 199999, the last ジャンボ 番号
    RangeNoRoom,       // more tickets than the free slots left

    // Changes: the row is taken as changed; the refusals come before them.
    CommaInName,       // each comma became "、"
    LineBreakInName,   // each line break became one space
    GroupDigitsTaken,  // "22組" or "２２" became "22"
    NumberDigitsTaken, // "146504番" or "１４６５０４" became "146504"
    RangeExpanded,     // "146500〜146509" became its tickets
};

// The most tickets one row's range may stand for.
inline constexpr int kRangeMost = 100;

// True for the reasons that keep a row out.
bool IsRefusal(ImportReason reason);
// The reason as code page 932 bytes, for example "組が8バイトを超えています".
const char* ImportReasonText(ImportReason reason);

struct ImportNote
{
    int line; // the file's line on which the row starts, from 1
    ImportReason reason;
    std::string character = {}; // for NotCp932, the first such character (UTF-8)
};

// The note's character as "U+1F600", which names it whether or not it can be shown (a
// zero-width space, say); empty when the note has none.
std::string ImportNoteCodePoint(const ImportNote& note);

// One ticket ready for the search table: code page 932 bytes within the limits.
struct ImportedTicket
{
    int line;
    std::string name;
    std::string group;
    std::string number;
};

struct ImportPlan
{
    std::vector<ImportedTicket> tickets;
    // Every refused row (its first refusal) and every change to a row taken, in line order.
    std::vector<ImportNote> notes;
    int refused = 0;
    int rowsNotRead = 0; // rows beyond what a table can take, not checked

    // The rows that would fill slots: those taken and those not read. Rows not read were never
    // checked, so then the refused rows count too: a refusal among the rows read must not make
    // room that the rows not read would seem to fit in, and be dropped unseen.
    int Wanted() const
    {
        return static_cast<int>(tickets.size()) + rowsNotRead + (rowsNotRead > 0 ? refused : 0);
    }
};

// The first records kept for the preview and the column choice: a header row and ten rows.
inline constexpr int kCsvPreviewRecords = 11;

// The bytes of each field kept for the preview: more than a cell or a column's name shows.
inline constexpr std::size_t kCsvPreviewFieldKeep = 128;

// How to read a file first: every column of its first records, each field's beginning.
CsvReadOptions PreviewReadOptions(CsvEncodingChoice encoding);
// How to read it again for the import: as it was read first, keeping only the chosen columns,
// and of each field only what tells whether it is too long for its column.
CsvReadOptions RowsReadOptions(CsvEncoding encoding, const ColumnChoice& choice);

// Checks every record after the header (when choice.header) with the columns of choice. A range
// is taken only whole, within freeSlots tickets in all.
ImportPlan PlanImport(const CsvTable& table, const ColumnChoice& choice, int freeSlots);

enum class ImportMode
{
    Append,  // after the current tickets
    Replace, // in place of the current tickets
};

// How many tickets the mode leaves room for.
int FreeSlots(ImportMode mode);

// The lines of the rows whose range became tickets, among the first taken tickets.
std::vector<int> ExpandedRangeLines(const ImportPlan& plan, int taken);

// Puts the plan's tickets into the search table. When the plan wants more slots than are free,
// nothing changes and -1 is returned, unless acceptFirst: then the first tickets that fit are
// taken. Returns the number of tickets put. Replace clears the table first (hit marks too).
int ApplyImportPlan(const ImportPlan& plan, ImportMode mode, bool acceptFirst);

} // namespace kasuberu
