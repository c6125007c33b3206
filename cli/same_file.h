#pragma once
// Whether an output that a command is asked to write is one of the files it reads.

#include <string>

namespace kasuberu {

// Whether two arguments name the same existing file, through any spelling of its path or a link
// to it.
bool NameTheSameFile(const std::string& first, const std::string& second);

} // namespace kasuberu
