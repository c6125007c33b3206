#pragma once
// The whole of kasuberu-check behind main(): parse, help, version, run the command.

namespace kasuberu {

struct CheckArguments;
class Console;

using SearchPdfWriter = int (*)(const CheckArguments& arguments, Console& console);

// Runs the program. writePdf, when given, writes search --pdf in this process; without it the
// search command hands --pdf to the PDF program.
int CheckMain(int argc, char** argv, SearchPdfWriter writePdf);

} // namespace kasuberu
