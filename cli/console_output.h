#pragma once
// Writes the checker's bytes to a stream. On a Windows console the bytes are shown as the
// characters they stand for (WriteConsoleW), since the console's own code page may be neither
// UTF-8 nor 932; redirected to a file or a pipe, and on Linux and macOS, the bytes go unchanged.

#include "cli/check_arguments.h"

#include <cstdio>
#include <string_view>

namespace kasuberu {

// Prepares a standard stream: on Windows binary, so that lines end in LF alone and code page 932
// bytes pass unchanged.
void PrepareOutput(std::FILE* stream);

// True when stream goes to a terminal (a console on Windows), not to a file or a pipe.
bool IsTerminal(std::FILE* stream);

// The output's encoding when --encoding is not given. UTF-8, except on Windows for a stream that is
// not a console: there it follows the console's output code page (the ANSI code page without a
// console), so that `type` and `more` read a redirected result as other tools' output: cp932 when
// that code page is 932.
TextEncoding DefaultEncoding(std::FILE* stream);

// Writes bytes in the given encoding; false when not all of them could be written.
bool WriteOutput(std::FILE* stream, std::string_view bytes, TextEncoding encoding);

} // namespace kasuberu
