#pragma once
// A folder of the user's own draws for the benchmarks: count postcard draws of years going back
// from 2027, each with its file and a claim period, written as the program writes them.

#include <filesystem>

namespace kasuberu {

void WriteUserDraws(const std::filesystem::path& folder, int count);

} // namespace kasuberu
