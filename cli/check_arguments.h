#pragma once
// The command line of kasuberu-check, parsed without touching any file.

#include "import/csv_reader.h"
#include "report/result_view.h"

#include <string>
#include <vector>

namespace kasuberu {

struct CheckCommandSpec;

enum class TextEncoding
{
    Utf8,  // texts converted between code page 932 and UTF-8
    Cp932, // texts passed through as bytes
};

// What the command line asks for besides running a command.
enum class CheckRequest
{
    Run,     // run the command
    Help,    // --help or -h: the program's help, or the command's when one is given
    Version, // --version
};

struct CheckArguments
{
    const CheckCommandSpec* command = nullptr; // nullptr before a command is named
    CheckRequest request = CheckRequest::Run;
    TextEncoding encoding = TextEncoding::Utf8;
    // The arguments themselves are UTF-8 whatever encoding says: so on Windows, which hands them
    // over as UTF-16.
    bool argumentsInUtf8 = false;
    // True when the arguments came as code page 932 bytes, typed in the console's encoding.
    bool ArgumentsInCp932() const { return encoding == TextEncoding::Cp932 && !argumentsInUtf8; }
    // What search shows: every ticket with its classes (then the outcome message), the winners,
    // or one class's, checked against the prize classes once they are loaded.
    ResultView show = ResultView::AllTickets(true);
    int digits = 1;
    int row = -1;         // the tally row whose tickets to list, or -1 for the counts
    bool csv = false;     // search: the result list as CSV (UTF-8 with BOM)
    std::string pdfPath;  // search --pdf FILE: the list of winners as a PDF, not the rows
    std::string xlsxPath; // search --xlsx FILE: the result list as an Excel workbook, not the rows
    // import: the columns as given (header name or number from 1; empty to guess), and the
    // tickets file to write (--out) or add to (--append).
    std::vector<std::string> nameColumns; // one, or two joined with a space
    std::string groupColumn;
    std::string numberColumn;
    std::string ticketsFile;
    bool appendTickets = false;
    bool dropUnkeptLines = false; // --append may drop the lines of TICKETS that no ticket keeps
    CsvEncodingChoice csvEncoding = CsvEncodingChoice::Detect;
    std::vector<std::string> operands;
    std::vector<std::string> words; // every argument after the program's name, as given
};

struct UsageError
{
    const char* message = nullptr; // code page 932; nullptr when there is only the usage to show
    std::string what;              // the argument at fault, as given
};

// Parses argv. On a usage error returns false with error set; the caller prints it and the
// usage (of arguments.command when it is set).
bool ParseCheckArguments(int argc, const char* const* argv, CheckArguments& arguments,
                         UsageError& error);

} // namespace kasuberu
