#pragma once
// Reads a text file line by line the way the Windows C runtime's fgets reads a file opened in
// text mode: every CR is dropped, a 0x1A byte ends the file, an LF ends a line. Reads go through
// a fixed buffer, so reading a line never allocates.

#include <cstddef>
#include <cstdio>
#include <filesystem>

namespace kasuberu {

// Opens a file for reading in binary mode; null when it cannot be opened or is a directory,
// which some systems open but never read.
std::FILE* OpenForReading(const std::filesystem::path& path);

class LineReader
{
public:
    // Takes ownership of file (may be null: every read then finds the end) and closes it.
    explicit LineReader(std::FILE* file);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // Reads at most size-1 bytes (size >= 2) into line, stopping after an LF, and terminates
    // them. Returns how many bytes it read, NUL bytes in the line included; 0, leaving line
    // untouched, when the end of the file comes before any byte.
    std::size_t ReadLine(char* line, std::size_t size);
    // True when a read failed for another reason than the end of the file.
    bool Failed() const;
    // True once an end-of-file mark has ended the reading with bytes after it, which no line
    // gives.
    bool BytesAfterEndMark() const { return m_bytesAfterMark; }

private:
    bool Refill();

    std::FILE* m_file;
    bool m_ended = false;
    bool m_bytesAfterMark = false;
    std::size_t m_pos = 0;
    std::size_t m_end = 0;
    char m_buffer[16384];
};

} // namespace kasuberu
