#pragma once
// search --pdf FILE: the printed list of winners written as a PDF instead of the result rows,
// in kasuberu-check-pdf (the one program of the command line that links Qt Gui).

#include "cli/check_arguments.h"
#include "cli/console.h"

namespace kasuberu {

// Loads and searches as search does, then writes the winners of every class (or of the class
// of --show class=K) to the PDF file. Exit status as for search; 2 when the file cannot be
// written, and then no file is left under its name.
int RunSearchPdf(const CheckArguments& arguments, Console& console);

} // namespace kasuberu
