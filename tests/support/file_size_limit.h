#pragma once
// A limit on the size of the files this process writes, as a full disk or a user's limit makes
// a write fail. POSIX systems only.

#include <sys/resource.h>

#include <cstdint>

namespace kasuberu::test {

// While it lives, no file that this process or a program it runs writes grows past bytes: a
// write past it fails (the signal that would end the process is ignored) instead.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(std::uint64_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_saved{};
    void (*m_savedHandler)(int) = nullptr;
};

} // namespace kasuberu::test
