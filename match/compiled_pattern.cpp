#include "match/compiled_pattern.h"

#include "match/field_text.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace kasuberu {

void CompiledPattern::Compile(const char* pattern, std::size_t fieldSize)
{
    const std::string_view text(
        pattern, std::min(FieldTextLength(pattern, fieldSize), PreparedValue::kMaxLength));
    std::memset(m_bytes, 0, sizeof m_bytes);
    m_headLength = 0;
    m_tailLength = 0;
    m_pieceCount = 0;
    const std::size_t firstStar = text.find('*');
    if (firstStar == std::string_view::npos) {
        m_kind = Kind::Exact;
        m_headLength = static_cast<std::uint8_t>(text.size());
        text.copy(m_bytes, text.size());
        return;
    }
    if (text.find('*', firstStar + 1) != std::string_view::npos) {
        CompilePieces(text);
        return;
    }
    m_headLength = static_cast<std::uint8_t>(firstStar);
    m_tailLength = static_cast<std::uint8_t>(text.size() - firstStar - 1);
    m_kind = text.size() == 1 ? Kind::Any : Kind::OneStar;
    text.copy(m_bytes, m_headLength);
    text.copy(m_bytes + m_headLength, m_tailLength, firstStar + 1);
}

void CompiledPattern::CompilePieces(std::string_view pattern)
{
    std::size_t used = 0;
    for (std::size_t start = 0; start <= pattern.size();) {
        const std::size_t star = std::min(pattern.find('*', start), pattern.size());
        const std::size_t length = star - start;
        if (length > 0) { // empty pieces are skipped
            pattern.copy(m_bytes + used, length, start);
            used += length;
            m_pieceLengths[m_pieceCount++] = static_cast<std::uint8_t>(length);
        }
        start = star + 1;
    }
    m_kind = m_pieceCount == 0 ? Kind::Any : Kind::Pieces;
}

bool CompiledPattern::Matches(const PreparedValue& value) const
{
    switch (m_kind) {
    case Kind::Any:
        return true;
    case Kind::Exact:
        // Both sides are zero-padded, so equal lengths and equal padded bytes mean equal texts.
        return value.Length() == m_headLength &&
               std::memcmp(value.Bytes(), m_bytes, sizeof m_bytes) == 0;
    case Kind::OneStar:
        return MatchesOneStar(value);
    case Kind::Pieces:
        return MatchesPieces(value);
    }
    return false;
}

bool CompiledPattern::MatchesOneStar(const PreparedValue& value) const
{
    // Head and tail are tested independently, so they may overlap inside the value.
    const std::size_t length = value.Length();
    return length >= m_headLength && length >= m_tailLength &&
           std::memcmp(value.Bytes(), m_bytes, m_headLength) == 0 &&
           std::memcmp(value.Bytes() + length - m_tailLength, m_bytes + m_headLength,
                       m_tailLength) == 0;
}

bool CompiledPattern::MatchesPieces(const PreparedValue& value) const
{
    // Bit q of `starts` is set when the piece occurs at position q: byte t of the piece stands at
    // q + t. Each piece is searched at or after the search position, which then moves one byte
    // past the start of the occurrence found first.
    const char* piece = m_bytes;
    unsigned searchPos = 0;
    for (std::size_t i = 0; i < m_pieceCount; ++i) {
        std::uint32_t starts = ~std::uint32_t{0} << searchPos;
        for (std::size_t t = 0; t < m_pieceLengths[i]; ++t) {
            starts &= value.Positions(static_cast<unsigned char>(piece[t])) >> t;
        }
        if (starts == 0) {
            return false;
        }
        searchPos = static_cast<unsigned>(std::countr_zero(starts)) + 1;
        piece += m_pieceLengths[i];
    }
    return true;
}

} // namespace kasuberu
