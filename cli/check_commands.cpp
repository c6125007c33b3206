/*
 * Carries out the search, quick and tally commands on tables that the whole program shares. The
 * loaders fill those tables, RunWinningSearch works on them without arguments, and the output code
 * reads the outcome back from them. The order is therefore fixed: load, refuse empty tables,
 * search, then print. Helpers that return false have already reported the error, so their callers
 * only pass on kExitError. Paths that print results end in Finish, which has the last word on the
 * exit status.
 */
#include "cli/check_commands.h"

#include "cli/check_help.h"
#include "cli/cli_texts.h"
#include "cli/command_line.h"
#include "cli/draws_command.h"
#include "cli/pdf_program.h"
#include "cli/same_file.h"
#include "cli/search_prizes.h"
#include "draws/claim_texts.h"
#include "export/result_xlsx.h"
#include "match/winning_search.h"
#include "report/cp932_codec.h"
#include "report/cp932_literal.h"
#include "report/messages.h"
#include "report/prize_texts.h"
#include "report/quick_check.h"
#include "report/result_csv.h"
#include "report/result_rows.h"
#include "report/tally.h"
#include "store/entry_tables.h"
#include "store/records.h"
#include "store/search_file.h"
#include "store/winning_file.h"

#include <array>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

namespace kasuberu {
namespace {

const char* const kOutputIsAnInput =
    Cp932Literal("読み込むファイルと同じファイルには書き込めません");

// Loads a file with loader; reports a failure as the main window does, with the path.
bool Load(int (*loader)(const std::filesystem::path&), const std::string& path, Console& console)
{
    const int status = loader(ArgumentPath(path));
    if (status == 0) {
        return true;
    }
    // Only -1 means that the file was not found; other nonzero results are reported as a malformed
    // file.
    console.Error(status == -1 ? kFileNotFound : kFileMalformed, path);
    return false;
}

// A file can load without error and still hold no ticket. That is an error here, as a search over
// nothing would otherwise end as "no winner".
bool HasTickets(Console& console)
{
    if (SearchCount() == 0) {
        console.Error(kEnterSearchData);
        return false;
    }
    return true;
}

bool HasPrizeClasses(Console& console)
{
    if (PrizeCount() == 0) {
        console.Error(kEnterWinningNumbers);
        return false;
    }
    return true;
}

// Meaningful only after RunWinningSearch. Entries are numbered from 1, so the loop includes count
// itself, and it stops at the first hit. The --show choice plays no part, so the exit status does
// not depend on which rows were listed.
bool AnyTicketWon()
{
    SearchEntry entry;
    const int count = SearchCount();
    for (int n = 1; n <= count; ++n) {
        GetSearchEntry(1, n, entry);
        if (entry.hitFlag != 0) {
            return true;
        }
    }
    return false;
}

// A typed group or number as the dialog's box would hold it, in code page 932 and within the
// box's limit.
bool BoxText(const std::string& typed, const CheckArguments& arguments, std::size_t limit,
             const char* tooLong, std::string& bytes, Console& console)
{
    if (arguments.ArgumentsInCp932()) {
        bytes = typed;
    } else if (!Utf8ToCp932(typed, bytes)) {
        console.Error(kNotCp932, typed);
        return false;
    }
    // The limit counts code page 932 bytes, so it is tested after the conversion: a kanji typed as
    // three bytes of UTF-8 counts as two here.
    if (bytes.size() > limit) {
        console.Error(tooLong, typed);
        return false;
    }
    return true;
}

// Says that a tally row has no tickets, so that an empty list is not mistaken for a failure.
void ReportEmptyRow(const CheckArguments& arguments, Console& console)
{
    char row[8];
    // The row is written with as many digits as are being counted: row 7 is "7" for one digit and
    // "07" for two. The parser keeps it within 0 to 99, so it fits the buffer.
    std::snprintf(row, sizeof row, arguments.digits == 1 ? "%1d" : "%02d", arguments.row);
    char message[128];
    std::snprintf(message, sizeof message, kNoTicketsInRow, arguments.digits, row);
    console.Error(message);
}

// An output (--xlsx, --pdf) that is one of the files read, by any spelling or link: refused
// before anything is written, as the output would replace it.
bool WritesOverAnInput(const CheckArguments& arguments, std::initializer_list<std::string> inputs,
                       Console& console)
{
    for (const std::string* output : {&arguments.xlsxPath, &arguments.pdfPath}) {
        for (const std::string& input : inputs) {
            // An empty path means that the option was not given, and is passed over before the
            // files are compared.
            if (!output->empty() && NameTheSameFile(input, *output)) {
                console.Error(kOutputIsAnInput, *output);
                return true;
            }
        }
    }
    return false;
}

// Output that could not be flushed overrides the outcome. Without this a script could read 0 or 1
// after a list that was cut short.
int Finish(Console& console, int status)
{
    return console.Flush() ? status : kExitError;
}

// search --xlsx FILE, after the search: the rows as a workbook, headed by the draw when the
// winning numbers are a listed draw's (shipped or the user's).
int SaveSearchXlsx(const CheckArguments& arguments, Console& console)
{
    XlsxHeading heading;
    // The operand is resolved just as LoadAndSearch resolves it, so the heading belongs to the
    // file that was searched. When no listed draw matches, the heading stays empty and the
    // workbook is still written.
    if (const std::optional<DrawEntry> draw =
            ListedDrawOf(WinningFileOperand(arguments.operands[1]))) {
        heading = {draw->title, ClaimPeriodText(*draw)};
    }
    const int status = SaveResultXlsx(ArgumentPath(arguments.xlsxPath), arguments.show, heading,
                                      SearchPrizes(arguments));
    // This status gets its own text because the cause is a build without libxlsxwriter, not the
    // path the user gave.
    if (status == -3) {
        console.Error(Cp932Literal("このkasuberu-checkはExcelファイルを書き出せません（"
                                   "libxlsxwriterなしでビルドされています）"));
        return kExitError;
    }
    if (status != 0) {
        console.Error(kWriteFailed, arguments.xlsxPath);
        return kExitError;
    }
    return Finish(console, SearchOutcomeStatus());
}

} // namespace

bool LoadAndSearch(const CheckArguments& arguments, Console& console)
{
    const std::string& tickets = arguments.operands[0];
    // WINNING may be a file or the name of a listed draw. The resolved path, not the typed word,
    // goes to both the overwrite check and the loader.
    const std::string winning = WinningFileOperand(arguments.operands[1]);
    // The chain stops at its first failure, so one error is reported. The overwrite check comes
    // first, and a ticket file that fails to load keeps the winning file from being read.
    if (WritesOverAnInput(arguments, {tickets, winning}, console) ||
        !Load(LoadSearchFile, tickets, console) || !Load(LoadWinningFile, winning, console) ||
        !HasTickets(console) || !HasPrizeClasses(console)) {
        return false;
    }
    const ResultView& view = arguments.show;
    // prizeClass counts from 0: "class=3" is stored as 2, which a file with two classes refuses
    // because 2 >= 2. The message adds 1 to show the number as typed.
    if (view.scope == ResultView::Scope::OneClass && view.prizeClass >= PrizeCount()) {
        // A usage error that only the loaded file can show.
        console.Error(kClassOutOfRange, "class=" + std::to_string(view.prizeClass + 1));
        console.ErrorText(ConsoleBytes(CheckUsage(arguments.command)));
        return false;
    }
    RunWinningSearch();
    return true;
}

int SearchOutcomeStatus()
{
    return AnyTicketWon() ? kExitWon : kExitNoWinner;
}

int RunSearchCheck(const CheckArguments& arguments, Console& console)
{
    // Leaves before anything is loaded here, and the result of RunPdfProgram becomes the exit
    // status. CheckMain comes this way only when it was given no PDF writer of its own.
    if (!arguments.pdfPath.empty()) {
        return RunPdfProgram(arguments, console);
    }
    if (!LoadAndSearch(arguments, console)) {
        return kExitError;
    }
    if (!arguments.xlsxPath.empty()) {
        return SaveSearchXlsx(arguments, console);
    }
    if (arguments.csv) {
        console.Csv(
            ResultCsv(arguments.show, ResultCsvEncoding::Utf8WithBom, SearchPrizes(arguments)));
        return Finish(console, SearchOutcomeStatus());
    }
    const int count = VisitResultRows(arguments.show, [&console](const ResultRow& row) {
        std::array<std::string_view, kResultColumnCount> cells;
        for (const ResultColumn column : kResultColumns) {
            // The slot follows from the column's own value, so a cell lands in its place whatever
            // the order of kResultColumns.
            cells[static_cast<std::size_t>(column)] = row.Cell(column);
        }
        console.Line(cells);
    });
    // The outcome message and the claim reminder belong to the full list only; "winners" and
    // "class=K" print their rows without them.
    if (arguments.show.scope == ResultView::Scope::AllTickets) {
        console.Line({SearchOutcomeMessage(count)});
        const std::string reminder =
            AnyTicketWon() ? ClaimReminderFor(WinningFileOperand(arguments.operands[1]))
                           : std::string();
        if (!reminder.empty()) {
            console.Line({reminder});
        }
    }
    // What every winning ticket won, whichever rows were listed.
    const ClassPrizes prizes = SearchPrizes(arguments);
    // Winning numbers without prizes end the output here, with no line of totals.
    if (HasPrizes(prizes)) {
        const PrizeTotals totals = TotalPrizes(ResultView::Winners(), prizes);
        for (const std::string& line : PrizeTotalLines(totals.overall, prizes)) {
            console.TextLine({line});
        }
    }
    return Finish(console, SearchOutcomeStatus());
}

int RunQuickCheckCommand(const CheckArguments& arguments, Console& console)
{
    std::string group;
    std::string number;
    // The operands are WINNING, GROUP and NUMBER in that order. The typed texts are checked before
    // the file is loaded, so an overlong group is reported even if the file is missing. No ticket
    // table is needed, as the one ticket goes straight to RunQuickCheck.
    if (!BoxText(arguments.operands[1], arguments, kGroupLimit, kGroupTooLong, group, console) ||
        !BoxText(arguments.operands[2], arguments, kNumberLimit, kNumberTooLong, number, console) ||
        !Load(LoadWinningFile, WinningFileOperand(arguments.operands[0]), console) ||
        !HasPrizeClasses(console)) {
        return kExitError;
    }
    QuickCheckResult result;
    RunQuickCheck(group, number, result);
    console.Line({result.line});
    return Finish(console, result.hit ? kExitWon : kExitNoWinner);
}

int RunTallyCheck(const CheckArguments& arguments, Console& console)
{
    if (!Load(LoadSearchFile, arguments.operands[0], console) || !HasTickets(console)) {
        return kExitError;
    }
    // A row of -1 means that --row was not given, and the counts are printed instead of tickets.
    if (arguments.row >= 0) {
        const std::vector<TallyTicket> tickets = TallyTickets(arguments.digits, arguments.row);
        for (const TallyTicket& ticket : tickets) {
            console.Line({ticket.number, ticket.group, ticket.name});
        }
        if (tickets.empty()) {
            ReportEmptyRow(arguments, console);
        }
    } else {
        for (const TallyRow& row : TallyRows(arguments.digits)) {
            console.Line({row.caption, row.countText});
        }
    }
    // Here the value 0 means "done", not "won". A row without tickets ends this way too, after its
    // message.
    return Finish(console, kExitWon);
}

} // namespace kasuberu
