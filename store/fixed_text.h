#pragma once
// Bounded copies into the fixed text fields, so that no copy ever reaches past a field.

#include <cstddef>
#include <cstring>

namespace kasuberu {

// Copies at most size-1 bytes of src (up to its terminator) into dst and terminates it.
// Returns the number of bytes copied.
inline std::size_t CopyText(char* dst, std::size_t size, const char* src)
{
    const void* end = std::memchr(src, '\0', size);
    std::size_t len =
        end ? static_cast<std::size_t>(static_cast<const char*>(end) - src) : size - 1;
    std::memcpy(dst, src, len);
    dst[len] = '\0';
    return len;
}

template <std::size_t N> std::size_t CopyText(char (&dst)[N], const char* src)
{
    return CopyText(dst, N, src);
}

} // namespace kasuberu
