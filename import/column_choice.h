#pragma once
// Which columns of a comma-separated file hold a ticket's name, group and number: guessed from
// the header row's names, or given by the user as a header name or a column number.

#include "import/csv_reader.h"

#include <string_view>
#include <vector>

namespace kasuberu {

struct ColumnChoice
{
    // One column, or two (family name and given name) joined with one space. 0-based.
    std::vector<int> name;
    int group = -1;      // 0-based, -1 for none
    int number = -1;     // 0-based, -1 for none
    bool header = false; // the first record names the columns and is no ticket

    // True when the name, the group and the number each have a column.
    bool Complete() const { return !name.empty() && group >= 0 && number >= 0; }
};

// Guesses from the first record: 名前, 氏名 or name for the name (else 姓 followed by 名),
// 組 or group, 番号 or number (letters in any case, spaces around ignored). When the first
// record names none of them it is taken as a ticket, in the order of the program's own file:
// name, group, number.
ColumnChoice GuessColumns(const CsvTable& table);

// A column given as its number from 1 or as the name in the header row (UTF-8); 0-based, or -1
// when no kept row reaches that far or no header holds that name.
int FindColumn(const CsvTable& table, std::string_view given);

// The number of columns of the widest record in the file.
int ColumnCount(const CsvTable& table);

// The columns the choice reads: the name's, the group's and the number's.
std::vector<int> ChosenColumns(const ColumnChoice& choice);

} // namespace kasuberu
