#pragma once
// kasuberu-check's command line as the platform hands it over. Linux and macOS give argv's bytes,
// typed in the encoding the user asks for (--encoding). Windows gives UTF-16, which is held here
// as UTF-8: the narrow argv there is in the ANSI code page and loses what that cannot hold.

#include <filesystem>
#include <string>
#include <vector>

namespace kasuberu {

struct CommandLine
{
    std::vector<std::string> args; // the program's name first
    bool utf8 = false;             // the arguments are UTF-8 whatever --encoding says
};

// Reads the command line. False when an argument is not valid text (on Windows a lone
// surrogate); badArgument then receives it with U+FFFD in place of what was not text.
bool ReadCommandLine(int argc, char** argv, CommandLine& line, std::string& badArgument);

// The file an argument names.
std::filesystem::path ArgumentPath(const std::string& argument);

} // namespace kasuberu
