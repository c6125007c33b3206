/*
 * Describes the commands as data and holds the functions that store option values. The parser
 * finds a command and its options here and calls apply; the help and the manual print the same
 * rows, so the texts and the behaviour are changed in one place. An apply function judges its
 * value alone or against what is already stored, and returns false to refuse it, which ends the
 * parse. Checks that need the complete command line are left to the parser, and those that need a
 * loaded file to the command.
 */
#include "cli/check_table.h"

#include "cli/check_arguments.h"
#include "cli/check_commands.h"
#include "cli/draws_command.h"
#include "cli/import_command.h"
#include "store/records.h"

#include <charconv>
#include <string>

namespace kasuberu {
namespace {

// A whole decimal number within [low, high], or -1.
int StrictNumber(std::string_view text, int low, int high)
{
    int value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "7x" stops early, an overflow sets error, and from_chars
    // takes neither a leading space nor "+". Since -1 reports failure, low must not be negative;
    // "-1" itself is parsed and then falls below low.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < low ||
        value > high) {
        return -1;
    }
    return value;
}

bool ApplyEncoding(std::string_view value, CheckArguments& arguments)
{
    // A refused value also sets Utf8, and the usage error that follows is printed in that
    // encoding.
    arguments.encoding = value == "cp932" ? TextEncoding::Cp932 : TextEncoding::Utf8;
    return value == "cp932" || value == "utf-8";
}

bool ApplyShow(std::string_view value, CheckArguments& arguments)
{
    constexpr std::string_view classPrefix = "class=";
    if (value == "all" || value == "winners") {
        arguments.show = value == "all" ? ResultView::AllTickets(true) : ResultView::Winners();
        return true;
    }
    // A value shorter than the prefix simply compares unequal, as substr cuts at the end of the
    // text.
    if (value.substr(0, classPrefix.size()) != classPrefix) {
        return false;
    }
    // K counts from 1, the view's class from 0.
    const int k = StrictNumber(value.substr(classPrefix.size()), 1, 32);
    // "class=3" is stored as class 2. The upper bound is only a first limit; LoadAndSearch
    // compares the class with the number of classes in the file. A bad K gives -1, and returning
    // false keeps the view made from it out of any search.
    arguments.show = ResultView::OneClass(k - 1);
    return k > 0;
}

bool ApplyDigits(std::string_view value, CheckArguments& arguments)
{
    arguments.digits = StrictNumber(value, 1, 2);
    return arguments.digits > 0;
}

// Its range depends on --digits, which may still follow: the parser checks it at the end.
bool ApplyRow(std::string_view value, CheckArguments& arguments)
{
    arguments.row = StrictNumber(value, 0, 99);
    // Row 0 is valid, so the test is >= 0, unlike the one for --digits.
    return arguments.row >= 0;
}

bool ApplyPdf(std::string_view value, CheckArguments& arguments)
{
    arguments.pdfPath = value;
    // An empty path stands for "not given" everywhere else, so "--pdf=" has to be refused or it
    // would pass as if the option were absent. The other options that store a text refuse an empty
    // one in the same way.
    return !value.empty();
}

bool ApplyXlsx(std::string_view value, CheckArguments& arguments)
{
    arguments.xlsxPath = value;
    return !value.empty();
}

// The value is unused: the parser refuses "--csv=..." before it calls this.
bool ApplyCsv(std::string_view, CheckArguments& arguments)
{
    arguments.csv = true;
    return true;
}

// One name column, or two (family and given names) separated by a comma.
bool ApplyNameColumns(std::string_view value, CheckArguments& arguments)
{
    const std::size_t comma = value.find(',');
    // Without a comma the whole value is the one column. Assigning the list means that a second
    // --name replaces the first instead of adding to it.
    arguments.nameColumns = {std::string(value.substr(0, comma))};
    if (comma != std::string_view::npos) {
        arguments.nameColumns.emplace_back(value.substr(comma + 1));
    }
    for (const std::string& column : arguments.nameColumns) {
        // The value is split at the first comma only, so "a,b,c" leaves "b,c" as the second column
        // and is refused here, as is "a," with its empty second column.
        if (column.empty() || column.find(',') != std::string::npos) {
            return false;
        }
    }
    return true;
}

bool ApplyGroupColumn(std::string_view value, CheckArguments& arguments)
{
    arguments.groupColumn = value;
    return !value.empty();
}

bool ApplyNumberColumn(std::string_view value, CheckArguments& arguments)
{
    arguments.numberColumn = value;
    return !value.empty();
}

// --out and --append name the one tickets file: a second of either is refused.
bool ApplyTicketsFile(std::string_view value, bool append, CheckArguments& arguments)
{
    // Read before the path is overwritten: a path already stored means that --out or --append came
    // earlier. When neither is given the path stays empty, which the parser reports after its
    // walk.
    const bool first = arguments.ticketsFile.empty();
    arguments.ticketsFile = value;
    arguments.appendTickets = append;
    return first && !value.empty();
}

bool ApplyOut(std::string_view value, CheckArguments& arguments)
{
    return ApplyTicketsFile(value, false, arguments);
}

bool ApplyAppend(std::string_view value, CheckArguments& arguments)
{
    return ApplyTicketsFile(value, true, arguments);
}

bool ApplyDropUnkeptLines(std::string_view, CheckArguments& arguments)
{
    arguments.dropUnkeptLines = true;
    return true;
}

bool ApplyCsvEncoding(std::string_view value, CheckArguments& arguments)
{
    // The accepted words are tested first, so the last branch below can only mean "cp932". A
    // refused value leaves the earlier choice in place.
    if (value == "auto" || value == "utf-8" || value == "cp932") {
        arguments.csvEncoding = value == "auto"    ? CsvEncodingChoice::Detect
                                : value == "utf-8" ? CsvEncodingChoice::Utf8
                                                   : CsvEncodingChoice::Cp932;
        return true;
    }
    return false;
}

// One definition shared by all the commands. The fields are name, value form, default, description
// and apply function; the default shown is only text, the real one being set in CheckMain before
// parsing.
const CheckOption kEncodingOption{
    "--encoding", "utf-8|cp932", "utf-8",
    "引数と出力の文字コード。cp932 ではバイトをそのまま読み書きします。Windows "
    "では、ファイルやパイプへの出力は指定がなければコンソールのコードページ（932 なら "
    "cp932）に従います",
    ApplyEncoding};

const CheckOperand kTicketsOperand{"TICKETS",
                                   "検索データのファイル（*.dat、Shift-JIS のカンマ区切り）"};
const CheckOperand kWinningOperand{
    "WINNING", "当たり番号のファイル（*.ban）、または同梱か自分で入力した当たり番号の名前（例: "
               "otoshidama-2025、otoshidama-2027-own）"};

// The quick check's typed group and number, with the limits of the dialog's boxes.
const std::string kGroupDescription =
    "組（" + std::to_string(kGroupLimit) + " バイトまで、* で任意の文字の並び）";
// The number comes from the limit that RunQuickCheckCommand passes to BoxText, so the help and the
// check change together. As a constant of the file, the text lasts as long as the table that uses
// it.
const std::string kNumberDescription = "番号（" + std::to_string(kNumberLimit) + " バイトまで）";

const CheckExitStatus kWon{kExitWon, "当たりがあります"};
const CheckExitStatus kNoWinner{kExitNoWinner, "当たりがありません"};
// The same status 0 as kWon, worded for commands that look for no winner.
const CheckExitStatus kDone{kExitWon, "正常に終わりました"};
const CheckExitStatus kError{
    kExitError, "エラー（ファイルがない・異常、データが空、使い方の誤り、書き込みの失敗）"};

} // namespace

