#pragma once
// The commands of kasuberu-check and their options, in one table: the parser reads it, and the
// help and the manual page are written from it, so usage errors and help cannot disagree.
// Descriptions are UTF-8.

#include <string_view>
#include <vector>

namespace kasuberu {

struct CheckArguments;
class Console;

struct CheckOption
{
    std::string_view name;         // "--show"
    std::string_view valueName;    // "all|winners|class=K"; empty for an option without a value
    std::string_view defaultValue; // as the help shows it; empty when there is none
    std::string_view description;
    // Stores the value (empty for an option without one); false when the option does not take
    // it.
    bool (*apply)(std::string_view value, CheckArguments& arguments);
};

struct CheckOperand
{
    std::string_view name; // "TICKETS"
    std::string_view description;
};

struct CheckExitStatus
{
    int status;
    std::string_view meaning;
};

struct CheckCommandSpec
{
    std::string_view name;    // "search"
    std::string_view summary; // one line
    std::vector<CheckOperand> operands;
    std::vector<CheckOption> options; // --help is every command's and not listed here
    std::vector<CheckExitStatus> exitStatuses;
    int (*run)(const CheckArguments& arguments, Console& console);
};

// Every command, in the order the help lists them.
const std::vector<CheckCommandSpec>& CheckCommands();

// The options that stand in place of a command (--help, --version; apply is unused), and the
// exit statuses of the program as a whole, as the help and the manual page list them.
const std::vector<CheckOption>& ProgramOptions();
const std::vector<CheckExitStatus>& ProgramExitStatuses();

// The command of that name, or nullptr.
const CheckCommandSpec* FindCheckCommand(std::string_view name);

// The option of that name that the command takes, or nullptr.
const CheckOption* FindCheckOption(const CheckCommandSpec& command, std::string_view name);

} // namespace kasuberu
