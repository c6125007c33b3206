/*
 * Judges each edit by the size of its encoded text, measured against the text that setPreviousText
 * last recorded.
 */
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
    // A previous text that cannot be encoded counts as 0 bytes, so it never raises the limit.
    m_previousBytes = Cp932Size(text).value_or(0);
}

QValidator::State Cp932Validator::validate(QString& input, int& /*pos*/) const
{
    m_refusedCharacter.clear();
    if (input == m_previousText) {
        return Acceptable;
    }
    const std::optional<qsizetype> size = Cp932Size(input);
    if (!size) {
        // The failed size does not say which character was at fault, so each is tried alone; whole
        // code points keep surrogate pairs together.
        for (const char32_t code : input.toUcs4()) {
            const QString character = QString::fromUcs4(&code, 1);
            if (!Cp932Size(character)) {
                m_refusedCharacter = character;
                break;
            }
        }
        return Invalid;
    }
    // With a limit of 10 and 14 bytes before the edit, 13 or 14 pass and 15 is refused.
    if (m_maxBytes > 0 && *size > std::max<qsizetype>(m_maxBytes, m_previousBytes)) {
        return Invalid;
    }
    return Acceptable;
}

} // namespace kasuberu
