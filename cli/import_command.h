#pragma once
// kasuberu-check import: tickets from a comma-separated file into a tickets file.
//
//   import [--name COL[,COL]] [--group COL] [--number COL] (--out TICKETS | --append TICKETS)
//          [--encoding utf-8|cp932] CSV
//
// A column is its header name or its number from 1; two name columns are joined with one space;
// a column not given is guessed from the header row. Refused and changed rows go to the error
// stream as "reason: CSV:LINE". Exit 0 when every row was taken, 1 when some were refused (the
// others are written), 2 on an error (nothing written).

namespace kasuberu {

// Runs the whole command from argv (argv[1] is "import").
int RunImportCommand(int argc, const char* const* argv);

} // namespace kasuberu
