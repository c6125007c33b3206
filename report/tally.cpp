#include "report/tally.h"

#include "report/cp932_literal.h"
#include "store/entry_tables.h"

#include <cstdio>
#include <cstring>

namespace kasuberu {
namespace {

const char* const kCountFormat = Cp932Literal("%5d本");

bool IsDigit(char byte)
{
    return byte >= '0' && byte <= '9';
}

int RowCount(int tailLength)
{
    if (tailLength == 1) {
        return 10;
    }
    return tailLength == 2 ? 100 : 0;
}

std::string Formatted(const char* format, int value)
{
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

} // namespace

int TailValue(const char* number, int tailLength)
{
    const std::size_t len = std::strlen(number);
    if (RowCount(tailLength) == 0 || len < static_cast<std::size_t>(tailLength)) {
        return -1;
    }
    const char* tail = number + len - tailLength;
    const char* lowest = tailLength == 1 ? "0" : "00";
    const char* highest = tailLength == 1 ? "9" : "99";
    if (std::strcmp(tail, lowest) < 0 || std::strcmp(tail, highest) > 0) {
        return -1;
    }
    int value = 0;
    for (const char* p = tail; *p != '\0' && IsDigit(*p); ++p) {
        value = value * 10 + (*p - '0');
    }
    return value;
}

std::vector<TallyRow> TallyRows(int tailLength)
{
    const int rowCount = RowCount(tailLength);
    std::vector<int> counts(static_cast<std::size_t>(rowCount), 0);
    SearchEntry entry;
    const int ticketCount = SearchCount();
    for (int n = 1; n <= ticketCount; ++n) {
        GetSearchEntry(1, n, entry);
        const int value = TailValue(entry.number, tailLength);
        if (value >= 0) {
            ++counts[static_cast<std::size_t>(value)];
        }
    }
    std::vector<TallyRow> rows;
    const char* captionFormat = tailLength == 1 ? "%1d" : "%02d";
    for (int v = 0; v < rowCount; ++v) {
        const int count = counts[static_cast<std::size_t>(v)];
        rows.push_back(
            TallyRow{Formatted(captionFormat, v), Formatted(kCountFormat, count), count});
    }
    return rows;
}

std::vector<TallyTicket> TallyTickets(int tailLength, int value)
{
    std::vector<TallyTicket> tickets;
    if (value < 0) {
        return tickets;
    }
    SearchEntry entry;
    const int ticketCount = SearchCount();
    for (int n = 1; n <= ticketCount; ++n) {
        GetSearchEntry(1, n, entry);
        if (TailValue(entry.number, tailLength) == value) {
            tickets.push_back(TallyTicket{entry.number, entry.group, entry.name, n});
        }
    }
    return tickets;
}

} // namespace kasuberu
