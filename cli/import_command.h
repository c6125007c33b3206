#pragma once
// kasuberu-check import: tickets from a comma-separated file into a tickets file.
//
// A column is its header name or its number from 1; two name columns are joined with one space;
// a column not given is guessed from the header row. Refused and changed rows go to the error
// stream as "reason: CSV:LINE". Rows refused: the others are still written. Everything is checked
// and the report written before the tickets file is, so that an error (exit status 2) always
// leaves that file as it was.

namespace kasuberu {

struct CheckArguments;
class Console;

// Some rows were refused; the others were written.
inline constexpr int kExitImportRefused = 1;

int RunImportCheck(const CheckArguments& arguments, Console& console);

} // namespace kasuberu
