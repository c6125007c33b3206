#pragma once
// The command line of kasuberu-check, parsed without touching any file.

#include <string>
#include <vector>

namespace kasuberu {

enum class CheckCommand
{
    Search,
    Quick,
    Tally,
    Help,
    Version
};

enum class TextEncoding
{
    Utf8,  // texts converted between code page 932 and UTF-8
    Cp932, // texts passed through as bytes
};

// What search shows; the values are the result list's modes.
enum class ShowMode
{
    All = 0,     // every ticket with its classes, then the outcome message
    Winners = 1, // the winning tickets
    OneClass = 2 // the winners of showClass
};

struct CheckArguments
{
    CheckCommand command = CheckCommand::Help;
    TextEncoding encoding = TextEncoding::Utf8;
    ShowMode show = ShowMode::All;
    int showClass = 0; // from 1; checked against the prize classes once they are loaded
    int digits = 1;
    int row = -1;        // the tally row whose tickets to list, or -1 for the counts
    std::string pdfPath; // search --pdf FILE: the list of winners as a PDF, not the rows
    std::vector<std::string> operands;
};

struct UsageError
{
    const char* message = nullptr; // code page 932
    std::string what;              // the argument at fault, as given
};

// Parses argv. On a usage error returns false with error set; the caller prints it and the
// usage.
bool ParseCheckArguments(int argc, const char* const* argv, CheckArguments& arguments,
                         UsageError& error);

} // namespace kasuberu
