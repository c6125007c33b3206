/*
 * Turns the argument list into a CheckArguments without opening a file. The first word selects
 * help, the version or a row of the command table. The words after it are walked once: one that
 * starts with "--" is looked up among that command's options and given to the option's apply
 * function, and other words become operands. Rules that join several options wait until the walk
 * is over, since options may come in any order. A failure fills error and returns false, but a
 * command already recognised stays set, so the caller can show its usage.
 */
#include "cli/check_arguments.h"

#include "cli/check_table.h"
#include "cli/cli_texts.h"

#include <string>
#include <string_view>
#include <utility>

namespace kasuberu {
namespace {

bool IsHelp(std::string_view arg)
{
    return arg == "--help" || arg == "-h";
}

bool Fail(UsageError& error, const char* message, std::string_view what)
{
    // The message is kept as a pointer, so it must be a lasting text; what is copied, which lets
    // ParseOption pass a temporary string.
    error.message = message;
    error.what = what;
    return false;
}

// --help or -h before "--" asks for the command's help, whatever else the line holds.
bool AsksForHelp(int argc, const char* const* argv)
{
    for (int i = 2; i < argc && std::string_view(argv[i]) != "--"; ++i) {
        if (IsHelp(argv[i])) {
            return true;
        }
    }
    return false;
}

// Applies "--name VALUE", "--name=VALUE" or a "--name" without a value at argv[i], moving i
// past what it used.
bool ParseOption(int argc, const char* const* argv, int& i, CheckArguments& arguments,
                 UsageError& error)
{
    const std::string_view arg = argv[i];
    const std::size_t equals = arg.find('=');
    // Without "=" equals is npos and the whole argument is the name. "--digits=2" gives the name
    // "--digits" and, below, the value "2".
    const std::string_view name = arg.substr(0, equals);
    const CheckOption* option = FindCheckOption(*arguments.command, name);
    if (option == nullptr) {
        return Fail(error, kUnknownOption, arg);
    }
    const bool takesValue = !option->valueName.empty();
    const bool hasEquals = equals != std::string_view::npos;
    std::string_view value;
    if (hasEquals) {
        value = arg.substr(equals + 1);
    } else if (takesValue) {
        if (i + 1 >= argc) {
            return Fail(error, kBadOptionValue, arg);
        }
        // The next word is the value even when it starts with "--". Moving i keeps the caller's
        // loop from reading it a second time.
        value = argv[++i];
    }
    // A flag written with a value, "--csv=1" or even "--csv=", is refused before apply is called.
    if ((hasEquals && !takesValue) || !option->apply(value, arguments)) {
        return Fail(error, kBadOptionValue, std::string(name) + " " + std::string(value));
    }
    return true;
}

} // namespace

bool ParseCheckArguments(int argc, const char* const* argv, CheckArguments& arguments,
                         UsageError& error)
{
    if (argc < 2) {
        return Fail(error, nullptr, "");
    }
    arguments.words.assign(argv + 1, argv + argc);
    const std::string_view first = argv[1];
    if (IsHelp(first) || first == "--version") {
        arguments.request = IsHelp(first) ? CheckRequest::Help : CheckRequest::Version;
        return argc == 2 || Fail(error, kBadOperandCount, argv[2]);
    }
    arguments.command = FindCheckCommand(first);
    if (arguments.command == nullptr) {
        return Fail(error, kUnknownCommand, first);
    }
    if (AsksForHelp(argc, argv)) {
        arguments.request = CheckRequest::Help;
        return true;
    }
    bool optionsEnded = false;
    for (int i = 2; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // A lone "-" or a word such as "-x" counts as an operand, not as an unknown option.
        if (optionsEnded || arg.size() < 2 || arg.substr(0, 2) != "--") {
            arguments.operands.emplace_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (!ParseOption(argc, argv, i, arguments, error)) {
            return false;
        }
    }
    // Checked after the walk because --digits may follow --row: row 12 passes with two digits and
    // fails with one. The default row of -1 passes both ways.
    if (arguments.row >= (arguments.digits == 1 ? 10 : 100)) {
        return Fail(error, kBadOptionValue, "--row");
    }
    // A command that writes tickets needs exactly one of --out and --append (the options
    // themselves refuse a second).
    if (FindCheckOption(*arguments.command, "--out") != nullptr && arguments.ticketsFile.empty()) {
        return Fail(error, kGiveTicketsFile, "");
    }
    // search writes its list one way: shown, or as CSV, a workbook or a PDF.
    std::string outputs;
    for (const auto& [given, name] :
         {std::pair{arguments.csv, "--csv"}, std::pair{!arguments.xlsxPath.empty(), "--xlsx"},
          std::pair{!arguments.pdfPath.empty(), "--pdf"}}) {
        if (given) {
            outputs += (outputs.empty() ? "" : " ") + std::string(name);
        }
    }
    // Names are joined by one space and hold none themselves, so a space means at least two were
    // given, as in "--csv --pdf".
    if (outputs.find(' ') != std::string::npos) {
        return Fail(error, kOptionsConflict, outputs);
    }
    if (arguments.operands.size() != arguments.command->operands.size()) {
        return Fail(error, kBadOperandCount, "");
    }
    return true;
}

} // namespace kasuberu
