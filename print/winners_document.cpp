#include "print/winners_document.h"

#include "report/cp932_codec.h"
#include "report/result_rows.h"
#include "store/entry_tables.h"

namespace kasuberu {
namespace {

QString Shown(const std::string& cp932)
{
    return QString::fromStdString(Cp932ToUtf8(cp932));
}

} // namespace

WinnersDocument CollectWinners(const WinnersHeading& heading, const ResultView& view)
{
    WinnersDocument document{heading, {}};
    const bool oneClass = view.scope == ResultView::Scope::OneClass;
    const int classCount = PrizeCount();
    for (int k = 0; k < classCount; ++k) {
        if (oneClass && k != view.prizeClass) {
            continue;
        }
        WinnerSection section;
        VisitResultRows(ResultView::OneClass(k), [&section](const ResultRow& row) {
            if (section.tickets.empty()) {
                section.className = Shown(row.classText);
            }
            section.tickets.push_back({Shown(row.name), Shown(row.group), Shown(row.number)});
        });
        if (!section.tickets.empty()) {
            document.sections.push_back(std::move(section));
        }
    }
    return document;
}

} // namespace kasuberu
