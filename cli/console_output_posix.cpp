// Console output on Linux and macOS: the bytes as they are.

#include "cli/console_output.h"

#include <unistd.h>

namespace kasuberu {

void PrepareOutput(std::FILE* /*stream*/)
{
}

bool IsTerminal(std::FILE* stream)
{
    return isatty(fileno(stream)) != 0;
}

TextEncoding DefaultEncoding(std::FILE* /*stream*/)
{
    return TextEncoding::Utf8;
}

bool WriteOutput(std::FILE* stream, std::string_view bytes, TextEncoding /*encoding*/)
{
    return std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
}

} // namespace kasuberu
