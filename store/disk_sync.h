#pragma once
// Makes written data durable before a save counts as done, and swaps a saved file into place.

#include <cstdio>
#include <filesystem>

namespace kasuberu {

// Flushes file's buffer and asks the system to put its data on disk; false on failure.
bool SyncFile(std::FILE* file);
// The same for a closed file, by its name.
bool SyncFileAt(const std::filesystem::path& path);
// Asks the system to put a directory's entries (a rename into it) on disk; best effort, as not
// every system can open a directory.
void SyncDirectory(const std::filesystem::path& directory);
// Puts replacement in target's place in one step, so that target is whole, old or new, at
// every moment; false with both left as they were.
bool ReplaceDurably(const std::filesystem::path& replacement, const std::filesystem::path& target);

} // namespace kasuberu
