#include "store/replacement_names.h"

#include <cstdio>
#include <string>

namespace kasuberu {
namespace fs = std::filesystem;
namespace {

constexpr std::size_t kRandomDigits = 16;

std::string Hex(std::uint64_t value)
{
    char digits[kRandomDigits + 1];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(value));
    return digits;
}

// FNV-1a over the name's code units: stable from run to run, unlike std::hash.
std::uint64_t NameHash(const fs::path& target)
{
    std::uint64_t hash = 0xcbf29ce484222325u;
    const fs::path name = target.filename();
    for (const auto unit : name.native()) {
        hash = (hash ^ static_cast<std::uint64_t>(unit)) * 0x100000001b3u;
    }
    return hash;
}

fs::path::string_type Stem(const fs::path& target)
{
    return fs::path(".kasuberu-" + Hex(NameHash(target)) + "-").native();
}

const fs::path::string_type& Suffix()
{
    static const fs::path::string_type suffix = fs::path(".tmp").native();
    return suffix;
}

} // namespace

fs::path ReplacementName(const fs::path& target, std::uint64_t random)
{
    fs::path::string_type name = Stem(target);
    name += fs::path(Hex(random)).native();
    name += Suffix();
    return name;
}

bool IsReplacementName(const fs::path& name, const fs::path& target)
{
    const fs::path::string_type& text = name.native();
    const fs::path::string_type stem = Stem(target);
    if (text.size() != stem.size() + kRandomDigits + Suffix().size() ||
        text.compare(0, stem.size(), stem) != 0 ||
        text.compare(stem.size() + kRandomDigits, Suffix().size(), Suffix()) != 0) {
        return false;
    }
    for (std::size_t k = stem.size(); k < stem.size() + kRandomDigits; ++k) {
        const auto unit = text[k];
        if (!((unit >= '0' && unit <= '9') || (unit >= 'a' && unit <= 'f'))) {
            return false;
        }
    }
    return true;
}

} // namespace kasuberu
