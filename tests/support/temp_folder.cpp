#include "temp_folder.h"

#include <random>
#include <stdexcept>
#include <string>

#if !defined(_WIN32)
#include <stdlib.h>
#endif

namespace kasuberu::test {
namespace fs = std::filesystem;

TempFolder::TempFolder()
{
#if defined(_WIN32)
    // No mkdtemp here: create_directory refuses a name that exists, which is what it does.
    std::random_device random;
    fs::path candidate;
    do {
        candidate = fs::temp_directory_path() / ("kasuberu-test-" + std::to_string(random()));
    } while (!fs::create_directory(candidate));
    m_path = candidate;
#else
    std::string pattern = (fs::temp_directory_path() / "kasuberu-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("mkdtemp failed for " + pattern);
    }
    m_path = pattern;
#endif
}

TempFolder::~TempFolder()
{
    std::error_code error;
    fs::remove_all(m_path, error);
}

} // namespace kasuberu::test
