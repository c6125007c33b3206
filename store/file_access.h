#pragma once
// Opens files by path in the system's own form of names (wide on Windows), so that a name with
// any character the file system holds opens.

#include <cstdio>
#include <filesystem>

namespace kasuberu {

// fopen(path, "rb"); null when it cannot be opened.
std::FILE* OpenToRead(const std::filesystem::path& path);
// Creates path for writing in binary mode, failing with errno EEXIST when any file, directory
// or link is there already; null on failure. With a model (an existing file), the new file is
// open to the same users as the model from its creation on, and only to its owner where the
// model's access cannot be read; without one (empty), to those any new file is.
std::FILE* CreateExclusively(const std::filesystem::path& path, const std::filesystem::path& model);
// False when this process may not write the existing file at path.
bool MayWrite(const std::filesystem::path& path);

} // namespace kasuberu
