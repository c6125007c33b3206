#pragma once
// Sixteen values (the groups or the numbers of sixteen tickets) laid out so that a compiled
// pattern tests all of them at once: for every byte value, a lane per ticket holding the
// positions at which that byte occurs in the ticket's value.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kasuberu {

// Eight 16-bit lanes in one vector register. A GCC and Clang vector type rather than a loop left
// to the vectorizer: the vectorizer widened shifts by a variable count to 32 bits and built
// lane masks one lane at a time, which took most of the search's time.
using LaneHalf = std::uint16_t __attribute__((vector_size(16)));
// What comparing two halves gives: -1 in the lanes where the comparison holds, else 0.
using LaneFlags = std::int16_t __attribute__((vector_size(16)));

// All ones in the lanes where the comparison holds, else zero.
inline LaneHalf Where(LaneFlags comparison)
{
    return reinterpret_cast<LaneHalf>(comparison);
}

// One 16-bit lane per value, in two halves; bit q of a lane stands for position q.
struct Lanes
{
    static constexpr std::size_t kCount = 16;
    static constexpr std::size_t kPerHalf = 8;
    LaneHalf half[2];

    std::uint16_t Get(std::size_t lane) const { return half[lane / kPerHalf][lane % kPerHalf]; }
    void Set(std::size_t lane, std::uint16_t bits)
    {
        half[lane / kPerHalf][lane % kPerHalf] = bits;
    }
};

class ValueBlock
{
public:
    static constexpr std::size_t kLanes = Lanes::kCount;
    // Longest value: a number holds at most 16 bytes, a group at most 15.
    static constexpr std::size_t kMaxLength = 16;

    // Puts the text of a field of fieldSize bytes into a lane; never reads past the field.
    void Assign(std::size_t lane, const char* text, std::size_t fieldSize);

    // The value in a lane.
    std::string_view Text(std::size_t lane) const { return {m_bytes[lane], m_lengths[lane]}; }
    // Per lane, bit q is set when the value's byte at position q is b.
    const Lanes& Positions(unsigned char b) const { return m_positions[b]; }
    // Per lane, the bit of the value's last position; 0 for an empty value.
    const Lanes& LastBits() const { return m_lastBits; }

private:
    Lanes m_positions[256] = {};
    Lanes m_lastBits = {};
    char m_bytes[kLanes][kMaxLength] = {};
    std::uint8_t m_lengths[kLanes] = {};
};

} // namespace kasuberu
