#include "ui/toolkit/cp932_validator.h"

#include "ui/toolkit/cp932_text.h"

#include <algorithm>

namespace kasuberu {

Cp932Validator::Cp932Validator(int maxBytes, QObject* parent)
    : QValidator(parent), m_maxBytes(maxBytes)
{
}

void Cp932Validator::setPreviousText(const QString& text)
{
    m_previousText = text;
    m_previousBytes = Cp932Size(text).value_or(0);
}

QValidator::State Cp932Validator::validate(QString& input, int& /*pos*/) const
{
    if (input == m_previousText) {
        return Acceptable;
    }
    const std::optional<qsizetype> size = Cp932Size(input);
    if (!size || (m_maxBytes > 0 && *size > std::max<qsizetype>(m_maxBytes, m_previousBytes))) {
        return Invalid;
    }
    return Acceptable;
}

} // namespace kasuberu
