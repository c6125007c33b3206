#pragma once
// The tallies: tickets counted by the last digit or the last two digits of their numbers, and
// the tickets behind one count. Reads the search table through copies. Texts are code page
// 932 bytes.

#include <string>
#include <vector>

namespace kasuberu {

struct TallyRow
{
    std::string caption;   // the tail value: "%1d" for one digit, "%02d" for two
    std::string countText; // "%5d本"
    int count;
};

struct TallyTicket
{
    std::string number; // the row's caption
    std::string group;
    std::string name;
    int position; // the ticket's entry number in the search table, from 1
};

// The value of number's last tailLength bytes (1 or 2), or -1 when it has none: the tail must
// lie between "0" and "9" (or "00" and "99") in byte order, and its value is that of its
// leading digits, so "1A" counts as 1. A number shorter than the tail has none.
int TailValue(const char* number, int tailLength);

// One row per tail value (10 rows for tail length 1, 100 for 2, none for any other length).
std::vector<TallyRow> TallyRows(int tailLength);

// The tickets whose tail of tailLength has the given value, in table order (none for a tail
// length other than 1 or 2).
std::vector<TallyTicket> TallyTickets(int tailLength, int value);

} // namespace kasuberu
