#include "match/compiled_pattern.h"

#include "match/field_text.h"

#include <algorithm>
#include <cstring>

namespace kasuberu {
namespace {

constexpr std::size_t kLanes = Lanes::kCount;

Lanes AllOnes()
{
    Lanes all;
    std::fill(std::begin(all.lane), std::end(all.lane), std::uint16_t{0xffff});
    return all;
}

// Narrows the lanes in `starts` to the positions at which the piece occurs: byte t of the piece
// must stand at q + t for bit q to stay.
void KeepStartsOf(std::string_view piece, const ValueBlock& values, Lanes& starts)
{
    for (std::size_t t = 0; t < piece.size(); ++t) {
        const Lanes& positions = values.Positions(static_cast<unsigned char>(piece[t]));
        for (std::size_t l = 0; l < kLanes; ++l) {
            starts.lane[l] &= static_cast<std::uint16_t>(positions.lane[l] >> t);
        }
    }
}

// Bit l of the result is set when lane l is not zero.
std::uint32_t NonZeroLanes(const Lanes& lanes)
{
    std::uint32_t bits = 0;
    for (std::size_t l = 0; l < kLanes; ++l) {
        bits |= static_cast<std::uint32_t>(lanes.lane[l] != 0) << l;
    }
    return bits;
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

std::uint32_t CompiledPattern::Matches(const ValueBlock& values) const
{
    switch (m_kind) {
    case Kind::Any:
        break;
    case Kind::Exact:
        return NonZeroLanes(MatchesExact(values));
    case Kind::OneStar:
        return NonZeroLanes(MatchesOneStar(values));
    case Kind::Pieces:
        return NonZeroLanes(MatchesPieces(values));
    }
    return (std::uint32_t{1} << kLanes) - 1;
}

Lanes CompiledPattern::MatchesExact(const ValueBlock& values) const
{
    // The pattern starts at position 0 and the value's last position is the pattern's last.
    Lanes starts = AllOnes();
    KeepStartsOf(Head(), values, starts);
    const std::uint16_t lastBit =
        static_cast<std::uint16_t>(m_headLength == 0 ? 0 : 1u << (m_headLength - 1));
    const std::uint16_t startBit = m_headLength == 0 ? 0xffff : 1;
    Lanes matches;
    for (std::size_t l = 0; l < kLanes; ++l) {
        matches.lane[l] = static_cast<std::uint16_t>((starts.lane[l] & startBit) != 0 &&
                                                     values.LastBits().lane[l] == lastBit);
    }
    return matches;
}

Lanes CompiledPattern::MatchesOneStar(const ValueBlock& values) const
{
    // Head and tail are tested independently, so they may overlap inside the value. The head
    // must start at position 0; the tail at the position that makes it end on the last byte,
    // which shifting its starts by its length less one brings onto the value's last bit.
    Lanes head = AllOnes();
    KeepStartsOf(Head(), values, head);
    Lanes tail = AllOnes();
    KeepStartsOf(Tail(), values, tail);
    const unsigned tailShift = m_tailLength == 0 ? 0 : m_tailLength - 1u;
    Lanes matches;
    for (std::size_t l = 0; l < kLanes; ++l) {
        const bool headFits = m_headLength == 0 || (head.lane[l] & 1) != 0;
        const bool tailFits =
            m_tailLength == 0 || ((tail.lane[l] << tailShift) & values.LastBits().lane[l]) != 0;
        matches.lane[l] = static_cast<std::uint16_t>(headFits && tailFits);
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
        for (std::size_t l = 0; l < kLanes; ++l) {
            first.lane[l] = static_cast<std::uint16_t>(starts.lane[l] & -starts.lane[l]);
            allowed.lane[l] = static_cast<std::uint16_t>(-(first.lane[l] << 1));
        }
    }
    return first;
}

} // namespace kasuberu
