#pragma once
// Prize amounts as results pages print them ("7億円", "1億5千万円", "3,000円") and as the lists
// show them ("1,234,600円").

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kasuberu {

// The largest prize an amount may state: 100億円.
inline constexpr std::int64_t kYenAmountMost = 10'000'000'000;

// The yen of an amount of 1円 to kYenAmountMost, UTF-8, full-width digits and separators allowed:
// digits with a decimal part or thousands separators (`,` or `，`, in threes), each run followed
// by 千, 万, 億 or 千万 in falling order, a last run without a unit, then 円 if wanted: "7億",
// "1.5億", "1億5千万円", "10万", "3,000", "300円". None for anything else, and for an amount
// that comes to a fraction of a yen.
std::optional<std::int64_t> ParseYenAmount(std::string_view utf8);

// yen with a comma between each group of three digits and 円 after it (UTF-8): "1,234,600円",
// "0円", a negative amount with its minus sign first.
std::string FormatYen(std::int64_t yen);

} // namespace kasuberu
