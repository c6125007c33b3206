/*
 * Two state machines judge a byte stream one byte per call, holding between calls what the next
 * byte may be, so a character may straddle two chunks. A failed byte makes the verdict false for
 * good.
 */
#include "import/text_validity.h"

namespace kasuberu {

bool Utf8Validity::Feed(std::uint8_t byte)
{
    if (!m_valid) {
        return false;
    }
    if (m_pending > 0) {
        if (byte < m_low || byte > m_high) {
            m_valid = false;
            return false;
        }
        --m_pending;
        // Only the first continuation byte has a narrowed range: in E0 A0 80 the last byte is
        // already free to be 80.
        m_low = 0x80;
        m_high = 0xbf;
        return true;
    }
    if (byte < 0x80) {
        return true;
    }
    if (byte >= 0xc2 && byte <= 0xdf) {
        m_pending = 1;
    } else if (byte >= 0xe0 && byte <= 0xef) {
        m_pending = 2;
        m_low = byte == 0xe0 ? 0xa0 : 0x80;  // no overlong form
        m_high = byte == 0xed ? 0x9f : 0xbf; // no surrogate
    } else if (byte >= 0xf0 && byte <= 0xf4) {
        m_pending = 3;
        m_low = byte == 0xf0 ? 0x90 : 0x80;
        m_high = byte == 0xf4 ? 0x8f : 0xbf; // nothing above U+10FFFF
    } else {
        m_valid = false;
    }
    return m_valid;
}

bool Cp932Validity::Feed(std::uint8_t byte)
{
    if (!m_valid) {
        return false;
    }
    if (m_inCharacter) {
        // Cleared before the check, so in 81 81 the second byte ends the character instead of
        // leading another.
        m_inCharacter = false;
        m_valid = byte >= 0x40 && byte <= 0xfc && byte != 0x7f;
        return m_valid;
    }
    if ((byte >= 0x81 && byte <= 0x9f) || (byte >= 0xe0 && byte <= 0xfc)) {
        m_inCharacter = true;
    } else if (byte == 0x80 || byte == 0xa0 || byte >= 0xfd) {
        m_valid = false;
    }
    return m_valid;
}

} // namespace kasuberu
