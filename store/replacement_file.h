#pragma once
// Saves a file through a new file beside it: the previous file is replaced only once the new
// one is complete and on disk, so a failed save never loses or half-writes the user's data.

#include <cstdio>
#include <filesystem>
#include <string_view>

namespace kasuberu {

class ReplacementFile
{
public:
    // A symbolic link at target is followed: the link stays and the file it points to is
    // replaced.
    explicit ReplacementFile(std::filesystem::path target);
    // Removes the new file unless Commit succeeded.
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // Removes what earlier, interrupted saves of the target left beside it, and creates the new
    // file. Returns 0, or -1 when the target is read-only, no file, a link that leads nowhere
    // (a loop), or nothing can be created there.
    int Create();
    // Writes printf-style text unless an earlier write failed; returns false once one failed.
#if defined(__GNUC__)
    __attribute__((format(printf, 2, 3)))
#endif
    bool
    Print(const char* format, ...);
    // Writes bytes as they are, NUL bytes too, unless an earlier write failed; returns false
    // once one failed.
    bool Write(std::string_view bytes);
    // Closes the program's own handle of the new file and gives its name, for a writer that
    // opens files by name (such as a zip writer, which on Windows wants the file to itself): it
    // writes and closes it there between Create and Commit, in place of Print. Opened for
    // writing by name, it keeps the permissions it was created with; Commit flushes it by name.
    const std::filesystem::path& HandOver();
    // Flushes the new file to disk and puts it in the target's place; it has had the target's
    // permissions since Create. Returns 0, or -2 with the target untouched.
    int Commit();

private:
    std::filesystem::path m_target;
    std::filesystem::path m_temporary;
    std::FILE* m_file = nullptr;
    bool m_failed = false;
};

} // namespace kasuberu
