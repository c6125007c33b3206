#include "cli/check_commands.h"

#include "cli/cli_texts.h"
#include "match/winning_search.h"
#include "report/cp932_codec.h"
#include "report/messages.h"
#include "report/quick_check.h"
#include "report/result_rows.h"
#include "report/tally.h"
#include "store/entry_tables.h"
#include "store/search_file.h"
#include "store/winning_file.h"

namespace kasuberu {
namespace {

constexpr std::size_t kGroupBoxLimit = 8;
constexpr std::size_t kNumberBoxLimit = 16;

// Loads a file with loader; reports a failure as the main window does, with the path.
bool Load(int (*loader)(const char*), const std::string& path, Console& console)
{
    const int status = loader(path.c_str());
    if (status == 0) {
        return true;
    }
    console.Error(status == -1 ? kFileNotFound : kFileMalformed, path);
    return false;
}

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
bool BoxText(const std::string& typed, TextEncoding encoding, std::size_t limit,
             const char* tooLong, std::string& bytes, Console& console)
{
    if (encoding == TextEncoding::Cp932) {
        bytes = typed;
    } else if (!Utf8ToCp932(typed, bytes)) {
        console.Error(kNotCp932, typed);
        return false;
    }
    if (bytes.size() > limit) {
        console.Error(tooLong, typed);
        return false;
    }
    return true;
}

int Finish(Console& console, int status)
{
    return console.Flush() ? status : kExitError;
}

} // namespace

bool LoadAndSearch(const CheckArguments& arguments, Console& console)
{
    const std::string& tickets = arguments.operands[0];
    const std::string& winning = arguments.operands[1];
    if (!Load(LoadSearchFile, tickets, console) || !Load(LoadWinningFile, winning, console) ||
        !HasTickets(console) || !HasPrizeClasses(console)) {
        return false;
    }
    if (arguments.show == ShowMode::OneClass && arguments.showClass > PrizeCount()) {
        // A usage error that only the loaded file can show.
        console.Error(kClassOutOfRange, "class=" + std::to_string(arguments.showClass));
        console.ErrorText(kUsage);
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
    if (!LoadAndSearch(arguments, console)) {
        return kExitError;
    }
    const int mode = static_cast<int>(arguments.show);
    const int count = VisitResultRows(
        mode, mode == 0 ? 1 : arguments.showClass - 1, [&console](const ResultRow& row) {
            console.Line({row.caption, row.name, row.group, row.number, row.classText});
        });
    if (arguments.show == ShowMode::All) {
        console.Line({SearchOutcomeMessage(count)});
    }
    return Finish(console, SearchOutcomeStatus());
}

int RunQuickCheckCommand(const CheckArguments& arguments, Console& console)
{
    std::string group;
    std::string number;
    if (!BoxText(arguments.operands[1], arguments.encoding, kGroupBoxLimit, kGroupTooLong, group,
                 console) ||
        !BoxText(arguments.operands[2], arguments.encoding, kNumberBoxLimit, kNumberTooLong, number,
                 console) ||
        !Load(LoadWinningFile, arguments.operands[0], console) || !HasPrizeClasses(console)) {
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
    if (arguments.row >= 0) {
        for (const TallyTicket& ticket : TallyTickets(arguments.digits, arguments.row)) {
            console.Line({ticket.number, ticket.group, ticket.name});
        }
    } else {
        for (const TallyRow& row : TallyRows(arguments.digits)) {
            console.Line({row.caption, row.countText});
        }
    }
    return Finish(console, kExitWon);
}

} // namespace kasuberu
