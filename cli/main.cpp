// kasuberu-check: the search, the quick check and the tallies of カスベル from the command line.

#include "cli/check_arguments.h"
#include "cli/check_commands.h"
#include "cli/cli_texts.h"
#include "cli/console.h"
#include "cli/pdf_search.h"
#include "report/cp932_codec.h"

#include <cstdio>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#ifndef KASUBERU_VERSION
#define KASUBERU_VERSION "unknown"
#endif

namespace {

int RunCommand(const kasuberu::CheckArguments& arguments, kasuberu::Console& console)
{
    using kasuberu::CheckCommand;
    switch (arguments.command) {
    case CheckCommand::Search:
        return arguments.pdfPath.empty() ? kasuberu::RunSearchCheck(arguments, console)
                                         : kasuberu::RunSearchPdf(arguments, console);
    case CheckCommand::Quick:
        return kasuberu::RunQuickCheckCommand(arguments, console);
    case CheckCommand::Tally:
        return kasuberu::RunTallyCheck(arguments, console);
    case CheckCommand::Version:
        console.Line({"kasuberu-check " KASUBERU_VERSION});
        break;
    case CheckCommand::Help:
        console.Text(kasuberu::kUsage);
        break;
    }
    return console.Flush() ? 0 : kasuberu::kExitError;
}

} // namespace

int main(int argc, char** argv)
{
#ifdef _WIN32
    // Lines end in LF alone, and code page 932 bytes pass unchanged.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    kasuberu::CheckArguments arguments;
    kasuberu::UsageError error;
    const bool parsed = kasuberu::ParseCheckArguments(argc, argv, arguments, error);
    kasuberu::Console console(arguments.encoding, stdout, stderr);
    if (!parsed) {
        console.Error(error.message, error.what);
        console.ErrorText(kasuberu::kUsage);
        return kasuberu::kExitError;
    }
    if (arguments.encoding == kasuberu::TextEncoding::Utf8 && !kasuberu::Cp932Available()) {
        kasuberu::Console(kasuberu::TextEncoding::Cp932, stdout, stderr)
            .Error(kasuberu::kNoConverter);
        return kasuberu::kExitError;
    }
    return RunCommand(arguments, console);
}
