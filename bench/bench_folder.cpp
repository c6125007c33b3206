#include "bench/bench_folder.h"

#include <random>
#include <string>

namespace kasuberu {

const std::filesystem::path& BenchFolder()
{
    struct Folder
    {
        std::filesystem::path path;
        ~Folder() { std::filesystem::remove_all(path); }
    };
    static const Folder folder = [] {
        std::random_device random;
        for (;;) {
            std::filesystem::path path = std::filesystem::temp_directory_path() /
                                         ("kasuberu-bench-" + std::to_string(random()));
            if (std::filesystem::create_directory(path)) { // false when the name is taken
                return Folder{path};
            }
        }
    }();
    return folder.path;
}

} // namespace kasuberu
