#pragma once
// What both reader targets share: the input as a file, and the check that a text stays
// inside its field.

#include <cstddef>
#include <cstdint>

namespace kasuberu {

// Writes data to one file in memory (Linux), made on the first call and reused; returns its name.
const char* InputAsFile(const std::uint8_t* data, std::size_t size);
// Aborts unless text holds a terminator within its size bytes.
void CheckText(const char* text, std::size_t size);
// Aborts unless value lies within low..high.
void CheckRange(int value, int low, int high);

template <std::size_t N> void CheckText(const char (&text)[N])
{
    CheckText(text, N);
}

} // namespace kasuberu
