#include "ui/toolkit/cp932_validator.h"

#include "ui/toolkit/cp932_text.h"

namespace kasuberu {

Cp932Validator::Cp932Validator(int maxBytes, QObject* parent)
    : QValidator(parent), m_maxBytes(maxBytes)
{
}

QValidator::State Cp932Validator::validate(QString& input, int& /*pos*/) const
{
    const std::optional<qsizetype> size = Cp932Size(input);
    if (!size || (m_maxBytes > 0 && *size > m_maxBytes)) {
        return Invalid;
    }
    return Acceptable;
}

} // namespace kasuberu
