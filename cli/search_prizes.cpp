#include "cli/search_prizes.h"

#include <charconv>
#include <cstdlib>

namespace kasuberu {

ClassPrizes ParseTestPrizes(std::string_view text)
{
    ClassPrizes prizes;
    if (text.empty()) {
        return prizes;
    }
    for (std::size_t start = 0;;) {
        const std::size_t end = std::min(text.find('|', start), text.size());
        const std::string_view field = text.substr(start, end - start);
        std::int64_t yen = 0;
        const auto [stop, error] = std::from_chars(field.data(), field.data() + field.size(), yen);
        if (field.empty()) {
            prizes.emplace_back();
        } else if (error == std::errc() && stop == field.data() + field.size()) {
            prizes.push_back(Prize{yen, {}});
        } else {
            prizes.push_back(Prize{std::nullopt, std::string(field)});
        }
        if (end == text.size()) {
            return prizes;
        }
        start = end + 1;
    }
}

ClassPrizes SearchPrizes(const CheckArguments&)
{
    const char* given = std::getenv(kTestPrizesVariable);
    return given != nullptr ? ParseTestPrizes(given) : ClassPrizes();
}

} // namespace kasuberu