// A row gives the name, summary, operands, options, exit statuses and the function to run. The
// order of operands is binding, because commands read them by position: quick takes WINNING as
// operands[0], GROUP as [1] and NUMBER as [2]. Their number is also the count the parser demands.
// The order of rows and options is the order in which the help and the manual show them.
const std::vector<CheckCommandSpec>& CheckCommands()
{
    // Built on the first call and kept until the program ends, so pointers into it stay valid. It
    // uses the constants above, so it must not be called while static objects of other files are
    // still being set up.
    static const std::vector<CheckCommandSpec> commands = {
        {"search",
         "すべてのくじを当たり番号と照合し、くじと当たった種別を一覧にします。当たり番号が賞金・"
         "賞品のある回（同梱の回か自分で入力した回）なら、一覧のあとに当せん金の合計と賞品の数を"
         "出し、--csv・--xlsx には当せん金の列と名前ごとの合計を加えます",
         {kTicketsOperand, kWinningOperand},
         {{"--show", "all|winners|class=K", "all",
           "all はすべてのくじと結果のメッセージ、winners は当たったくじ、class=K は K 番目の"
           "当たり種別に当たったくじを表示します",
           ApplyShow},
          {"--csv", "", "",
           "一覧を CSV（UTF-8、BOM 付き）で出力します。--show の選んだくじを、見出しの行のあとに"
           "並べます。組と番号は表計算ソフトで先頭の 0 が消えない =\"…\" の形で、=・+・-・@ で"
           "始まる名前などは数式にならないよう先頭に ' を付けて書きます。--xlsx・--pdf とは一緒に"
           "指定できません",
           ApplyCsv},
          {"--xlsx", "FILE", "",
           "一覧を、表示の代わりに Excel ブック（.xlsx）に書き出します。--show の選んだくじを、"
           "見出しの行のあとに並べます（組と番号は文字列）。同梱の当たり番号なら、その回の名前と"
           "引換期間を上に書きます。--csv・--pdf とは一緒に指定できません",
           ApplyXlsx},
          {"--pdf", "FILE", "",
           "当たったくじを当たり種別ごとに並べた印刷用の一覧（A4）を、一覧の代わりに PDF に書き出し"
           "ます。--show class=K ならその種別だけです。--csv・--xlsx とは一緒に指定できません",
           ApplyPdf},
          kEncodingOption},
         {kWon, kNoWinner, kError},
         RunSearchCheck},
        {"quick",
         "組と番号 1 枚分を当たり番号と照合します（簡易チェック）",
         {kWinningOperand, {"GROUP", kGroupDescription}, {"NUMBER", kNumberDescription}},
         {kEncodingOption},
         {kWon, kNoWinner, kError},
         RunQuickCheckCommand},
        {"tally",
         "番号の下1けたまたは下2けたごとに、くじの枚数を数えます",
         {kTicketsOperand},
         {{"--digits", "1|2", "1", "数える番号の下のけた数", ApplyDigits},
          {"--row", "V", "", "枚数の代わりに、下のけたが V のくじ（番号、組、名前）を一覧にします",
           ApplyRow},
          kEncodingOption},
         {kDone, kError},
         RunTallyCheck},
        {"draws",
         "同梱の当たり番号と自分で入力した当たり番号を新しい順に一覧にします（名前、引換期間、"
         "残りの日数、ファイル）",
         {},
         {kEncodingOption},
         {kDone, kError},
         RunDrawsList},
        {"import",
         "住所録などの CSV ファイルから、くじを検索データのファイルに取り込みます",
         {{"CSV", "取り込む CSV ファイル（UTF-8 または Shift-JIS、文字コードは自動で判別）。"
                  "検索データのファイルと同じファイルにはできません"}},
         {{"--name", "COL[,COL]", "",
           "名前の列。見出しの名前か 1 から数えた列番号で、2 つ（姓,名）なら空白 1 つでつなぎます。"
           "指定しない列は見出しの行から推測します",
           ApplyNameColumns},
          {"--group", "COL", "", "組の列", ApplyGroupColumn},
          {"--number", "COL", "", "番号の列", ApplyNumberColumn},
          {"--out", "TICKETS", "",
           "取り込んだくじで新しく書く検索データのファイル（--out か --append のどちらか一つが"
           "必要です）",
           ApplyOut},
          {"--append", "TICKETS", "",
           "取り込んだくじを今のくじのあとに加える検索データのファイル。くじとして読み込まない行"
           "（空の行、番号のない行、番号のあとの 4 つ目の列など）があれば、その行を示して何も"
           "書き込みません",
           ApplyAppend},
          {"--drop-unkept-lines", "", "",
           "--append のファイルの、くじとして読み込まない行を捨てて書き込みます",
           ApplyDropUnkeptLines},
          {"--csv-encoding", "auto|utf-8|cp932", "auto",
           "CSV ファイルの文字コード。auto はバイトから判別し、UTF-8 として正しければ UTF-8 と"
           "します。Shift-JIS のファイルが UTF-8 と判別されたときは cp932 を指定します",
           ApplyCsvEncoding},
          kEncodingOption},
         {{kExitWon, "すべての行を取り込み、検索データのファイルに書き込みました"},
          {kExitImportRefused, "取り込まなかった行があります（ほかの行は書き込みました）"},
          {kExitError,
           "エラー（CSV・列・検索データのファイルの誤り、空きの不足、報告の出力や書き込みの失敗）。"
           "検索データのファイルは元のままです。報告（文字コード、取り込んだ行、取り込まなかった行"
           "）"
           "を出力してから検索データのファイルを書くので、報告を出力できなければ書き込まず、"
           "書き込みに失敗すれば、報告のあとに「書き込みができません」を出します"}},
         RunImportCheck},
    };
    return commands;
}

