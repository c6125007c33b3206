#pragma once
// The rows of the result list: every ticket, the winning tickets, or the winners of one class,
// read from the search table through copies. Texts are code page 932 bytes. Every output of
// the list takes a row's cells through Cell, column by column.

#include "report/result_columns.h"
#include "report/result_view.h"

#include <functional>
#include <string>
#include <vector>

namespace kasuberu {

struct ResultRow
{
    std::string caption;   // the row number in decimal ("Ｎｏ．")
    std::string name;      // 名前
    std::string group;     // 組
    std::string number;    // 番号
    std::string classText; // 当たり種別
    int position;          // the ticket's entry number in the search table, from 1

    // The cell of column, as the list shows it.
    const std::string& Cell(ResultColumn column) const;
    std::string& Cell(ResultColumn column);
};

struct ResultRows
{
    std::vector<ResultRow> rows;
    int count; // every ticket: rows with a class text; the others: the number of rows
};

// Builds the result list for a view:
//   every ticket - numbered by entry; without classes every class text is blank (the hit data
//       is not copied); with them each class text is the won class names, each followed by
//       one space, within 512 bytes (a name that does not fit is left out);
//   the winners - numbered 1, 2, ...; class texts as for every ticket with classes;
//   one class - the tickets that won it, numbered 1, 2, ...; the class text is that class's
//       name alone.
// A class outside 0..31 gives no rows and count 0.
ResultRows FillResultRows(const ResultView& view);

// The same rows handed to visit one at a time, in order, without keeping them (the row is
// reused: copy what must outlive the call). Returns the count.
int VisitResultRows(const ResultView& view, const std::function<void(const ResultRow&)>& visit);

} // namespace kasuberu
