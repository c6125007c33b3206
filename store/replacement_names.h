#pragma once
// Names of the new files that a save writes beside its target. Each holds our prefix, the
// target's name (hashed, so that a name of any length fits) and a random part, so that names
// never run out, and a save can tell the leftovers of its own earlier, crashed saves.

#include <cstdint>
#include <filesystem>

namespace kasuberu {

// The name (without a directory) of a new file for target, with random as its random part.
std::filesystem::path ReplacementName(const std::filesystem::path& target, std::uint64_t random);
// True when name (without a directory) is a name that ReplacementName gives for target.
bool IsReplacementName(const std::filesystem::path& name, const std::filesystem::path& target);

} // namespace kasuberu
