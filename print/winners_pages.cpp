#include "print/winners_pages.h"

namespace kasuberu {
namespace {

class PageFiller
{
public:
    explicit PageFiller(const WinnersLineHeights& heights) : m_heights(heights), m_pages(1) {}

    double Height(WinnersLineKind kind) const
    {
        switch (kind) {
        case WinnersLineKind::SectionHeading:
        case WinnersLineKind::SectionContinued:
        case WinnersLineKind::HoldersHeading:
            return m_heights.heading;
        case WinnersLineKind::ColumnHeadings:
            return m_heights.columns;
        case WinnersLineKind::Ticket:
        case WinnersLineKind::Holder:
            return m_heights.ticket;
        default:
            return m_heights.text;
        }
    }

    bool Fits(double height) const { return m_used + height <= m_heights.body; }

    // Starts a new page unless the current one is still empty (a line taller than a page
    // then stands alone rather than making empty pages).
    void BreakPage()
    {
        if (!m_pages.back().empty()) {
            m_pages.emplace_back();
            m_used = 0;
        }
    }

    void Add(WinnersLineKind kind, int section = 0, int ticket = 0)
    {
        m_pages.back().push_back({kind, section, ticket});
        m_used += Height(kind);
    }

    std::vector<WinnersPage> Pages() { return std::move(m_pages); }

private:
    const WinnersLineHeights& m_heights;
    std::vector<WinnersPage> m_pages;
    double m_used = 0;
};

void AddSection(PageFiller& filler, const WinnerSection& section, int index)
{
    const bool withClaimPlace = !section.claimPlace.isEmpty();
    const double headingBlock = filler.Height(WinnersLineKind::SectionHeading) +
                                (withClaimPlace ? filler.Height(WinnersLineKind::ClaimPlace) : 0) +
                                filler.Height(WinnersLineKind::ColumnHeadings);
    const double ticketHeight = filler.Height(WinnersLineKind::Ticket);
    if (!filler.Fits(headingBlock + ticketHeight)) {
        filler.BreakPage();
    }
    filler.Add(WinnersLineKind::SectionHeading, index);
    if (withClaimPlace) {
        filler.Add(WinnersLineKind::ClaimPlace, index);
    }
    filler.Add(WinnersLineKind::ColumnHeadings, index);
    const int count = static_cast<int>(section.tickets.size());
    for (int t = 0; t < count; ++t) {
        // The first ticket goes with its heading even when a page is too short for both.
        if (t > 0 && !filler.Fits(ticketHeight)) {
            filler.BreakPage();
            filler.Add(WinnersLineKind::SectionContinued, index);
            filler.Add(WinnersLineKind::ColumnHeadings, index);
        }
        filler.Add(WinnersLineKind::Ticket, index, t);
    }
}

// Each holder's total under one heading, kept with the first holder, then the overall totals.
void AddTotals(PageFiller& filler, const WinnersDocument& document)
{
    const double holderHeight = filler.Height(WinnersLineKind::Holder);
    if (!document.holders.empty()) {
        if (!filler.Fits(filler.Height(WinnersLineKind::HoldersHeading) + holderHeight)) {
            filler.BreakPage();
        }
        filler.Add(WinnersLineKind::HoldersHeading);
    }
    const int holderCount = static_cast<int>(document.holders.size());
    for (int h = 0; h < holderCount; ++h) {
        if (h > 0 && !filler.Fits(holderHeight)) {
            filler.BreakPage();
        }
        filler.Add(WinnersLineKind::Holder, 0, h);
    }
    const int totalCount = static_cast<int>(document.totals.size());
    for (int t = 0; t < totalCount; ++t) {
        if (!filler.Fits(filler.Height(WinnersLineKind::Total))) {
            filler.BreakPage();
        }
        filler.Add(WinnersLineKind::Total, 0, t);
    }
}

} // namespace

std::vector<WinnersPage> PaginateWinners(const WinnersDocument& document,
                                         const WinnersLineHeights& heights)
{
    PageFiller filler(heights);
    if (!document.heading.claimPeriod.isEmpty()) {
        filler.Add(WinnersLineKind::ClaimPeriod);
    }
    filler.Add(WinnersLineKind::ReminderHeading);
    filler.Add(WinnersLineKind::ReminderCard);
    filler.Add(WinnersLineKind::ReminderIdentification);
    if (document.sections.empty()) {
        filler.Add(WinnersLineKind::NoWinners);
    }
    const int sectionCount = static_cast<int>(document.sections.size());
    for (int s = 0; s < sectionCount; ++s) {
        AddSection(filler, document.sections[static_cast<std::size_t>(s)], s);
    }
    AddTotals(filler, document);
    return filler.Pages();
}

} // namespace kasuberu
