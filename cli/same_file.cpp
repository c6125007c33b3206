#include "cli/same_file.h"

#include "cli/command_line.h"

#include <filesystem>
#include <system_error>

namespace kasuberu {

bool NameTheSameFile(const std::string& first, const std::string& second)
{
    // A file that does not exist yet is no other file: an error means "not the same".
    std::error_code error;
    return std::filesystem::equivalent(ArgumentPath(first), ArgumentPath(second), error);
}

} // namespace kasuberu
