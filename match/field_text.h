#pragma once
// Length of a text held in a fixed field, found without reading past the field even when the
// field lacks its terminator.

#include <cstddef>
#include <cstring>

namespace kasuberu {

// Bytes before the terminator, at most fieldSize - 1.
inline std::size_t FieldTextLength(const char* text, std::size_t fieldSize)
{
    const void* end = std::memchr(text, '\0', fieldSize - 1);
    return end ? static_cast<std::size_t>(static_cast<const char*>(end) - text) : fieldSize - 1;
}

} // namespace kasuberu
