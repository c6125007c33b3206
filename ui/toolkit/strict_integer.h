#pragma once
// The strict conversion of a box's text to an integer that the entry dialogs use for record
// and class numbers.

#include <QString>

#include <optional>

class QWidget;

namespace kasuberu {

// The integer that the whole text spells (leading spaces, an optional sign, decimal digits,
// within int), or nothing. Trailing characters, an empty text or an overflow fail.
std::optional<int> ParseStrictInteger(const QString& text);

// As ParseStrictInteger; on failure shows the error box "'<text>' は整数ではありません".
std::optional<int> StrictToInt(QWidget* parent, const QString& text);

} // namespace kasuberu
