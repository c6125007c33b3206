#pragma once
// The one rule of a claim period the user types, for every dialog that takes one: it ends on or
// after the day it starts.

#include "draws/draw_catalogue.h"

#include <string>

namespace kasuberu {

// The period's fault in words (UTF-8) when it ends before it starts, or empty.
std::string ClaimPeriodFault(const ClaimPeriod& claim);

} // namespace kasuberu
