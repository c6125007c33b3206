#pragma once
// search --pdf in kasuberu-check: the PDF is written by kasuberu-check-pdf, which links Qt Gui,
// so that every other run of kasuberu-check starts without loading Qt.

namespace kasuberu {

struct CheckArguments;
class Console;

// Runs kasuberu-check-pdf from this program's own folder with the same arguments and gives its
// exit status. When there is none (a build without Qt Gui), says so and gives 2.
int RunPdfProgram(const CheckArguments& arguments, Console& console);

} // namespace kasuberu
