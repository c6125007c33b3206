#pragma once
// kasuberu-check draws, and the catalogue names that search and quick take in place of a
// winning-number file: the shipped draws' and the user's own.

#include "cli/check_arguments.h"
#include "cli/console.h"
#include "draws/draw_catalogue.h"

#include <optional>
#include <string>

namespace kasuberu {

// draws: one line per draw, shipped or the user's, newest first: title, claim period, days left,
// file path. Lines of the user's catalogue that cannot be read are named on the error stream.
int RunDrawsList(const CheckArguments& arguments, Console& console);

// The winning-number file an operand names: the operand itself when it is an existing file or
// no draw has that name (e.g. otoshidama-2025), else the draw's file.
std::string WinningFileOperand(const std::string& operand);

// The listed draw (shipped or the user's) whose winning-number file winningFile is, or nothing.
std::optional<DrawEntry> ListedDrawOf(const std::string& winningFile);

// After a search with winners on a listed draw's file: the reminder that its claim period ends
// soon or has ended (code page 932), or empty.
std::string ClaimReminderFor(const std::string& winningFile);

} // namespace kasuberu
