/*
 * Builds the usage, the help and the pieces they share out of the command table, so a row added
 * there appears here without further edits. CheckUsage wraps the synopses, and both kinds of full
 * help begin with it and then add their own lists. The text is put together in UTF-8; ConsoleBytes
 * converts the finished text as a last step before it is printed.
 */
#include "cli/check_help.h"

#include "report/cp932_codec.h"

#include <algorithm>

namespace kasuberu {
namespace {

constexpr std::string_view kProgram = "kasuberu-check";

// Leaves at least one space after the text, so a long name never runs into its description: with
// width 8, "search" is filled up to 8 characters, while a name of 8 becomes 9. The width counts
// bytes, which lines up for the ASCII names passed here.
std::string Padded(std::string_view text, std::size_t width)
{
    std::string padded(text);
    padded.resize(std::max(width, text.size() + 1), ' ');
    return padded;
}

void AppendExitStatuses(const std::vector<CheckExitStatus>& statuses, std::string& out)
{
    out += "\n終了コード:\n";
    for (const CheckExitStatus& exit : statuses) {
        out += "  " + std::to_string(exit.status) + "  " + std::string(exit.meaning) + '\n';
    }
}

std::string ProgramHelp()
{
    std::string out = CheckUsage(nullptr);
    out += "\nカスベルの当たり番号検索、簡易チェック、下1桁・下2桁の本数確認を、画面と同じ規則で"
           "行います。\n\nコマンド:\n";
    for (const CheckCommandSpec& command : CheckCommands()) {
        out += "  " + Padded(command.name, 8) + std::string(command.summary) + '\n';
    }
    out += '\n';
    for (const CheckOption& option : ProgramOptions()) {
        out += "  " + Padded(option.name, 14) + std::string(option.description) + '\n';
    }
    AppendExitStatuses(ProgramExitStatuses(), out);
    return out;
}

std::string CommandHelp(const CheckCommandSpec& command)
{
    std::string out = CheckUsage(&command);
    out += '\n' + std::string(command.summary) + '\n';
    // A command without operands, such as draws, gets no heading for them.
    if (!command.operands.empty()) {
        out += "\nファイルと引数:\n";
        for (const CheckOperand& operand : command.operands) {
            out += "  " + Padded(operand.name, 9) + std::string(operand.description) + '\n';
        }
    }
    // Needs no such test, because the --help line below is printed for every command.
    out += "\nオプション:\n";
    for (const CheckOption& option : command.options) {
        out += "  " + OptionForm(option) + "\n      " + OptionDescription(option) + '\n';
    }
    // Relies on --help being the first row of ProgramOptions. Its description there speaks of the
    // whole program, so a shorter text is written here.
    out += "  " + std::string(ProgramOptions()[0].name) + "\n      この説明を表示します\n";
    AppendExitStatuses(command.exitStatuses, out);
    return out;
}

} // namespace

std::string OptionForm(const CheckOption& option)
{
    std::string form(option.name);
    // An empty valueName marks a flag: "--csv" stands alone, while "--digits" becomes "--digits
    // 1|2".
    if (!option.valueName.empty()) {
        form += ' ';
        form += option.valueName;
    }
    return form;
}

std::string OptionDescription(const CheckOption& option)
{
    std::string text(option.description);
    // An empty default means that there is none to tell, so nothing is added.
    if (!option.defaultValue.empty()) {
        text += "（既定: " + std::string(option.defaultValue) + "）";
    }
    return text;
}

std::string CommandSynopsis(const CheckCommandSpec& command)
{
    std::string synopsis = std::string(kProgram) + ' ' + std::string(command.name);
    for (const CheckOption& option : command.options) {
        synopsis += " [" + OptionForm(option) + ']';
    }
    for (const CheckOperand& operand : command.operands) {
        synopsis += ' ';
        synopsis += operand.name;
    }
    return synopsis;
}

std::string CheckUsage(const CheckCommandSpec* command)
{
    std::string out = "使い方:\n";
    if (command != nullptr) {
        return out + "  " + CommandSynopsis(*command) + "\n  " + std::string(kProgram) + ' ' +
               std::string(command->name) + " --help\n";
    }
    for (const CheckCommandSpec& each : CheckCommands()) {
        out += "  " + CommandSynopsis(each) + '\n';
    }
    return out + "  " + std::string(kProgram) + " COMMAND --help\n  " + std::string(kProgram) +
           " --help | --version\n";
}

std::string ConsoleBytes(std::string_view utf8)
{
    std::string bytes;
    // CheckMain prints usage errors before it tests for the converter, so a failed conversion must
    // still give readable text. Assigning also replaces whatever the attempt may have left in
    // bytes.
    if (!Utf8ToCp932(utf8, bytes)) {
        bytes.assign(utf8);
    }
    return bytes;
}

std::string CheckHelp(const CheckCommandSpec* command)
{
    return command == nullptr ? ProgramHelp() : CommandHelp(*command);
}

} // namespace kasuberu
