#pragma once
// What one prize class pays: an amount in yen (宝くじ) or a prize in kind (お年玉).

#include <cstdint>
#include <optional>
#include <string>

namespace kasuberu {

struct Prize
{
    std::optional<std::int64_t> yen;
    std::string kind; // UTF-8, e.g. ふるさと小包; empty when yen

    bool operator==(const Prize&) const = default;
};

} // namespace kasuberu
