#pragma once
// A folder of this process's own for a benchmark's files, so that two runs side by side never
// write each other's files; removed when the benchmark ends.

#include <filesystem>

namespace kasuberu {

const std::filesystem::path& BenchFolder();

} // namespace kasuberu
