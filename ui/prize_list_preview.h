#pragma once
// The lines an entry dialog shows of the prize list it is about to make: a class, its prize when
// it has one, and its pairs in the program's notation ("1等　700,000,000円　22 / 146504").

#include "draws/prize_list.h"

#include <QString>

namespace kasuberu {

QString PrizeListPreviewLine(const PrizeListClass& cls, const QString& prize = {});

} // namespace kasuberu
