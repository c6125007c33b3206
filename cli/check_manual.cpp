/*
 * Writes the manual page as one roff string, taking commands, options and exit statuses from the
 * table that also feeds the help. Table texts go through Roff before they are joined to the
 * requests. The fixed parts are written with their escapes in place, since Roff would also disarm
 * the requests they contain.
 */
#include "cli/check_manual.h"

#include "cli/check_help.h"
#include "cli/check_table.h"
#include "version/version.h"

namespace kasuberu {
namespace {

// Text as roff prints it: backslashes and hyphens escaped, no line taken for a request.
std::string Roff(std::string_view text)
{
    std::string out;
    // Going byte by byte is enough for UTF-8, where no byte of a longer character equals a
    // backslash or a hyphen.
    for (char c : text) {
        if (c == '\\') {
            out += "\\e";
        } else if (c == '-') {
            // A bare hyphen may be set as a typographic one, and an option copied from the page
            // would then not work in a shell.
            out += "\\-";
        } else {
            out += c;
        }
    }
    // roff takes a line that begins with "." or "'" as a request; "\&" prints nothing but moves
    // that character off the start. Only the start of the text is guarded, so pass a single line.
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) {
        out.insert(0, "\\&");
    }
    return out;
}

// After .TP the next line is the tag and what follows is its indented text, so the tag must not
// contain a line break.
void AppendTaggedParagraph(std::string_view tag, std::string_view text, std::string& out)
{
    out += ".TP\n" + Roff(tag) + '\n' + Roff(text) + '\n';
}

void AppendCommand(const CheckCommandSpec& command, std::string& out)
{
    // .nf keeps the synopsis as one unfilled line until .fi turns filling on again.
    out += ".SS " + Roff(command.name) + "\n.nf\n" + Roff(CommandSynopsis(command)) +
           "\n.fi\n.PP\n" + Roff(command.summary) + '\n';
    for (const CheckOperand& operand : command.operands) {
        AppendTaggedParagraph(operand.name, operand.description, out);
    }
    for (const CheckOption& option : command.options) {
        AppendTaggedParagraph(OptionForm(option), OptionDescription(option), out);
    }
    // Unfilled as well, so that each status keeps its own line instead of flowing into a
    // paragraph.
    out += ".PP\n終了コード:\n.nf\n";
    for (const CheckExitStatus& exit : command.exitStatuses) {
        out += "  " + std::to_string(exit.status) + "  " + Roff(exit.meaning) + '\n';
    }
    out += ".fi\n";
}

} // namespace

std::string CheckManualPage()
{
    std::string out = ".TH KASUBERU\\-CHECK 1 \"\" \"kasuberu\\-check " + Roff(kVersion) +
                      "\" \"カスベル\"\n.ad l\n"
                      ".SH 名前\nkasuberu\\-check \\- くじの当たりをコマンドラインで調べます\n"
                      ".SH 書式\n.nf\n";
    for (const CheckCommandSpec& command : CheckCommands()) {
        out += Roff(CommandSynopsis(command)) + '\n';
    }
    out += "kasuberu\\-check COMMAND \\-\\-help\nkasuberu\\-check \\-\\-help | \\-\\-version\n.fi\n"
           ".SH 説明\nカスベルの当たり番号検索、簡易チェック、下1桁・下2桁の本数確認を、"
           "画面と同じ規則で行います。\nデータのファイルは Shift\\-JIS（コードページ 932）の"
           "カンマ区切りテキストです。\n.SH コマンド\n";
    for (const CheckCommandSpec& command : CheckCommands()) {
        AppendCommand(command, out);
    }
    out += ".SH オプション\n";
    for (const CheckOption& option : ProgramOptions()) {
        AppendTaggedParagraph(option.name, option.description, out);
    }
    out += ".SH 終了コード\n";
    for (const CheckExitStatus& exit : ProgramExitStatuses()) {
        AppendTaggedParagraph(std::to_string(exit.status), exit.meaning, out);
    }
    return out;
}

} // namespace kasuberu
