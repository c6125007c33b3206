#pragma once
// The result list's cells as they go into a spreadsheet file (CSV or Excel): the rules that
// keep what the user reads and never let a spreadsheet run a cell as a formula.

#include "report/result_rows.h"
#include "report/result_view.h"

#include <string_view>

namespace kasuberu {

// The result list's column captions (code page 932): Ｎｏ．, 名前, 組, 番号, 当たり種別.
inline constexpr std::string_view kResultCaptions[] = {
    "\x82\x6d\x82\x8f\x81\x44", "\x96\xbc\x91\x4f", "\x91\x67", "\x94\xd4\x8d\x86",
    "\x93\x96\x82\xbd\x82\xe8\x8e\xed\x95\xca"};

// Whether a spreadsheet would take a cell that starts like text as a formula: '=', '+', '-',
// '@', or a tab or carriage return, which spreadsheets strip before they look. Such a text is
// written so that it stays text. The bytes are the same in code page 932 and UTF-8.
bool LooksLikeFormula(std::string_view text);

// The row's class names as exported: one space between names, without the space that the list
// puts after the last one.
std::string_view ExportedClassText(const ResultRow& row, const ResultView& view);

} // namespace kasuberu
