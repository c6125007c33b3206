#pragma once
// The prize of each class of a draw, typed beside its name: an amount ("10万", "3,000") or a
// prize in kind ("ふるさと小包"); an empty cell is no prize.

#include "draws/draw_catalogue.h"

#include <QTableWidget>

#include <string>
#include <vector>

namespace kasuberu {

class ClassPrizeTable : public QTableWidget
{
    Q_OBJECT
public:
    explicit ClassPrizeTable(QWidget* parent = nullptr);

    // One row per class name (UTF-8), the prizes empty.
    void setClasses(const std::vector<std::string>& names);
    // The prizes typed, in the rows' order. False with fault (UTF-8), and that row's prize cell
    // current, when a prize is one the prizes file cannot hold.
    bool read(std::vector<ClassPrize>& prizes, std::string& fault);
};

} // namespace kasuberu
