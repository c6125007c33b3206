#pragma once
// The winning-number list and the filter box items, read from the prize table through copies.
// Texts are code page 932 bytes.

#include <string>
#include <vector>

namespace kasuberu {

struct WinningRow
{
    std::string groupPattern;  // 組 (the row's caption)
    std::string numberPattern; // 番号

    friend bool operator==(const WinningRow&, const WinningRow&) = default;
};

struct WinningRows
{
    std::vector<WinningRow> rows;
    std::vector<std::string> filterItems; // "全表示", "当たり", then every class name in order
    int selection;                        // the filter item selected at the end

    friend bool operator==(const WinningRows&, const WinningRows&) = default;
};

// The prize list as a search reads it: each class's name and its pairs, class after class. Two
// readings are equal when a search would mark every ticket with the same classes, named alike.
struct PrizeList
{
    std::vector<std::string> names;
    std::vector<std::vector<WinningRow>> pairs; // the pairs of names[i]

    friend bool operator==(const PrizeList&, const PrizeList&) = default;
};

// Reads classes 1..PrizeCount of the prize table.
PrizeList ReadPrizeList();

// Builds the list for a filter selection: 0 and 1 show every pair of every class, class after
// class; k >= 2 shows the pairs of class k-2 alone. The selection ends on the one asked for
// when it showed a class, else on 0 ("全表示"), as for a negative selection or one past the
// classes.
WinningRows FillWinningRows(int selection);

} // namespace kasuberu
