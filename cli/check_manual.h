#pragma once
// The manual page of kasuberu-check (roff, UTF-8), written from the same table as its help.

#include <string>

namespace kasuberu {

std::string CheckManualPage();

} // namespace kasuberu
