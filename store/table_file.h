#pragma once
// Loading and saving a whole table: what both file formats share around their own lines.

#include <cstdint>
#include <filesystem>

namespace kasuberu {

class LineReader;
class ReplacementFile;

// One table with the line reader and writer of its format.
struct TableFile
{
    std::int32_t& count;
    std::int32_t& dirty;
    int (*clear)();
    // Fills the table from slot 0 on; returns the new count, or -1 when the file is malformed.
    int (*read)(LineReader& reader);
    // Writes records 1..count.
    void (*write)(ReplacementFile& file);
};

// 0 with the file's records in the table, count set and dirty 0; -1 when the file cannot be
// opened (the table stays); -2 when it is malformed or cannot be read (the table is cleared).
int LoadTableFile(const std::filesystem::path& path, const TableFile& table);
// -3 for an empty table; else writes the file in place of path: 0 with dirty 0, -1 when
// nothing can be created, -2 when a write fails (the previous file and dirty stay).
int SaveTableFile(const std::filesystem::path& path, const TableFile& table);

} // namespace kasuberu
