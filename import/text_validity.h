#pragma once
// Byte-by-byte checks of whether a stream of bytes is valid UTF-8 or valid code page 932, fed a
// chunk at a time so that a file is never held whole.

#include <cstdint>

namespace kasuberu {

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
class Utf8Validity
{
public:
    // Takes the next byte; false from the first byte that breaks the form on.
    bool Feed(std::uint8_t byte);
    // True when every byte fed so far is valid and no character is cut off at the end.
    bool Complete() const { return m_valid && m_pending == 0; }
    bool Valid() const { return m_valid; }

private:
    bool m_valid = true;
    int m_pending = 0;          // continuation bytes still expected
    std::uint8_t m_low = 0x80;  // range of the next continuation byte
    std::uint8_t m_high = 0xbf; // (narrower after E0, ED, F0 and F4)
};

// The shape of code page 932: single bytes 00..7F and A1..DF, lead bytes 81..9F and E0..FC
// followed by a trail byte 40..7E or 80..FC. Whether a code is assigned is left to the codec.
class Cp932Validity
{
public:
    bool Feed(std::uint8_t byte);
    bool Complete() const { return m_valid && !m_inCharacter; }
    bool Valid() const { return m_valid; }

private:
    bool m_valid = true;
    bool m_inCharacter = false; // a lead byte waits for its trail byte
};

} // namespace kasuberu
