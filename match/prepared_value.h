#pragma once
// A ticket's group or number, prepared once per ticket so that every compiled pattern can test
// it without scanning it again: its bytes, zero-padded, and for each byte value the positions at
// which it occurs.

#include <cstddef>
#include <cstdint>

namespace kasuberu {

class PreparedValue
{
public:
    // Longest value: a number holds at most 16 bytes, a group at most 15.
    static constexpr std::size_t kMaxLength = 16;

    // Takes the text of a field of fieldSize bytes; never reads past the field.
    void Assign(const char* text, std::size_t fieldSize);

    std::size_t Length() const { return m_length; }
    // The value's bytes, followed by zeros up to kMaxLength.
    const char* Bytes() const { return m_bytes; }
    // Bit q is set when the value's byte at position q is b.
    std::uint32_t Positions(unsigned char b) const { return m_positions[b]; }

private:
    std::size_t m_length = 0;
    char m_bytes[kMaxLength] = {};
    std::uint32_t m_positions[256] = {};
};

} // namespace kasuberu
