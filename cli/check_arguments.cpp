#include "cli/check_arguments.h"

#include "cli/cli_texts.h"

#include <charconv>
#include <string_view>

namespace kasuberu {
namespace {

// A whole decimal number within [low, high], or -1.
int StrictNumber(std::string_view text, int low, int high)
{
    int value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < low ||
        value > high) {
        return -1;
    }
    return value;
}

bool ParseCommand(std::string_view word, CheckCommand& command)
{
    const std::pair<std::string_view, CheckCommand> commands[] = {
        {"search", CheckCommand::Search}, {"quick", CheckCommand::Quick},
        {"tally", CheckCommand::Tally},   {"--help", CheckCommand::Help},
        {"-h", CheckCommand::Help},       {"--version", CheckCommand::Version},
    };
    for (const auto& [name, value] : commands) {
        if (word == name) {
            command = value;
            return true;
        }
    }
    return false;
}

bool ParseShow(std::string_view value, CheckArguments& arguments)
{
    constexpr std::string_view classPrefix = "class=";
    if (value == "all" || value == "winners") {
        arguments.show = value == "all" ? ShowMode::All : ShowMode::Winners;
        return true;
    }
    if (value.substr(0, classPrefix.size()) != classPrefix) {
        return false;
    }
    arguments.show = ShowMode::OneClass;
    arguments.showClass = StrictNumber(value.substr(classPrefix.size()), 1, 32);
    return arguments.showClass > 0;
}

// Applies one option with its value. False when the value is not one the option takes.
bool ApplyOption(std::string_view name, std::string_view value, CheckArguments& arguments)
{
    if (name == "--encoding") {
        arguments.encoding = value == "cp932" ? TextEncoding::Cp932 : TextEncoding::Utf8;
        return value == "cp932" || value == "utf-8";
    }
    if (name == "--show") {
        return ParseShow(value, arguments);
    }
    if (name == "--pdf") {
        arguments.pdfPath = value;
        return !value.empty();
    }
    if (name == "--digits") {
        arguments.digits = StrictNumber(value, 1, 2);
        return arguments.digits > 0;
    }
    // --row: its range depends on --digits, which may still follow.
    arguments.row = StrictNumber(value, 0, 99);
    return arguments.row >= 0;
}

bool OptionAllowed(std::string_view name, CheckCommand command)
{
    if (name == "--encoding") {
        return true;
    }
    if (name == "--show" || name == "--pdf") {
        return command == CheckCommand::Search;
    }
    return (name == "--digits" || name == "--row") && command == CheckCommand::Tally;
}

std::size_t OperandCount(CheckCommand command)
{
    switch (command) {
    case CheckCommand::Search:
        return 2;
    case CheckCommand::Quick:
        return 3;
    case CheckCommand::Tally:
        return 1;
    default:
        return 0;
    }
}

bool Fail(UsageError& error, const char* message, std::string_view what)
{
    error.message = message;
    error.what = what;
    return false;
}

} // namespace

bool ParseCheckArguments(int argc, const char* const* argv, CheckArguments& arguments,
                         UsageError& error)
{
    if (argc < 2 || !ParseCommand(argv[1], arguments.command)) {
        return Fail(error, kUnknownCommand, argc < 2 ? "" : argv[1]);
    }
    bool optionsEnded = false;
    for (int i = 2; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (optionsEnded || arg.size() < 2 || arg.substr(0, 2) != "--") {
            arguments.operands.emplace_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        const std::size_t equals = arg.find('=');
        const std::string_view name = arg.substr(0, equals);
        if (!OptionAllowed(name, arguments.command)) {
            return Fail(error, kUnknownOption, arg);
        }
        if (equals == std::string_view::npos && i + 1 >= argc) {
            return Fail(error, kBadOptionValue, arg);
        }
        const std::string_view value =
            equals == std::string_view::npos ? std::string_view(argv[++i]) : arg.substr(equals + 1);
        if (!ApplyOption(name, value, arguments)) {
            return Fail(error, kBadOptionValue, std::string(name) + " " + std::string(value));
        }
    }
    if (arguments.row >= (arguments.digits == 1 ? 10 : 100)) {
        return Fail(error, kBadOptionValue, "--row");
    }
    if (arguments.operands.size() != OperandCount(arguments.command)) {
        return Fail(error, kBadOperandCount, "");
    }
    return true;
}

} // namespace kasuberu
