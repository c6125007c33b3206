#pragma once
// The winning-number file (番号データ, *.ban / *.csv): per prize class a header line
// "class name,pair count" followed by that many "group pattern,number pattern" lines.
// Status codes as for the search-data file.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace kasuberu {

class LineReader;
struct PrizeClass;

// Replaces the prize table with the file's classes (at most 32). A malformed file empties the
// table (ClearPrizeTable) and returns -2; -1 leaves the table as it was.
int LoadWinningFile(const std::filesystem::path& path);

// Reads the count pair lines that follow a class header into cls; keeps at most 32 pairs.
// Returns 0, -2 on a malformed or missing pair line, -1 when given no reader.
int ReadPairLines(LineReader* reader, PrizeClass& cls, int count);

// One prize class as the file lists it: its name and its (group, number) pattern pairs.
struct WinningFileClass
{
    std::string name;
    std::vector<std::pair<std::string, std::string>> pairs;
};

// The file's bytes (CR LF) of these classes, names and patterns written as they are (code page
// 932 in a file). Every writer of a winning-number file writes these bytes.
std::string WinningFileBytes(const std::vector<WinningFileClass>& classes);

// Writes classes 1..PrizeCount, with the same safe replacement as SaveSearchFile.
int SaveWinningFile(const std::filesystem::path& path);

} // namespace kasuberu
