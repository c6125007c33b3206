#pragma once
// A 連番: tickets of one name and one 組 whose numbers follow one another from a first number.
// Every number keeps the first one's width, leading zeros included ("000098" and two more give
// 000098, 000099, 000100), and a run never passes the end of its number range: 199999 for a
// ジャンボ 番号 (100000 to 199999), otherwise the largest number as wide as the first, since a
// number that grew a digit would be no number of that lottery.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kasuberu {

// The tickets a run has unless the user says otherwise: one pack.
inline constexpr int kDefaultRunCount = 10;

// The last number a run from first may reach. first is 1 to kNumberLimit ASCII digits.
unsigned long long RunLast(std::string_view first);

// Appends the count numbers from first on, each as wide as first. The caller has made sure
// that the run ends by RunLast(first).
void AppendRunNumbers(std::string_view first, int count, std::vector<std::string>& numbers);

// What the user typed for a run (UTF-8): the name, the 組, the first number and how many.
struct TicketRunRequest
{
    std::string name;
    std::string group;
    std::string first;
    std::string count;
};

// The box a fault is about.
enum class TicketRunField
{
    Name,
    Group,
    First,
    Count,
};

struct TicketRunFault
{
    TicketRunField field;
    std::string message; // UTF-8
};

// A run ready for the working copy: code page 932 bytes within the field limits.
struct TicketRun
{
    std::string name;
    std::string group;
    std::vector<std::string> numbers;
};

// The run the request asks for, of at most freeSlots tickets, or the first box at fault and
// why. Full-width digits in the number and the count read as digits.
std::variant<TicketRun, TicketRunFault> MakeTicketRun(const TicketRunRequest& request,
                                                      int freeSlots);

} // namespace kasuberu
