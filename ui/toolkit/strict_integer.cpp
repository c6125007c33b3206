#include "ui/toolkit/strict_integer.h"

#include "ui/toolkit/message_box.h"

#include <limits>

namespace kasuberu {

std::optional<int> ParseStrictInteger(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' ')) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    if (i == text.size()) {
        return std::nullopt;
    }
    // Accumulate as a negative number so that the most negative int fits too.
    long long value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
        value = value * 10 - (c - u'0');
        if (value < std::numeric_limits<int>::min()) {
            return std::nullopt;
        }
    }
    if (!negative) {
        value = -value;
        if (value > std::numeric_limits<int>::max()) {
            return std::nullopt;
        }
    }
    return static_cast<int>(value);
}

std::optional<int> StrictToInt(QWidget* parent, const QString& text)
{
    std::optional<int> value = ParseStrictInteger(text);
    if (!value) {
        MessageBox::ShowError(parent, QStringLiteral(u"'%1' は整数ではありません").arg(text));
    }
    return value;
}

} // namespace kasuberu
