#include "tests/tables/generated_tables.h"

#include "store/entry_tables.h"
#include "table_entries.h"

#include <random>

namespace kasuberu {
namespace {

// A random string of count decimal digits.
std::string Digits(std::mt19937& rng, int count)
{
    std::string digits;
    for (int i = 0; i < count; ++i) {
        digits += static_cast<char>('0' + rng() % 10);
    }
    return digits;
}

std::string PieceOf(std::mt19937& rng, int maxPiece)
{
    return Digits(rng, 1 + static_cast<int>(rng() % static_cast<unsigned>(maxPiece)));
}

// A pattern of random digit pieces (1..maxPiece bytes) joined by stars, at most maxLength bytes
// (at least maxPiece + 2), with at least two stars.
std::string ManyStarPattern(std::mt19937& rng, int maxLength, int maxPiece)
{
    std::string pattern = "*";
    int stars = 1;
    for (;;) {
        const std::string piece = PieceOf(rng, maxPiece);
        if (pattern.size() + piece.size() + 1 > static_cast<std::size_t>(maxLength)) {
            break;
        }
        pattern += piece + "*";
        ++stars;
    }
    // Half of them begin with a piece rather than a star.
    if (stars > 2 && rng() % 2) {
        pattern.erase(0, 1);
    }
    return pattern;
}

} // namespace

void FillRealisticTables(unsigned seed)
{
    std::mt19937 rng(seed);
    for (int n = 1; n <= kSearchCapacity; ++n) {
        test::PutTicket(n, {"ticket", Digits(rng, 2), Digits(rng, 6)});
    }
    SetSearchCount(kSearchCapacity);
    const int suffixLengths[] = {6, 4, 3, 2};
    for (int j = 0; j < kPrizeCapacity; ++j) {
        const int length = suffixLengths[j % 4];
        test::Pairs pairs;
        for (int k = 0; k < kPairCapacity; ++k) {
            const bool namesGroup = j % 8 == 0 && k < 2;
            const std::string digits = Digits(rng, length);
            pairs.emplace_back(namesGroup ? Digits(rng, 2) : "*",
                               length == 6 ? digits : std::string("*").append(digits));
        }
        test::PutClass(j + 1, "class", pairs);
    }
    SetPrizeCount(kPrizeCapacity);
}

void FillHostileTables(unsigned seed)
{
    std::mt19937 rng(seed);
    for (int n = 1; n <= kSearchCapacity; ++n) {
        test::PutTicket(n, {"ticket", Digits(rng, kGroupSize - 1), Digits(rng, kNumberSize - 1)});
    }
    SetSearchCount(kSearchCapacity);
    for (int j = 0; j < kPrizeCapacity; ++j) {
        test::Pairs pairs;
        for (int k = 0; k < kPairCapacity; ++k) {
            pairs.emplace_back(std::string("*")
                                   .append(Digits(rng, 1))
                                   .append("*")
                                   .append(Digits(rng, 1))
                                   .append("*"),
                               ManyStarPattern(rng, kNumberSize - 1, 3));
        }
        test::PutClass(j + 1, "class", pairs);
    }
    SetPrizeCount(kPrizeCapacity);
}

} // namespace kasuberu
