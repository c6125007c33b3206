#include "match/compiled_pattern.h"

#include "match/field_text.h"

#include <algorithm>
#include <cstring>

namespace kasuberu {
namespace {

// Each helper works on the two halves of a block's lanes alike.
constexpr std::size_t kHalves = Lanes::kCount / Lanes::kPerHalf;

Lanes AllOnes()
{
    return {{~LaneHalf{}, ~LaneHalf{}}};
}

// Narrows the lanes in `starts` to the positions at which the piece occurs: byte t of the piece
// must stand at q + t for bit q to stay.
void KeepStartsOf(std::string_view piece, const ValueBlock& values, Lanes& starts)
{
    for (std::size_t t = 0; t < piece.size(); ++t) {
        const Lanes& positions = values.Positions(static_cast<unsigned char>(piece[t]));
        for (std::size_t h = 0; h < kHalves; ++h) {
            starts.half[h] &= positions.half[h] >> t;
        }
    }
}

} // namespace

void CompiledPattern::Compile(const char* pattern, std::size_t fieldSize)
{
    const std::string_view text(
        pattern, std::min(FieldTextLength(pattern, fieldSize), ValueBlock::kMaxLength));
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

Lanes CompiledPattern::Matches(const ValueBlock& values) const
{
    switch (m_kind) {
    case Kind::Any:
        break;
    case Kind::Exact:
        return MatchesExact(values);
    case Kind::OneStar:
        return MatchesOneStar(values);
    case Kind::Pieces:
        return MatchesPieces(values);
    }
    return AllOnes();
}

Lanes CompiledPattern::MatchesExact(const ValueBlock& values) const
{
    // The pattern starts at position 0 and the value's last position is the pattern's last.
    Lanes starts = AllOnes();
    KeepStartsOf(Head(), values, starts);
    const auto lastBit =
        static_cast<std::uint16_t>(m_headLength == 0 ? 0 : 1u << (m_headLength - 1));
    const std::uint16_t startBit = m_headLength == 0 ? 0xffff : 1;
    Lanes matches;
    for (std::size_t h = 0; h < kHalves; ++h) {
        matches.half[h] =
            Where((starts.half[h] & startBit) != 0) & Where(values.LastBits().half[h] == lastBit);
    }
    return matches;
}

Lanes CompiledPattern::MatchesOneStar(const ValueBlock& values) const
{
    // Head and tail are tested independently, so they may overlap inside the value. The head
    // must start at position 0; the tail at the position that makes it end on the last byte,
    // which shifting its starts by its length less one brings onto the value's last bit.
    Lanes matches = AllOnes();
    if (m_headLength != 0) {
        Lanes head = AllOnes();
        KeepStartsOf(Head(), values, head);
        for (std::size_t h = 0; h < kHalves; ++h) {
            matches.half[h] &= Where((head.half[h] & 1) != 0);
        }
    }
    if (m_tailLength != 0) {
        Lanes tail = AllOnes();
        KeepStartsOf(Tail(), values, tail);
        const unsigned tailShift = m_tailLength - 1u;
        for (std::size_t h = 0; h < kHalves; ++h) {
            matches.half[h] &=
                Where(((tail.half[h] << tailShift) & values.LastBits().half[h]) != 0);
        }
    }
    return matches;
}

Lanes CompiledPattern::MatchesPieces(const ValueBlock& values) const
{
    // Each piece is searched at or after the search position, which then moves one byte past
    // the start of the occurrence found first: `allowed` holds the positions at or after it,
    // `first` the occurrence found. A missing piece leaves nothing allowed, so every later piece
    // is missing too and the last `first` tells whether all were found. No branch depends on a
    // value: where a value fails is unpredictable. A piece found at position 15 allows nothing,
    // rightly, as no piece can start at 16.
    Lanes allowed = AllOnes();
    Lanes first = {};
    std::size_t offset = 0;
    for (std::size_t i = 0; i < m_pieceCount; ++i) {
        Lanes starts = allowed;
        KeepStartsOf({m_bytes + offset, m_pieceLengths[i]}, values, starts);
        offset += m_pieceLengths[i];
        for (std::size_t h = 0; h < kHalves; ++h) {
            first.half[h] = starts.half[h] & -starts.half[h];
            allowed.half[h] = -(first.half[h] << 1);
        }
    }
    return first;
}

} // namespace kasuberu
