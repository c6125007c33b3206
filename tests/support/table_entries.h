#pragma once
// The one way tests put tickets and prize classes into the store's tables. Texts are given in
// UTF-8 and stored in code page 932, converted as the program converts what the user types.
// A test that needs bytes no UTF-8 text converts to (a character cut off, a byte outside code
// page 932, the second code of a character that has two) gives them with StoreText::Bytes.
// A text that cannot be stored whole, a pair past the class's capacity or a place outside the
// table is a mistake in the test: it throws std::invalid_argument, which fails the test.

#include "store/records.h"

#include <string>
#include <utility>
#include <vector>

namespace kasuberu::test {

class StoreText
{
public:
    // Implicit, so that tests write their texts as plain literals.
    StoreText(const char* utf8);
    StoreText(const std::string& utf8);
    // Code page 932 bytes, stored as they are.
    static StoreText Bytes(std::string cp932);

    const std::string& Cp932() const { return m_cp932; }

private:
    StoreText() = default;

    std::string m_cp932;
};

struct Ticket
{
    StoreText name;
    StoreText group;
    StoreText number;
};

using Pairs = std::vector<std::pair<StoreText, StoreText>>; // group and number patterns

// The records as the store takes them, for tests of the store's own operations.
SearchEntry TicketEntry(const Ticket& ticket);
PrizeClass ClassEntry(const StoreText& name, const Pairs& pairs);

// Puts ticket n or class n (from 1); the counts stay.
void PutTicket(int n, const Ticket& ticket);
void PutClass(int n, const StoreText& name, const Pairs& pairs);
// Replaces the search table with tickets and sets the count.
void SetTickets(const std::vector<Ticket>& tickets);
// Appends a prize class and sets the count.
void AddClass(const StoreText& name, const Pairs& pairs);

} // namespace kasuberu::test
