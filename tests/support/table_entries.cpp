#include "table_entries.h"

#include "report/cp932_codec.h"
#include "store/entry_tables.h"

#include <cstring>
#include <stdexcept>

namespace kasuberu::test {
namespace {

// Copies text into a field of size bytes, refusing what would be cut.
template <std::size_t N> void Fill(char (&field)[N], const StoreText& text)
{
    const std::string& bytes = text.Cp932();
    if (bytes.size() >= N || bytes.find('\0') != std::string::npos) {
        throw std::invalid_argument("a text does not fit its field: " + bytes);
    }
    std::memcpy(field, bytes.c_str(), bytes.size() + 1);
}

void Require(int status, const char* what)
{
    if (status < 0) {
        throw std::invalid_argument(what);
    }
}

} // namespace

StoreText::StoreText(const char* utf8) : StoreText(std::string(utf8))
{
}

StoreText::StoreText(const std::string& utf8)
{
    if (!Utf8ToCp932(utf8, m_cp932)) {
        throw std::invalid_argument("no code page 932 form: " + utf8);
    }
}

StoreText StoreText::Bytes(std::string cp932)
{
    StoreText text;
    text.m_cp932 = std::move(cp932);
    return text;
}

SearchEntry TicketEntry(const Ticket& ticket)
{
    SearchEntry entry{};
    Fill(entry.name, ticket.name);
    Fill(entry.group, ticket.group);
    Fill(entry.number, ticket.number);
    return entry;
}

PrizeClass ClassEntry(const StoreText& name, const Pairs& pairs)
{
    if (pairs.size() > static_cast<std::size_t>(kPairCapacity)) {
        throw std::invalid_argument("more pairs than a class holds");
    }
    PrizeClass cls{};
    Fill(cls.name, name);
    cls.pairCount = static_cast<int>(pairs.size());
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        Fill(cls.groupPatterns[k], pairs[k].first);
        Fill(cls.numberPatterns[k], pairs[k].second);
    }
    return cls;
}

void PutTicket(int n, const Ticket& ticket)
{
    Require(PutSearchEntry(n, TicketEntry(ticket)), "no such ticket place");
}

void PutClass(int n, const StoreText& name, const Pairs& pairs)
{
    Require(PutPrizeClass(n, ClassEntry(name, pairs)), "no such class place");
}

void SetTickets(const std::vector<Ticket>& tickets)
{
    ClearSearchTable();
    int n = 0;
    for (const Ticket& ticket : tickets) {
        PutTicket(++n, ticket);
    }
    SetSearchCount(n);
}

void AddClass(const StoreText& name, const Pairs& pairs)
{
    const int n = PrizeCount() + 1;
    PutClass(n, name, pairs);
    SetPrizeCount(n);
}

} // namespace kasuberu::test
