#include "table_fixture.h"

#include "store/entry_tables.h"
#include "store/fixed_text.h"

namespace kasuberu::test {

void TableFixture::SetUp()
{
    ClearSearchTable();
    ClearPrizeTable();
}

void TableFixture::SetTickets(const std::vector<Ticket>& tickets)
{
    ClearSearchTable();
    SearchEntry entry{};
    int n = 0;
    for (const Ticket& ticket : tickets) {
        CopyText(entry.name, ticket.name.c_str());
        CopyText(entry.group, ticket.group.c_str());
        CopyText(entry.number, ticket.number.c_str());
        ASSERT_EQ(PutSearchEntry(++n, entry), 0);
    }
    SetSearchCount(n);
}

void TableFixture::AddClass(const std::string& name, const Pairs& pairs)
{
    PrizeClass cls{};
    CopyText(cls.name, name.c_str());
    cls.pairCount = static_cast<int>(pairs.size());
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        CopyText(cls.groupPatterns[k], pairs[k].first.c_str());
        CopyText(cls.numberPatterns[k], pairs[k].second.c_str());
    }
    const int n = PrizeCount() + 1;
    ASSERT_EQ(PutPrizeClass(n, cls), 0);
    SetPrizeCount(n);
}

} // namespace kasuberu::test
