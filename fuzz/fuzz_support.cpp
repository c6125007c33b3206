#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

namespace kasuberu {
namespace {

struct InputFile
{
    std::string name;
    int descriptor = -1;
};

InputFile MakeInputFile()
{
    const char* directory = std::getenv("TMPDIR");
    InputFile file;
    file.name = std::string(directory != nullptr ? directory : "/tmp") + "/kasuberu-fuzz-XXXXXX";
    file.descriptor = mkstemp(file.name.data());
    if (file.descriptor < 0) {
        std::perror("mkstemp");
        std::abort();
    }
    return file;
}

} // namespace

const char* InputAsFile(const std::uint8_t* data, std::size_t size)
{
    static const InputFile file = MakeInputFile();
    if (ftruncate(file.descriptor, 0) != 0 ||
        pwrite(file.descriptor, data, size, 0) != static_cast<ssize_t>(size)) {
        std::perror("writing the fuzz input");
        std::abort();
    }
    return file.name.c_str();
}

void CheckText(const char* text, std::size_t size)
{
    if (std::memchr(text, '\0', size) == nullptr) {
        std::abort();
    }
}

void CheckRange(int value, int low, int high)
{
    if (value < low || value > high) {
        std::abort();
    }
}

} // namespace kasuberu
