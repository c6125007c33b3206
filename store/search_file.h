#pragma once
// The search-data file (検索データ, *.dat / *.csv): one ticket per line, "name,group,number",
// Shift-JIS bytes unchanged, CR LF line ends.
//
// Status codes: 0 success; -1 the file cannot be opened (load) or nothing can be created (save);
// -2 malformed file (load) or a failed write (save); -3 nothing to save (empty table).
//
// Paths are opened in the system's own form of names (wide on Windows), so a name with any
// character the file system holds opens, whether code page 932 has it or not.

#include <filesystem>

namespace kasuberu {

// Replaces the search table with the file's entries (at most 10000). A malformed file empties
// the table (ClearSearchTable) and returns -2; -1 leaves the table as it was.
int LoadSearchFile(const std::filesystem::path& path);

// The first line (from 1) that LoadSearchFile does not keep whole, so that saving the table
// again would lose it: a blank line, a line without a name or a number, text after the number,
// a line too long, a line after the table's last slot, a line with a NUL byte (the load keeps
// what comes before it), the line of an end-of-file mark that more bytes follow (the load ends
// there). 0 when every line is kept, -1 when the file cannot be opened.
int FirstUnkeptSearchLine(const std::filesystem::path& path);

// Writes entries 1..SearchCount. The previous file is replaced only once the whole new file is
// written and on disk; on failure it is left untouched and the dirty flag stays.
int SaveSearchFile(const std::filesystem::path& path);

} // namespace kasuberu
