#pragma once
// What the printed list of winners holds: the winning tickets of the last search, grouped by
// prize class, and the texts of its heading; when the draw has prizes, what each ticket, class
// and holder won. Texts are converted from code page 932 here, once.

#include "report/result_view.h"
#include "report/ticket_prizes.h"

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
    QString prize; // what the ticket won in its class; empty without prizes
};

// The winners of one prize class, in table order.
struct WinnerSection
{
    QString className;
    QString prize;      // what the class pays; empty when unknown
    QString claimPlace; // where a prize in yen is claimed, by its amount; empty otherwise
    std::vector<WinningTicket> tickets;
};

// What one holder (名前) won over the whole list.
struct HolderTotal
{
    QString name;
    QString prize;
};

struct WinnersDocument
{
    WinnersHeading heading;
    std::vector<WinnerSection> sections; // classes that nobody won are left out
    bool withPrizes = false; // the draw has prizes: the tickets, classes and holders show them
    bool yenPrizes = false;  // some class pays in yen: a 宝くじ, claimed by amount
    std::vector<HolderTotal> holders; // in the order first listed; only with prizes
    std::vector<QString> totals;      // the lines of what the whole list won
};

// Reads the winners that the last winning search marked in the search table, one section per
// prize class in table order. A ticket that won several classes is listed under each, since
// each prize is claimed on its own. A view of one class keeps that class alone; any other view
// keeps every class. With prizes, the holders' and overall totals are those of the classes kept.
WinnersDocument CollectWinners(const WinnersHeading& heading,
                               const ResultView& view = ResultView::Winners(),
                               const ClassPrizes& prizes = {});

} // namespace kasuberu
