#pragma once
// Makes written data durable before a save counts as done.

#include <cstdio>
#include <filesystem>

namespace kasuberu {

// Flushes file's buffer and asks the system to put its data on disk; false on failure.
bool SyncFile(std::FILE* file);
// Asks the system to put a directory's entries (a rename into it) on disk; best effort, as not
// every system can open a directory.
void SyncDirectory(const std::filesystem::path& directory);

} // namespace kasuberu
