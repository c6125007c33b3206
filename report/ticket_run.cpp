#include "report/ticket_run.h"

#include "draws/half_width.h"
#include "report/cp932_codec.h"
#include "report/utf8_character.h"
#include "store/records.h"

#include <optional>

namespace kasuberu {
namespace {

// The first number and last number of a ジャンボ 番号.
constexpr unsigned long long kJumboFirst = 100000;
constexpr unsigned long long kJumboLast = 199999;
constexpr std::size_t kJumboDigits = 6;

unsigned long long DigitsValue(std::string_view digits)
{
    unsigned long long value = 0;
    for (char c : digits) {
        value = value * 10 + static_cast<unsigned long long>(c - '0');
    }
    return value;
}

// Checks a text box and encodes it: empty, a character code page 932 lacks, too many bytes.
std::optional<TicketRunFault> TextFault(TicketRunField field, std::string_view what,
                                        std::string_view text, int limit, std::string& bytes)
{
    const std::string named(what);
    if (text.empty()) {
        return TicketRunFault{field, named + "を入力してください。"};
    }
    std::size_t badOffset = 0;
    if (!Utf8ToCp932(text, bytes, &badOffset)) {
        const std::string character = Utf8CharacterAt(text, badOffset);
        return TicketRunFault{field, named + "にShift-JISで表せない文字があります：「" + character +
                                         "」(" + CodePointName(character) + ")"};
    }
    if (bytes.size() > static_cast<std::size_t>(limit)) {
        return TicketRunFault{field,
                              named + "が" + std::to_string(limit) + "バイトを超えています。"};
    }
    return std::nullopt;
}

// The count as typed, or the fault; counts too long to read are simply more than any free slots.
std::variant<int, TicketRunFault> RunCount(std::string_view typed, int freeSlots)
{
    const std::string count = FoldToHalfWidth(typed);
    if (!AllDigits(count)) {
        return TicketRunFault{TicketRunField::Count, "枚数は数字で入力してください。"};
    }
    const std::size_t significant = count.find_first_not_of('0');
    if (significant == std::string::npos) {
        return TicketRunFault{TicketRunField::Count, "枚数は1枚からです。"};
    }
    const bool huge = count.size() - significant > 9;
    const auto value = huge ? freeSlots + 1LL : static_cast<long long>(DigitsValue(count));
    if (value > freeSlots) {
        return TicketRunFault{TicketRunField::Count,
                              freeSlots <= 0 ? std::string("空きがないため連番を追加できません。")
                                             : "枚数が空きの" + std::to_string(freeSlots) +
                                                   "枚を超えています。"};
    }
    return static_cast<int>(value);
}

} // namespace

unsigned long long RunLast(std::string_view first)
{
    const unsigned long long value = DigitsValue(first);
    if (first.size() == kJumboDigits && value >= kJumboFirst && value <= kJumboLast) {
        return kJumboLast;
    }
    unsigned long long widest = 0;
    for (std::size_t i = 0; i < first.size(); ++i) {
        widest = widest * 10 + 9;
    }
    return widest;
}

void AppendRunNumbers(std::string_view first, int count, std::vector<std::string>& numbers)
{
    // Counting on the digits themselves keeps the width and the leading zeros.
    std::string number(first);
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            for (std::size_t d = number.size(); d-- > 0;) {
                if (number[d] != '9') {
                    ++number[d];
                    break;
                }
                number[d] = '0';
            }
        }
        numbers.push_back(number);
    }
}

std::variant<TicketRun, TicketRunFault> MakeTicketRun(const TicketRunRequest& request,
                                                      int freeSlots)
{
    TicketRun run;
    if (std::optional<TicketRunFault> fault =
            TextFault(TicketRunField::Name, "名前", request.name, kNameLimit, run.name)) {
        return *fault;
    }
    if (std::optional<TicketRunFault> fault =
            TextFault(TicketRunField::Group, "組", request.group, kGroupLimit, run.group)) {
        return *fault;
    }
    const std::string first = FoldToHalfWidth(request.first);
    if (first.empty()) {
        return TicketRunFault{TicketRunField::First, "最初の番号を入力してください。"};
    }
    if (!AllDigits(first)) {
        return TicketRunFault{TicketRunField::First, "番号は数字だけで入力してください。"};
    }
    if (first.size() > static_cast<std::size_t>(kNumberLimit)) {
        return TicketRunFault{TicketRunField::First,
                              "番号は" + std::to_string(kNumberLimit) + "けたまでです。"};
    }
    const std::variant<int, TicketRunFault> count = RunCount(request.count, freeSlots);
    if (const auto* fault = std::get_if<TicketRunFault>(&count)) {
        return *fault;
    }
    const int tickets = std::get<int>(count);
    const unsigned long long last = RunLast(first);
    if (DigitsValue(first) + static_cast<unsigned long long>(tickets - 1) > last) {
        return TicketRunFault{TicketRunField::Count,
                              "連番が番号の終わり（" + std::to_string(last) + "）を超えます。"};
    }
    run.numbers.reserve(static_cast<std::size_t>(tickets));
    AppendRunNumbers(first, tickets, run.numbers);
    return run;
}

} // namespace kasuberu
