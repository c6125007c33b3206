#pragma once
// The result list as shown, as an Excel workbook (.xlsx) of one sheet named for what it holds
// ("全表示", "当たり" or the class's name): the draw's title and claim period above the table
// when the winning numbers are a known draw's, a header row of the list's captions, and one row
// per ticket. Names, groups, numbers and classes are text cells, so leading zeros stay and
// nothing runs as a formula; each column is as wide as its longest text. When a class has a
// prize, a last column 当せん金 gives each ticket's prize (an amount alone as a number shown in
// yen, a prize in kind as text), and below the list, after a blank row, stand each holder's
// total (合計) and the total of all (総合計).

#include "report/result_view.h"
#include "report/ticket_prizes.h"

#include <filesystem>
#include <string>

namespace kasuberu {

// What stands above the table (UTF-8). An empty title leaves the heading out; an empty claim
// period under a title says that the period is not known.
struct XlsxHeading
{
    std::string drawTitle;
    std::string claimPeriod; // e.g. "2026年1月20日～7月21日"
};

// Whether this build writes .xlsx files (it does when built with libxlsxwriter).
bool ResultXlsxAvailable();

// Writes the rows of FillResultRows(view) as a workbook to path with the store's safe save:
// the previous file is replaced only once the new one is on disk. 0, -1 when nothing can be
// created, -2 when the write fails, -3 when this build writes no .xlsx.
int SaveResultXlsx(const std::filesystem::path& path, const ResultView& view,
                   const XlsxHeading& heading, const ClassPrizes& prizes = {});

} // namespace kasuberu
