/*
 * Takes the program from raw arguments to exit status: it prepares the streams, reads the
 * arguments as text, parses them, and then runs the command or prints the help or version. The
 * console for normal output is made only after parsing, because --encoding decides how it writes.
 * Errors that come up before or outside that choice use a console of their own.
 */
#include "cli/check_main.h"

#include "cli/check_arguments.h"
#include "cli/check_commands.h"
#include "cli/check_help.h"
#include "cli/check_table.h"
#include "cli/cli_texts.h"
#include "cli/command_line.h"
#include "cli/console.h"
#include "cli/console_output.h"
#include "report/cp932_codec.h"
#include "version/version.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

int RunRequest(const kasuberu::CheckArguments& arguments, kasuberu::Console& console,
               kasuberu::SearchPdfWriter writePdf)
{
    using kasuberu::CheckRequest;
    switch (arguments.request) {
    case CheckRequest::Run:
        // Only search takes --pdf.
        if (writePdf != nullptr && !arguments.pdfPath.empty()) {
            return writePdf(arguments, console);
        }
        // The parser returns true with Run only after it has found a command, so the pointer is
        // set here. The command's own status is returned, without the flush below.
        return arguments.command->run(arguments, console);
    case CheckRequest::Version:
        console.Line({std::string("kasuberu-check ") + kasuberu::kVersion});
        break;
    case CheckRequest::Help:
        console.Text(kasuberu::ConsoleBytes(kasuberu::CheckHelp(arguments.command)));
        break;
    }
    return console.Flush() ? 0 : kasuberu::kExitError;
}

} // namespace

int kasuberu::CheckMain(int argc, char** argv, SearchPdfWriter writePdf)
{
    kasuberu::PrepareOutput(stdout);
    kasuberu::PrepareOutput(stderr);
    kasuberu::CommandLine line;
    std::string badArgument;
    // No option has been read yet, so the message goes out in the default encoding of stdout.
    if (!kasuberu::ReadCommandLine(argc, argv, line, badArgument)) {
        kasuberu::Console(kasuberu::DefaultEncoding(stdout), stdout, stderr, true)
            .Error(kasuberu::kArgumentNotText, badArgument);
        return kasuberu::kExitError;
    }
    std::vector<const char*> args;
    // args only points into the strings of line, which must stay unchanged while args is in use.
    for (const std::string& arg : line.args) {
        args.push_back(arg.c_str());
    }
    kasuberu::CheckArguments arguments;
    // Set before parsing, so that --encoding replaces the default when it is given.
    arguments.encoding = kasuberu::DefaultEncoding(stdout);
    arguments.argumentsInUtf8 = line.utf8;
    kasuberu::UsageError error;
    const bool parsed =
        kasuberu::ParseCheckArguments(static_cast<int>(args.size()), args.data(), arguments, error);
    kasuberu::Console console(arguments.encoding, stdout, stderr, line.utf8);
    if (!parsed) {
        // There is no message when the program is started without arguments; the usage alone is
        // shown.
        if (error.message != nullptr) {
            console.Error(error.message, error.what);
        }
        console.ErrorText(kasuberu::ConsoleBytes(kasuberu::CheckUsage(arguments.command)));
        return kasuberu::kExitError;
    }
    // Texts must be converted in UTF-8 mode, so help and version stop here too when there is no
    // converter. The message uses a Cp932 console, which passes its bytes through and needs no
    // conversion.
    if (arguments.encoding == kasuberu::TextEncoding::Utf8 && !kasuberu::Cp932Available()) {
        kasuberu::Console(kasuberu::TextEncoding::Cp932, stdout, stderr)
            .Error(kasuberu::kNoConverter);
        return kasuberu::kExitError;
    }
    return RunRequest(arguments, console, writePdf);
}
