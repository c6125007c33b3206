#include "match/pattern_match.h"

#include <cstring>
#include <string_view>

namespace kasuberu {
namespace {

bool MatchesOneStar(std::string_view value, std::string_view prefix, std::string_view suffix)
{
    return value.starts_with(prefix) && value.ends_with(suffix);
}

// Pieces in order, each found at or after the search position, which then moves one byte past
// the start of the occurrence (not past its end).
bool MatchesPieces(std::string_view value, std::string_view pattern)
{
    std::size_t searchPos = 0;
    std::size_t pieceStart = 0;
    while (pieceStart <= pattern.size()) {
        std::size_t star = pattern.find('*', pieceStart);
        if (star == std::string_view::npos) {
            star = pattern.size();
        }
        const std::string_view piece = pattern.substr(pieceStart, star - pieceStart);
        if (!piece.empty()) {
            const std::size_t found = value.find(piece, searchPos);
            if (found == std::string_view::npos) {
                return false;
            }
            searchPos = found + 1;
        }
        pieceStart = star + 1;
    }
    return true;
}

bool Matches(std::string_view value, std::string_view pattern)
{
    const std::size_t firstStar = pattern.find('*');
    if (firstStar == std::string_view::npos) {
        return value == pattern;
    }
    if (pattern.find('*', firstStar + 1) == std::string_view::npos) {
        return MatchesOneStar(value, pattern.substr(0, firstStar), pattern.substr(firstStar + 1));
    }
    return MatchesPieces(value, pattern);
}

} // namespace

int MatchPattern(const char* value, const char* pattern, int& result)
{
    result = Matches(value, pattern) ? 0 : -1;
    return 0;
}

} // namespace kasuberu
