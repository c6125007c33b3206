#pragma once
// The rows of the result list: every ticket, the winning tickets, or the winners of one class,
// read from the search table through copies. Texts are code page 932 bytes.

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
};

struct ResultRows
{
    std::vector<ResultRow> rows;
    int count; // mode 0: rows with a class text; modes 1 and 2: the number of rows
};

// Builds the result list for a mode:
//   0 - every ticket, numbered by entry; argument is the copy-hit-data flag of GetSearchEntry
//       (0 leaves every class text blank); each class text is the won class names, each
//       followed by one space, within 512 bytes (a name that does not fit is left out);
//   1 - the winning tickets, numbered 1, 2, ...; argument unused; class texts as in mode 0;
//   2 - the tickets that won class argument (counted from 0), numbered 1, 2, ...; the class
//       text is that class's name alone.
// Any other mode, or a class outside 0..31, gives no rows and count 0.
ResultRows FillResultRows(int mode, int argument);

// The same rows handed to visit one at a time, in order, without keeping them (the row is
// reused: copy what must outlive the call). Returns the count.
int VisitResultRows(int mode, int argument, const std::function<void(const ResultRow&)>& visit);

} // namespace kasuberu
