#include "match/prepared_value.h"

#include "match/field_text.h"

#include <algorithm>
#include <cstring>

namespace kasuberu {

void PreparedValue::Assign(const char* text, std::size_t fieldSize)
{
    // Only the positions of the previous value are cleared, not all 256 entries.
    for (std::size_t i = 0; i < m_length; ++i) {
        m_positions[static_cast<unsigned char>(m_bytes[i])] = 0;
    }
    m_length = std::min(FieldTextLength(text, fieldSize), kMaxLength);
    std::memset(m_bytes, 0, sizeof m_bytes);
    std::memcpy(m_bytes, text, m_length);
    for (std::size_t i = 0; i < m_length; ++i) {
        m_positions[static_cast<unsigned char>(m_bytes[i])] |= std::uint32_t{1} << i;
    }
}

} // namespace kasuberu
