#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <sys/mman.h>
#include <unistd.h>

namespace kasuberu {
namespace {

struct InputFile
{
    std::string name;
    int descriptor = -1;
};

// A file in memory, reopened by name through /proc: the readers run thousands of times a
// second, which a disk file slows twentyfold, and nothing is left behind.
InputFile MakeInputFile()
{
    InputFile file;
    file.descriptor = memfd_create("kasuberu-fuzz", 0);
    if (file.descriptor < 0) {
        std::perror("memfd_create");
        std::abort();
    }
    file.name = "/proc/self/fd/" + std::to_string(file.descriptor);
    return file;
}

// Under /dev/shm, so that the saves' flushes to disk cost nothing. Never destroyed, so that the
// removal at exit can still name it.
const std::filesystem::path* MakeScratchFolder()
{
    std::error_code error;
    const std::filesystem::path memory("/dev/shm");
    const std::filesystem::path base = std::filesystem::is_directory(memory, error)
                                           ? memory
                                           : std::filesystem::temp_directory_path();
    const std::filesystem::path folder = base / ("kasuberu-fuzz-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder, error);
    if (!std::filesystem::create_directory(folder, error)) {
        std::perror("making the scratch folder");
        std::abort();
    }
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(ScratchFolder(), ignored);
    });
    return new std::filesystem::path(folder);
}

} // namespace

const std::filesystem::path& ScratchFolder()
{
    static const std::filesystem::path* const folder = MakeScratchFolder();
    return *folder;
}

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
