#pragma once
// The result list as shown (every ticket, the winners, or the winners of one class) as a
// comma-separated file for spreadsheet programs: a header row of the list's captions, one line
// per row, CR LF line ends, fields quoted where RFC 4180 needs it.

#include <filesystem>
#include <string>

namespace kasuberu {

enum class ResultCsvEncoding
{
    Utf8WithBom, // what spreadsheet programs open without asking
    Cp932,       // the program's own bytes, unchanged
};

// The rows of FillResultRows(mode, argument) as CSV text in encoding.
std::string ResultCsv(int mode, int argument, ResultCsvEncoding encoding);

// Writes ResultCsv to path with the store's safe save: the previous file is replaced only once
// the new one is on disk. 0, -1 when nothing can be created, -2 when a write fails.
int SaveResultCsv(const std::filesystem::path& path, int mode, int argument,
                  ResultCsvEncoding encoding);

} // namespace kasuberu
