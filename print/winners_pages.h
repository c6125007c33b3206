#pragma once
// Splits the printed list of winners into pages: which lines each page's body holds. The page
// header and footer are not lines here; every page has them.

#include "print/winners_document.h"

#include <vector>

namespace kasuberu {

enum class WinnersLineKind
{
    ClaimPeriod,     // first page only, when the period is known
    ReminderHeading, // what to bring to the post office, first page only
    ReminderCard,
    ReminderIdentification,
    NoWinners,        // the search's outcome message when nobody won
    SectionHeading,   // a class with its number of winners
    SectionContinued, // the same class going on at the top of a page
    ClaimPlace,       // under a class's first heading, where its prize in yen is claimed
    ColumnHeadings,   // after either heading
    Ticket,
    HoldersHeading, // with prizes, after the classes: what each holder won
    Holder,         // index into the document's holders (in ticket)
    Total           // index into the document's totals (in ticket)
};

struct WinnersLine
{
    WinnersLineKind kind;
    int section = 0; // index into the document's sections
    int ticket = 0;  // index into the section's tickets
};

using WinnersPage = std::vector<WinnersLine>;

// The height of each kind of line, and of the body of a page, in the same unit.
struct WinnersLineHeights
{
    double text;    // claim period, reminder, no-winners message, claim place, totals
    double heading; // section and holders headings, with the space above them
    double columns; // column headings
    double ticket;  // a ticket or a holder
    double body;    // the space between a page's header and footer
};

// Lays the lines out on pages. A heading is never left at the foot of a page without its first
// ticket, and a class that runs onto a new page repeats its heading there. With prizes, the
// holders and the totals follow the classes. Always at least one page.
std::vector<WinnersPage> PaginateWinners(const WinnersDocument& document,
                                         const WinnersLineHeights& heights);

} // namespace kasuberu
