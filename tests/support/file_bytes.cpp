#include "file_bytes.h"

#include <fstream>
#include <iterator>

namespace kasuberu::test {

std::string FileBytes(const std::filesystem::path& path)
{
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

} // namespace kasuberu::test
