#include "cli/check_main.h"

#include "cli/check_arguments.h"
#include "cli/check_commands.h"
#include "cli/check_help.h"
#include "cli/check_table.h"
#include "cli/cli_texts.h"
#include "cli/console.h"
#include "report/cp932_codec.h"
#include "version/version.h"

#include <cstdio>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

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
        if (error.message != nullptr) {
            console.Error(error.message, error.what);
        }
        console.ErrorText(kasuberu::ConsoleBytes(kasuberu::CheckUsage(arguments.command)));
        return kasuberu::kExitError;
    }
    if (arguments.encoding == kasuberu::TextEncoding::Utf8 && !kasuberu::Cp932Available()) {
        kasuberu::Console(kasuberu::TextEncoding::Cp932, stdout, stderr)
            .Error(kasuberu::kNoConverter);
        return kasuberu::kExitError;
    }
    return RunRequest(arguments, console, writePdf);
}
