#pragma once
// The result list's columns: their captions in UTF-8 and what their cells hold. The window's
// list, the exported CSV and workbook, kasuberu-check and the printed list take their columns
// from here, so a column added here reaches all of them.

#include <array>
#include <string_view>

namespace kasuberu {

enum class ResultColumn
{
    RowNumber,
    Name,
    Group,
    Number,
    Classes, // the printed list heads its sections with the class instead
};

// What a column's cells hold, which decides how a spreadsheet file writes them.
enum class ResultCellKind
{
    Count,     // a whole number: a number cell in a workbook
    Text,      // text, kept from running as a formula
    Code,      // a group or number, whose leading zeros and signs are part of it
    ClassList, // class names, each followed by a space in the list; exported without the last
};

struct ResultColumnHead
{
    std::string_view caption; // UTF-8
    ResultCellKind kind;
};

// The columns in the order of ResultColumn.
inline constexpr std::array<ResultColumnHead, 5> kResultColumnHeads = {{
    {"Ｎｏ．", ResultCellKind::Count},
    {"名前", ResultCellKind::Text},
    {"組", ResultCellKind::Code},
    {"番号", ResultCellKind::Code},
    {"当たり種別", ResultCellKind::ClassList},
}};
static_assert(static_cast<std::size_t>(ResultColumn::Classes) + 1 == kResultColumnHeads.size(),
              "every column has its head");

inline constexpr std::size_t kResultColumnCount = kResultColumnHeads.size();

// Every column, in the order the list shows them.
inline constexpr std::array<ResultColumn, kResultColumnCount> kResultColumns = [] {
    std::array<ResultColumn, kResultColumnCount> columns{};
    for (std::size_t i = 0; i < columns.size(); ++i) {
        columns[i] = static_cast<ResultColumn>(i);
    }
    return columns;
}();

constexpr const ResultColumnHead& ResultColumnHeadOf(ResultColumn column)
{
    return kResultColumnHeads[static_cast<std::size_t>(column)];
}

// The caption of column, in UTF-8.
constexpr std::string_view ResultColumnCaption(ResultColumn column)
{
    return ResultColumnHeadOf(column).caption;
}

// The caption of column as code page 932 bytes, for the exported files.
const char* ResultColumnCp932Caption(ResultColumn column);

} // namespace kasuberu
