#include "match/value_block.h"

#include "match/field_text.h"

#include <algorithm>
#include <cstring>

namespace kasuberu {

void ValueBlock::Assign(std::size_t lane, const char* text, std::size_t fieldSize)
{
    // Only the positions of the lane's previous value are cleared, not all 256 entries.
    for (std::size_t i = 0; i < m_lengths[lane]; ++i) {
        m_positions[static_cast<unsigned char>(m_bytes[lane][i])].Set(lane, 0);
    }
    const std::size_t length = std::min(FieldTextLength(text, fieldSize), kMaxLength);
    std::memcpy(m_bytes[lane], text, length);
    m_lengths[lane] = static_cast<std::uint8_t>(length);
    for (std::size_t i = 0; i < length; ++i) {
        Lanes& positions = m_positions[static_cast<unsigned char>(text[i])];
        positions.Set(lane, static_cast<std::uint16_t>(positions.Get(lane) | 1u << i));
    }
    m_lastBits.Set(lane, static_cast<std::uint16_t>(length == 0 ? 0 : 1u << (length - 1)));
}

} // namespace kasuberu
