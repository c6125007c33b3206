#pragma once
// A group or number pattern compiled once per search, so that testing values neither splits the
// pattern nor scans the values again. Tests the sixteen values of a ValueBlock at once and gives,
// for each, the answer of MatchPattern.

#include "match/value_block.h"

#include <cstdint>
#include <string_view>

namespace kasuberu {

class CompiledPattern
{
public:
    enum class Kind : std::uint8_t
    {
        Any,     // one star alone, or only stars: every value matches
        Exact,   // no star
        OneStar, // head before the star, tail after it
        Pieces,  // two or more stars: the non-empty pieces in order
    };

    // Compiles the pattern held in a field of fieldSize bytes; never reads past the field.
    void Compile(const char* pattern, std::size_t fieldSize);
    // Lane l is not zero when MatchPattern would report a match of lane l's value.
    Lanes Matches(const ValueBlock& values) const;

    // Which of the star rules the pattern follows.
    Kind GetKind() const { return m_kind; }
    // Exact: the whole pattern; OneStar: the part before the star.
    std::string_view Head() const { return {m_bytes, m_headLength}; }
    // OneStar: the part after the star.
    std::string_view Tail() const { return {m_bytes + m_headLength, m_tailLength}; }

private:
    // A pattern of 16 bytes holds at most 8 non-empty pieces between its stars.
    static constexpr std::size_t kMaxPieces = (ValueBlock::kMaxLength + 1) / 2;

    void CompilePieces(std::string_view pattern);
    Lanes MatchesExact(const ValueBlock& values) const;
    Lanes MatchesOneStar(const ValueBlock& values) const;
    Lanes MatchesPieces(const ValueBlock& values) const;

    Kind m_kind = Kind::Any;
    std::uint8_t m_headLength = 0;
    std::uint8_t m_tailLength = 0;
    std::uint8_t m_pieceCount = 0;
    std::uint8_t m_pieceLengths[kMaxPieces] = {};
    // Exact: the pattern; OneStar: head then tail; Pieces: the pieces one after another.
    char m_bytes[ValueBlock::kMaxLength] = {};
};

} // namespace kasuberu
