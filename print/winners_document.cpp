#include "print/winners_document.h"

#include "report/cp932_codec.h"
#include "report/prize_texts.h"
#include "store/entry_tables.h"

namespace kasuberu {
namespace {

QString Shown(const std::string& cp932)
{
    return QString::fromStdString(Cp932ToUtf8(cp932));
}

QString PrizeText(const TicketPrize& prize)
{
    return QString::fromStdString(TicketPrizeText(prize));
}

// What the holders and the whole list won, over the classes the list keeps.
void AddTotals(WinnersDocument& document, const ResultView& kept, const ClassPrizes& prizes)
{
    const PrizeTotals totals = TotalPrizes(kept, prizes);
    for (const HolderPrizes& holder : totals.holders) {
        document.holders.push_back(
            {Shown(holder.name), QString::fromStdString(TallyPrizeText(holder.tally))});
    }
    for (const std::string& line : PrizeTotalLines(totals.overall, prizes)) {
        document.totals.push_back(QString::fromStdString(line));
    }
}

} // namespace

WinnersDocument CollectWinners(const WinnersHeading& heading, const ResultView& view,
                               const ClassPrizes& prizes)
{
    WinnersDocument document;
    document.heading = heading;
    document.withPrizes = HasPrizes(prizes);
    document.yenPrizes = AnyClassPaysYen(prizes);
    const bool oneClass = view.scope == ResultView::Scope::OneClass;
    const int classCount = PrizeCount();
    for (int k = 0; k < classCount; ++k) {
        if (oneClass && k != view.prizeClass) {
            continue;
        }
        WinnerSection section;
        const TicketPrize classPrize = PrizeOfClasses(1u << k, prizes);
        section.prize = PrizeText(classPrize);
        if (classPrize.yen) {
            section.claimPlace = QString::fromStdString(ClaimPlaceText(*classPrize.yen));
        }
        VisitTicketPrizes(ResultView::OneClass(k), prizes,
                          [&section](const ResultRow& row, const TicketPrize& prize) {
                              if (section.tickets.empty()) {
                                  section.className = Shown(row.classText);
                              }
                              section.tickets.push_back({Shown(row.name), Shown(row.group),
                                                         Shown(row.number), PrizeText(prize)});
                          });
        if (!section.tickets.empty()) {
            document.sections.push_back(std::move(section));
        }
    }
    if (document.withPrizes && !document.sections.empty()) {
        AddTotals(document, oneClass ? view : ResultView::Winners(), prizes);
    }
    return document;
}

} // namespace kasuberu
