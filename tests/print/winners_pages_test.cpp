// The printed list's pages, laid out for a sweep of page heights from smaller than one class's
// first lines to many tickets: every line in order, each heading followed on its page by the
// column headings and a ticket, a class that runs over repeats both at the top of the next page,
// a page broken only when the next line would not fit, and no page fuller than its body unless
// one block that cannot be split is taller.

#include "print/winners_pages.h"

#include <gtest/gtest.h>

#include <string>

namespace kasuberu {
namespace {

using Kind = WinnersLineKind;

// Whole units and halves, so the sums are exact.
constexpr WinnersLineHeights kHeights{1, 2, 1.5, 1, 0};

double LineHeight(Kind kind)
{
    switch (kind) {
    case Kind::SectionHeading:
    case Kind::SectionContinued:
        return kHeights.heading;
    case Kind::ColumnHeadings:
        return kHeights.columns;
    case Kind::Ticket:
        return kHeights.ticket;
    default:
        return kHeights.text;
    }
}

bool IsHeading(Kind kind)
{
    return kind == Kind::SectionHeading || kind == Kind::SectionContinued;
}

WinnersDocument Document(bool claimPeriod, const std::vector<int>& ticketsPerClass)
{
    WinnersDocument document;
    if (claimPeriod) {
        document.heading.claimPeriod = QStringLiteral(u"2026年1月20日～7月20日");
    }
    for (int count : ticketsPerClass) {
        WinnerSection section;
        section.className = QString::number(document.sections.size());
        section.tickets.resize(static_cast<std::size_t>(count));
        document.sections.push_back(section);
    }
    return document;
}

// The first page's own lines, in order, before any class.
std::vector<Kind> FirstPageLines(const WinnersDocument& document)
{
    std::vector<Kind> lines;
    if (!document.heading.claimPeriod.isEmpty()) {
        lines.push_back(Kind::ClaimPeriod);
    }
    lines.insert(lines.end(),
                 {Kind::ReminderHeading, Kind::ReminderCard, Kind::ReminderIdentification});
    if (document.sections.empty()) {
        lines.push_back(Kind::NoWinners);
    }
    return lines;
}

double PageHeight(const WinnersPage& page)
{
    double used = 0;
    for (const WinnersLine& line : page) {
        used += LineHeight(line.kind);
    }
    return used;
}

// The height of the lines a page begins with that cannot be parted: the first page's own lines,
// or a heading with its column headings and first ticket.
double FirstBlockHeight(const WinnersPage& page, std::size_t firstPageLines)
{
    double used = 0;
    for (std::size_t i = 0; i < page.size(); ++i) {
        if (firstPageLines > 0 && i == firstPageLines) {
            break;
        }
        used += LineHeight(page[i].kind);
        if (page[i].kind == Kind::Ticket) {
            break;
        }
    }
    return used;
}

// What a page break moved off the page before: a ticket, or a class's heading with its first
// ticket.
double MovedHeight(const WinnersPage& page)
{
    return page[0].kind == Kind::SectionContinued ? kHeights.ticket : FirstBlockHeight(page, 0);
}

// A heading at index at on page, followed there by the column headings and a ticket of its class.
void ExpectWholeHeading(const WinnersPage& page, std::size_t at)
{
    ASSERT_LT(at + 2, page.size()) << "a heading at the foot of the page";
    const int section = page[at].section;
    EXPECT_EQ(page[at + 1].kind, Kind::ColumnHeadings);
    EXPECT_EQ(page[at + 1].section, section);
    EXPECT_EQ(page[at + 2].kind, Kind::Ticket);
    EXPECT_EQ(page[at + 2].section, section);
}

void ExpectSoundPages(const WinnersDocument& document, double body,
                      const std::vector<WinnersPage>& pages)
{
    ASSERT_FALSE(pages.empty());
    const std::vector<Kind> firstLines = FirstPageLines(document);
    ASSERT_GE(pages[0].size(), firstLines.size());
    for (std::size_t i = 0; i < firstLines.size(); ++i) {
        EXPECT_EQ(pages[0][i].kind, firstLines[i]) << i;
    }
    int section = -1; // the class being listed and its next ticket
    int next = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        const WinnersPage& page = pages[p];
        ASSERT_FALSE(page.empty());
        const bool classRunsOn =
            section >= 0 && next < static_cast<int>(document.sections[section].tickets.size());
        EXPECT_EQ(page[0].kind == Kind::SectionContinued, classRunsOn);
        for (std::size_t i = p == 0 ? firstLines.size() : 0; i < page.size(); ++i) {
            const WinnersLine& line = page[i];
            switch (line.kind) {
            case Kind::SectionHeading:
                EXPECT_EQ(line.section, section + 1) << "classes out of order";
                section = line.section;
                next = 0;
                ExpectWholeHeading(page, i);
                break;
            case Kind::SectionContinued:
                EXPECT_EQ(i, 0u);
                EXPECT_EQ(line.section, section);
                ExpectWholeHeading(page, i);
                break;
            case Kind::ColumnHeadings:
                ASSERT_GT(i, 0u);
                EXPECT_TRUE(IsHeading(page[i - 1].kind)) << i;
                break;
            case Kind::Ticket:
                EXPECT_EQ(line.section, section);
                EXPECT_EQ(line.ticket, next++);
                break;
            default:
                ADD_FAILURE() << "a first-page line at " << i;
            }
        }
        if (p > 0) {
            EXPECT_GT(PageHeight(pages[p - 1]) + MovedHeight(page), body)
                << "broken although the next lines fitted";
        }
        if (PageHeight(page) > body) {
            EXPECT_EQ(PageHeight(page), FirstBlockHeight(page, p == 0 ? firstLines.size() : 0))
                << "more than one block overflows";
        }
    }
    EXPECT_EQ(section, static_cast<int>(document.sections.size()) - 1);
    if (section >= 0) {
        EXPECT_EQ(next, static_cast<int>(document.sections.back().tickets.size()));
    }
}

TEST(WinnersPagesTest, HeadingsStayWithTheirTicketsAndRepeatOnContinuedPages)
{
    const std::vector<WinnersDocument> documents = {
        Document(true, {}),
        Document(false, {1}),
        Document(true, {1}),
        Document(false, {5, 1, 12, 3}),
        Document(true, {5, 1, 12, 3}),
        Document(false, {40}),
        Document(true, {2, 2, 2, 2, 2, 2}),
    };
    for (std::size_t d = 0; d < documents.size(); ++d) {
        for (double body = 2; body <= 30; body += 0.5) {
            SCOPED_TRACE("document " + std::to_string(d) + ", body " + std::to_string(body));
            WinnersLineHeights heights = kHeights;
            heights.body = body;
            ExpectSoundPages(documents[d], body, PaginateWinners(documents[d], heights));
            if (::testing::Test::HasFailure()) {
                return; // one layout's faults are enough to read
            }
        }
    }
}

// With prizes: a class's claim place right under its first heading (never under a continued
// one), and after the last ticket the holders under their heading, then the totals, in order.
TEST(WinnersPagesTest, ClaimPlacesHoldersAndTotalsKeepTheirPlaces)
{
    WinnersDocument document = Document(true, {3, 7, 1});
    document.withPrizes = true;
    for (WinnerSection& section : document.sections) {
        section.claimPlace = QStringLiteral(u"みずほ銀行本支店");
    }
    document.holders.resize(9);
    document.totals.resize(2);
    for (double body = 2; body <= 30; body += 0.5) {
        SCOPED_TRACE("body " + std::to_string(body));
        WinnersLineHeights heights = kHeights;
        heights.body = body;
        std::vector<WinnersLine> lines;
        for (const WinnersPage& page : PaginateWinners(document, heights)) {
            ASSERT_FALSE(page.empty());
            EXPECT_NE(page.back().kind, Kind::HoldersHeading) << "a heading at the foot of a page";
            lines.insert(lines.end(), page.begin(), page.end());
        }
        int holder = 0;
        int total = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const Kind kind = lines[i].kind;
            if (kind == Kind::ClaimPlace) {
                ASSERT_GT(i, 0u);
                EXPECT_EQ(lines[i - 1].kind, Kind::SectionHeading);
                EXPECT_EQ(lines[i - 1].section, lines[i].section);
            } else if (kind == Kind::SectionHeading) {
                EXPECT_EQ(lines[i + 1].kind, Kind::ClaimPlace);
            } else if (kind == Kind::HoldersHeading) {
                EXPECT_EQ(lines[i - 1].kind, Kind::Ticket) << "holders before the last ticket";
                EXPECT_EQ(lines[i + 1].kind, Kind::Holder);
            } else if (kind == Kind::Holder) {
                EXPECT_EQ(total, 0);
                EXPECT_EQ(lines[i].ticket, holder++);
            } else if (kind == Kind::Total) {
                EXPECT_EQ(lines[i].ticket, total++);
            }
        }
        EXPECT_EQ(holder, 9);
        EXPECT_EQ(total, 2);
        if (::testing::Test::HasFailure()) {
            return;
        }
    }
}

} // namespace
} // namespace kasuberu
