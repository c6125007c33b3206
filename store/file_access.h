#pragma once
// Opens files by path in the system's own form of names (wide on Windows), so that a name with
// any character the file system holds opens.

#include <cstdio>
#include <filesystem>

namespace kasuberu {

// fopen(path, "rb"); null when it cannot be opened.
std::FILE* OpenToRead(const std::filesystem::path& path);
// Creates path for writing in binary mode, failing with errno EEXIST when any file, directory
// or link is there already; null on failure.
std::FILE* CreateExclusively(const std::filesystem::path& path);
// False when this process may not write the existing file at path.
bool MayWrite(const std::filesystem::path& path);

} // namespace kasuberu
