#pragma once
// kasuberu-check draws, and the catalogue names that search and quick take in place of a
// winning-number file.

#include "cli/check_arguments.h"
#include "cli/console.h"
#include "draws/draw_catalogue.h"

#include <optional>
#include <string>

namespace kasuberu {

// draws: one line per shipped draw, newest first: title, claim period, days left, file path.
int RunDrawsList(const CheckArguments& arguments, Console& console);

// The winning-number file an operand names: the operand itself when it is an existing file or
// no shipped draw has that name (e.g. otoshidama-2025), else the draw's file.
std::string WinningFileOperand(const std::string& operand);

// The shipped draw whose winning-number file winningFile is, or nothing.
std::optional<DrawEntry> ShippedDrawOf(const std::string& winningFile);

// After a search with winners on a shipped draw's file: the reminder that its claim period ends
// soon or has ended (code page 932), or empty.
std::string ClaimReminderFor(const std::string& winningFile);

} // namespace kasuberu
