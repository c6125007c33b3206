// The command line on Linux and macOS: argv's bytes, and paths made of them unchanged.

#include "cli/command_line.h"

namespace kasuberu {

bool ReadCommandLine(int argc, char** argv, CommandLine& line, std::string& /*badArgument*/)
{
    line.args.assign(argv, argv + argc);
    line.utf8 = false;
    return true;
}

std::filesystem::path ArgumentPath(const std::string& argument)
{
    return std::filesystem::path(argument);
}

} // namespace kasuberu
