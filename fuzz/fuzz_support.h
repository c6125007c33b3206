#pragma once
// What the targets share: the input as a file, a folder to save in, and the check that a text
// stays inside its field.

#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace kasuberu {

// Writes data to one file in memory (Linux), made on the first call and reused; returns its name.
const char* InputAsFile(const std::uint8_t* data, std::size_t size);
// An empty folder of this process's own in memory (Linux), made on the first call and removed at
// exit, for a target that saves files the way the program does.
const std::filesystem::path& ScratchFolder();
// Aborts unless text holds a terminator within its size bytes.
void CheckText(const char* text, std::size_t size);
// Aborts unless value lies within low..high.
void CheckRange(int value, int low, int high);

template <std::size_t N> void CheckText(const char (&text)[N])
{
    CheckText(text, N);
}

} // namespace kasuberu
