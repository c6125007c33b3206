#pragma once
// Folders of the user's own draws for the benchmarks, each draw with its file, written as the
// program writes them.

#include <filesystem>

namespace kasuberu {

// count postcard draws of years going back from 2027, each with a claim period.
void WriteUserDraws(const std::filesystem::path& folder, int count);

// count draws as the winning-number dialog adds them: a short title, one class, a claim period,
// years 2027 back to 1928 over and over; 10,000 of them stay within the catalogue's size limit.
void WriteTypedUserDraws(const std::filesystem::path& folder, int count);

} // namespace kasuberu
