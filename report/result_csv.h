#pragma once
// The result list as shown (every ticket, the winners, or the winners of one class) as a
// comma-separated file for spreadsheet programs: a header row of the list's captions, one line
// per row, CR LF line ends, fields quoted where RFC 4180 needs it.
//
// So that a spreadsheet shows what the user reads: the class names end without the list's
// trailing space; a group or number is written as ="093884", the one form that both Excel and
// LibreOffice open as that text (a plain or quoted field loses its leading zeros, and a leading
// apostrophe stays in the cell); any other cell that a spreadsheet would run as a formula
// starts with an apostrophe, which keeps it text.
//
// When a class has a prize, a last column 当せん金 gives each ticket's prize, and after the list
// and a blank line stand each holder's total (合計, holders in the order listed) and the total
// of all (総合計).

#include "report/result_view.h"
#include "report/ticket_prizes.h"

#include <filesystem>
#include <string>

namespace kasuberu {

enum class ResultCsvEncoding
{
    Utf8WithBom, // what spreadsheet programs open without asking
    Cp932,       // the program's own bytes, unchanged
};

// The rows of FillResultRows(view) as CSV text in encoding, with the prizes when any class has
// one.
std::string ResultCsv(const ResultView& view, ResultCsvEncoding encoding,
                      const ClassPrizes& prizes = {});

// Writes ResultCsv to path with the store's safe save: the previous file is replaced only once
// the new one is on disk. 0, -1 when nothing can be created, -2 when a write fails.
int SaveResultCsv(const std::filesystem::path& path, const ResultView& view,
                  ResultCsvEncoding encoding, const ClassPrizes& prizes = {});

} // namespace kasuberu