// These rows are only for display. The parser recognises --help, -h and --version by itself, so
// there is no apply function and the name may hold two spellings. Keep --help first, as
// CommandHelp prints row 0.
const std::vector<CheckOption>& ProgramOptions()
{
    static const std::vector<CheckOption> options = {
        {"--help, -h", "", "",
         "この説明を表示します。コマンドのあとに付けると、そのコマンドの説明を表示します", nullptr},
        {"--version", "", "", "版を表示します", nullptr},
    };
    return options;
}

const std::vector<CheckExitStatus>& ProgramExitStatuses()
{
    // Here one status covers the meanings it has in several commands; the rows of a single command
    // word it for that command alone.
    static const std::vector<CheckExitStatus> statuses = {
        {kExitWon,
         "当たりがあります（tally、draws、--help、--version では正常終了、import ではすべての"
         "行を取り込みました）"},
        {kExitNoWinner, "当たりがありません（import では取り込まなかった行があります）"},
        kError,
    };
    return statuses;
}

// The name must match exactly, including case. The result points into the static table, so the
// caller may keep it but does not own it; nullptr means that there is no such command.
const CheckCommandSpec* FindCheckCommand(std::string_view name)
{
    for (const CheckCommandSpec& command : CheckCommands()) {
        if (command.name == name) {
            return &command;
        }
    }
    return nullptr;
}

// Expects the bare name, with "=" and the value already cut off. The parser also uses it to ask
// whether a command has "--out" and so needs a tickets file, so renaming that option in the table
// would switch the check off.
const CheckOption* FindCheckOption(const CheckCommandSpec& command, std::string_view name)
{
    for (const CheckOption& option : command.options) {
        if (option.name == name) {
            return &option;
        }
    }
    return nullptr;
}

} // namespace kasuberu
