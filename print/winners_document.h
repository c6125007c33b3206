#pragma once
// What the printed list of winners holds: the winning tickets of the last search, grouped by
// prize class, and the texts of its heading. Texts are converted from code page 932 here, once.

#include "report/result_view.h"

#include <QDate>
#include <QString>

#include <vector>

namespace kasuberu {

// The heading of the list. Empty texts are left out of the document.
struct WinnersHeading
{
    QString drawTitle;   // the draw, e.g. "2026年 お年玉付郵便はがき"
    QString claimPeriod; // when the prizes can be claimed
    QDate printedOn;     // the date printed on every page
};

struct WinningTicket
{
    QString name;
    QString group;
    QString number;
};

// The winners of one prize class, in table order.
struct WinnerSection
{
    QString className;
    std::vector<WinningTicket> tickets;
};

struct WinnersDocument
{
    WinnersHeading heading;
    std::vector<WinnerSection> sections; // classes that nobody won are left out
};

// Reads the winners that the last winning search marked in the search table, one section per
// prize class in table order. A ticket that won several classes is listed under each, since
// each prize is claimed on its own. A view of one class keeps that class alone; any other view
// keeps every class.
WinnersDocument CollectWinners(const WinnersHeading& heading,
                               const ResultView& view = ResultView::Winners());

} // namespace kasuberu
