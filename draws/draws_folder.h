#pragma once
// Where the shipped draws are. Looked for, in this order:
// 1. the installed folder, beside the program: <program folder>/../share/kasuberu/draws (the
//    relative path follows the install's bin and data folders);
// 2. for a program run from its build folder only: the source tree's data/draws, named in the
//    marker file the build writes beside its programs (an installed program has no marker).
// The first folder that holds draws.tsv wins.

#include <filesystem>

namespace kasuberu {

// The marker file beside the build's programs: one line, the source tree's draws folder (UTF-8).
inline constexpr const char* kBuildTreeMarker = "kasuberu-build-tree.txt";

// The folder that holds the running program, or empty when it cannot be told.
std::filesystem::path ProgramFolder();

// The draws folder for a program in programFolder, or empty when there is none.
std::filesystem::path FindDrawsFolder(const std::filesystem::path& programFolder);

} // namespace kasuberu
