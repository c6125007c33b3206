#pragma once
// Tickets and prize classes with prizes, for the suites of what the tickets won. Ticket 1 wins
// classes 1 and 2 (7億円 and 300円), ticket 2 class 2, ticket 3 class 3 (a prize in kind),
// ticket 4 nothing, ticket 5 class 4 alone, which has no prize. Tickets 1 and 3 have one holder.

#include "match/winning_search.h"
#include "report/ticket_prizes.h"
#include "table_fixture.h"

namespace kasuberu::test {

class PrizeTablesTest : public TableFixture
{
protected:
    void SetUp() override
    {
        TableFixture::SetUp();
        SetTickets({{"yamada", "01", "100001"},
                    {"sato", "02", "100002"},
                    {"yamada", "03", "100003"},
                    {"suzuki", "04", "999999"},
                    {"sato", "05", "100005"}});
        AddClass("1", {{"01", "100001"}});
        AddClass("7", {{"*", "*1"}, {"*", "*2"}});
        AddClass("k", {{"03", "*"}});
        AddClass("x", {{"05", "*"}});
        RunWinningSearch();
    }

    const ClassPrizes m_prizes = {Prize{700'000'000, {}}, Prize{300, {}},
                                  Prize{std::nullopt, "ふるさと小包"}, std::nullopt};
};

} // namespace kasuberu::test
