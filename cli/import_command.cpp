#include "cli/import_command.h"

#include "cli/check_arguments.h"
#include "cli/check_commands.h"
#include "cli/cli_texts.h"
#include "cli/command_line.h"
#include "cli/console.h"
#include "cli/same_file.h"
#include "import/ticket_import.h"
#include "report/cp932_codec.h"
#include "report/cp932_literal.h"
#include "report/messages.h"
#include "store/entry_tables.h"
#include "store/search_file.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kasuberu {
namespace {

const char* const kNoSuchColumn = Cp932Literal("列が見つかりません");
const char* const kGiveColumns = Cp932Literal("名前・組・番号の列を指定してください");
const char* const kEncodingCaption = Cp932Literal("文字コード");
const char* const kTakenCaption = Cp932Literal("取り込んだ行");
const char* const kRefusedCaption = Cp932Literal("取り込まなかった行");
const char* const kExpandedCaption = Cp932Literal("連番を展開した行");
const char* const kNothingToImport = Cp932Literal("取り込める行がありません");
const char* const kNoRoom = Cp932Literal("行数が空きを超えています");
const char* const kTicketsFileIsCsv =
    Cp932Literal("取り込む CSV ファイルと同じファイルには書き込めません");
const char* const kUnkeptLine = Cp932Literal(
    "くじとして読み込まない行があり、書き込むとその行が消えます（--drop-unkept-lines で消して"
    "取り込みます）");

const char* const kReadOnlyOnce = Cp932Literal(
    "CSV は2回読むため、パイプや端末からは取り込めません（ファイルに保存して指定してください）");

bool IsColumnNumber(std::string_view given)
{
    return !given.empty() && given.find_first_not_of("0123456789") == std::string_view::npos;
}

// Sets column to the column given (when one is), as the user typed it; false when there is none
// such.
bool ChooseColumn(const CsvTable& table, const std::string& given, const CheckArguments& arguments,
                  int& column, bool& byName, Console& console)
{
    if (given.empty()) {
        return true;
    }
    column = FindColumn(table, arguments.ArgumentsInCp932() ? Cp932ToUtf8(given) : given);
    byName = byName || !IsColumnNumber(given);
    if (column < 0) {
        console.Error(kNoSuchColumn, given);
        return false;
    }
    return true;
}

// The guessed columns with those the user gave in their place.
bool ChooseColumns(const CsvTable& table, const CheckArguments& arguments, ColumnChoice& choice,
                   Console& console)
{
    choice = GuessColumns(table);
    bool byName = false;
    if (!arguments.nameColumns.empty()) {
        choice.name.assign(arguments.nameColumns.size(), -1);
        for (std::size_t i = 0; i < arguments.nameColumns.size(); ++i) {
            if (!ChooseColumn(table, arguments.nameColumns[i], arguments, choice.name[i], byName,
                              console)) {
                return false;
            }
        }
    }
    if (!ChooseColumn(table, arguments.groupColumn, arguments, choice.group, byName, console) ||
        !ChooseColumn(table, arguments.numberColumn, arguments, choice.number, byName, console)) {
        return false;
    }
    // A column found by its name means the first row holds the names.
    choice.header = choice.header || byName;
    if (!choice.Complete()) {
        console.Error(kGiveColumns);
        return false;
    }
    return true;
}

ImportMode Mode(const CheckArguments& arguments)
{
    return arguments.appendTickets ? ImportMode::Append : ImportMode::Replace;
}

std::string Located(const std::string& path, int line)
{
    return path + ":" + std::to_string(line);
}

void ReportNotes(const ImportPlan& plan, const std::string& path, Console& console)
{
    // A character that Shift-JIS cannot hold is named by its code alone, which every terminal
    // shows.
    for (const ImportNote& note : plan.notes) {
        const std::string code = ImportNoteCodePoint(note);
        console.Error(ImportReasonText(note.reason),
                      Located(path, note.line) + (code.empty() ? "" : " (" + code + ")"));
    }
}

// The tickets file is the CSV itself (through any spelling of its path or a link to it).
bool IsTheCsv(const CheckArguments& arguments, Console& console)
{
    if (!NameTheSameFile(arguments.operands[0], arguments.ticketsFile)) {
        return false;
    }
    console.Error(kTicketsFileIsCsv, arguments.ticketsFile);
    return true;
}

// The current tickets the import starts from: none, or the tickets file's, every line of which
// must be a ticket that the file keeps when written again (unless the user lets the others go).
bool StartTable(const CheckArguments& arguments, Console& console)
{
    if (!arguments.appendTickets) {
        ClearSearchTable();
        return true;
    }
    const std::filesystem::path path = ArgumentPath(arguments.ticketsFile);
    const int status = LoadSearchFile(path);
    if (status != 0) {
        console.Error(status == -1 ? kFileNotFound : kFileMalformed, arguments.ticketsFile);
        return false;
    }
    const int unkept = arguments.dropUnkeptLines ? 0 : FirstUnkeptSearchLine(path);
    if (unkept != 0) {
        console.Error(kUnkeptLine,
                      unkept > 0 ? Located(arguments.ticketsFile, unkept) : arguments.ticketsFile);
        return false;
    }
    return true;
}

// The import reads the CSV twice: once for the columns, once for the rows. A pipe or a terminal
// gives its bytes only once, so the second read would find nothing or wait for a writer.
bool ReadableTwice(const std::string& csvPath, Console& console)
{
    std::error_code error;
    const std::filesystem::file_type type =
        std::filesystem::status(ArgumentPath(csvPath), error).type();
    if (type != std::filesystem::file_type::fifo && type != std::filesystem::file_type::socket &&
        type != std::filesystem::file_type::character) {
        return true;
    }
    console.Error(kReadOnlyOnce, csvPath);
    return false;
}

// Reports a CSV that cannot be read; false then.
bool CsvRead(const CsvTable& table, const std::string& csvPath, Console& console)
{
    if (table.status == CsvStatus::Ok) {
        return true;
    }
    console.Error(CsvStatusText(table.status),
                  table.errorLine > 0 ? Located(csvPath, table.errorLine) : csvPath);
    return false;
}

// Everything is checked and the report written before the tickets file is: so an exit status
// of 2 always means the file is as it was, and 0 or 1 that it holds the import.
int Import(const CheckArguments& arguments, Console& console)
{
    const std::string& csvPath = arguments.operands[0];
    if (IsTheCsv(arguments, console) || !ReadableTwice(csvPath, console)) {
        return kExitError;
    }
    // First every column of the first rows, to choose the columns; then only those columns.
    const CsvTable preview =
        ReadCsvFile(ArgumentPath(csvPath), PreviewReadOptions(arguments.csvEncoding));
    ColumnChoice choice;
    if (!CsvRead(preview, csvPath, console) ||
        !ChooseColumns(preview, arguments, choice, console) || !StartTable(arguments, console)) {
        return kExitError;
    }
    const CsvTable rows =
        ReadCsvFile(ArgumentPath(csvPath), RowsReadOptions(preview.encoding, choice));
    if (!CsvRead(rows, csvPath, console)) {
        return kExitError;
    }
    const ImportPlan plan = PlanImport(rows, choice, FreeSlots(Mode(arguments)));
    ReportNotes(plan, csvPath, console);
    if (plan.tickets.empty()) {
        console.Error(kNothingToImport, csvPath);
        return kExitError;
    }
    const int taken = ApplyImportPlan(plan, Mode(arguments), false);
    if (taken < 0) {
        console.Error(kNoRoom, std::to_string(plan.Wanted()) + " > " +
                                   std::to_string(FreeSlots(Mode(arguments))));
        return kExitError;
    }
    console.Line({kEncodingCaption, CsvEncodingName(rows.encoding)});
    console.Line({kTakenCaption, std::to_string(taken)});
    console.Line({kRefusedCaption, std::to_string(plan.refused)});
    if (const std::vector<int> lines = ExpandedRangeLines(plan, taken); !lines.empty()) {
        std::string joined;
        for (int line : lines) {
            joined += (joined.empty() ? "" : ",") + std::to_string(line);
        }
        console.Line({kExpandedCaption, joined});
    }
    if (!console.Flush()) {
        return kExitError;
    }
    if (SaveSearchFile(ArgumentPath(arguments.ticketsFile)) != 0) {
        console.Error(kWriteFailed, arguments.ticketsFile);
        return kExitError;
    }
    return plan.refused > 0 ? kExitImportRefused : kExitWon;
}

} // namespace

int RunImportCheck(const CheckArguments& arguments, Console& console)
{
    // The tickets file is written in code page 932 whatever the console's encoding.
    if (!Cp932Available()) {
        console.Error(kNoConverter);
        return kExitError;
    }
    return Import(arguments, console);
}

} // namespace kasuberu
