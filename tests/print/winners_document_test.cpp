#include "print_fixture.h"

#include "hex_bytes.h"
#include "match/winning_search.h"
#include "print/winners_document.h"
#include "report/prize_texts.h"

namespace kasuberu::test {
namespace {

struct ExpectedSection
{
    const char* className;
    std::vector<const char*> names;
};

void ExpectSections(const WinnersDocument& document, const std::vector<ExpectedSection>& expected)
{
    ASSERT_EQ(document.sections.size(), expected.size());
    for (std::size_t s = 0; s < expected.size(); ++s) {
        SCOPED_TRACE(s);
        const WinnerSection& section = document.sections[s];
        EXPECT_EQ(Utf8(section.className), expected[s].className);
        ASSERT_EQ(section.tickets.size(), expected[s].names.size());
        for (std::size_t t = 0; t < section.tickets.size(); ++t) {
            EXPECT_EQ(Utf8(section.tickets[t].name), expected[s].names[t]);
        }
    }
}

class CollectWinnersTest : public PrintTest
{
protected:
    // kato wins the first prize and, its number matching in any group, the group-miss prize
    // too; mori the group-miss prize alone; nobody wins the second class.
    void SetUpSearched()
    {
        SetTickets({{"sato", "12", "111111"}, {"kato", "12", "345678"}, {"mori", "07", "345678"}});
        AddClass("first", {{"12", "345678"}});
        AddClass("nobody", {{"*", "999999"}});
        AddClass("group-miss", {{"*", "345678"}});
        RunWinningSearch();
    }
};

TEST_F(CollectWinnersTest, OneSectionPerWonClassWithATicketUnderEachClassItWon)
{
    SetUpSearched();
    const WinnersHeading heading{QStringLiteral("title"), QStringLiteral("period"),
                                 QDate(2026, 1, 20)};
    const WinnersDocument document = CollectWinners(heading);
    ExpectSections(document, {{"first", {"kato"}}, {"group-miss", {"kato", "mori"}}});
    EXPECT_EQ(document.heading.drawTitle, heading.drawTitle);
    EXPECT_EQ(document.heading.claimPeriod, heading.claimPeriod);
    EXPECT_EQ(document.heading.printedOn, heading.printedOn);
    EXPECT_EQ(Utf8(document.sections[1].tickets[1].group), "07");
    EXPECT_EQ(Utf8(document.sections[1].tickets[1].number), "345678");
}

TEST_F(CollectWinnersTest, OneClassAlone)
{
    SetUpSearched();
    ExpectSections(CollectWinners({}, ResultView::OneClass(2)), {{"group-miss", {"kato", "mori"}}});
    ExpectSections(CollectWinners({}, ResultView::OneClass(1)), {});
    ExpectSections(CollectWinners({}, ResultView::OneClass(5)), {});
}

TEST_F(CollectWinnersTest, PrizesOfTicketsClassesAndHoldersFollowTheClassesKept)
{
    SetUpSearched();
    const ClassPrizes prizes = {Prize{700'000'000, {}}, std::nullopt, Prize{100'000, {}}};
    const WinnersDocument all = CollectWinners({}, ResultView::Winners(), prizes);
    ASSERT_EQ(all.sections.size(), 2u);
    EXPECT_TRUE(all.withPrizes);
    EXPECT_TRUE(all.yenPrizes);
    EXPECT_EQ(Utf8(all.sections[0].prize), "700,000,000円");
    EXPECT_EQ(Utf8(all.sections[0].claimPlace), ClaimPlaceText(700'000'000));
    EXPECT_EQ(Utf8(all.sections[0].tickets[0].prize), "700,000,000円");
    // kato's line under the second class is that class's prize alone.
    EXPECT_EQ(Utf8(all.sections[1].tickets[0].prize), "100,000円");
    ASSERT_EQ(all.holders.size(), 2u);
    EXPECT_EQ(Utf8(all.holders[0].name), "kato");
    EXPECT_EQ(Utf8(all.holders[0].prize), "700,100,000円");
    EXPECT_EQ(Utf8(all.holders[1].prize), "100,000円");
    ASSERT_EQ(all.totals.size(), 1u);
    EXPECT_EQ(Utf8(all.totals[0]), "当せん金の合計　700,200,000円（2本）");

    const WinnersDocument third = CollectWinners({}, ResultView::OneClass(2), prizes);
    ASSERT_EQ(third.holders.size(), 2u);
    EXPECT_EQ(Utf8(third.holders[0].prize), "100,000円");
    EXPECT_EQ(Utf8(third.totals.at(0)), "当せん金の合計　200,000円（2本）");
}

TEST_F(CollectWinnersTest, WithoutPrizesNothingIsSaidOfThem)
{
    SetUpSearched();
    for (const ClassPrizes& prizes : {ClassPrizes{}, ClassPrizes{std::nullopt, std::nullopt}}) {
        const WinnersDocument document = CollectWinners({}, ResultView::Winners(), prizes);
        EXPECT_FALSE(document.withPrizes);
        EXPECT_FALSE(document.yenPrizes);
        EXPECT_TRUE(document.holders.empty());
        EXPECT_TRUE(document.totals.empty());
        for (const WinnerSection& section : document.sections) {
            EXPECT_TRUE(section.prize.isEmpty());
            EXPECT_TRUE(section.claimPlace.isEmpty());
            for (const WinningTicket& ticket : section.tickets) {
                EXPECT_TRUE(ticket.prize.isEmpty());
            }
        }
    }
}

TEST_F(CollectWinnersTest, TextsAreConvertedFromCodePage932)
{
    // 佐藤 花子 wins 1等; a byte that is not code page 932 shows as U+FFFD.
    SetTickets({{"佐藤 花子", "A", StoreText::Bytes(Hex("81 60 31"))},
                {StoreText::Bytes(Hex("41 ff")), "B", "2"}});
    AddClass("1等", {{"*", "*"}});
    RunWinningSearch();
    const WinnersDocument document = CollectWinners({});
    ASSERT_EQ(document.sections.size(), 1u);
    EXPECT_EQ(ToHex(Utf8(document.sections[0].className)), "31 e7 ad 89");
    const std::vector<WinningTicket>& tickets = document.sections[0].tickets;
    ASSERT_EQ(tickets.size(), 2u);
    EXPECT_EQ(ToHex(Utf8(tickets[0].name)), "e4 bd 90 e8 97 a4 20 e8 8a b1 e5 ad 90");
    EXPECT_EQ(ToHex(Utf8(tickets[0].number)), "ef bd 9e 31"); // the wave dash as code page 932
    EXPECT_EQ(ToHex(Utf8(tickets[1].name)), "41 ef bf bd");
}

} // namespace
} // namespace kasuberu::test
