#pragma once
// The result list's cells as they go into a spreadsheet file (CSV or Excel): the rules that
// keep what the user reads and never let a spreadsheet run a cell as a formula.

#include "report/result_columns.h"
#include "report/result_rows.h"
#include "report/result_view.h"

#include <string_view>

namespace kasuberu {

// Whether a spreadsheet would take a cell that starts like text as a formula: '=', '+', '-',
// '@', or a tab or carriage return, which spreadsheets strip before they look. Such a text is
// written so that it stays text. The bytes are the same in code page 932 and UTF-8.
bool LooksLikeFormula(std::string_view text);

// The row's cell of column as exported: as the list shows it, but class names with one space
// between them, without the space that the list puts after the last one.
std::string_view ExportedCell(const ResultRow& row, ResultColumn column, const ResultView& view);

} // namespace kasuberu
