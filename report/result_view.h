#pragma once
// What the result list shows: every ticket, the winning tickets, or the winners of one prize
// class. The list, the filter box, the export and the print all read the same view.

#include <string>

namespace kasuberu {

struct ResultView
{
    enum class Scope
    {
        AllTickets, // every ticket, numbered by entry
        Winners,    // the winning tickets, numbered 1, 2, ...
        OneClass,   // the winners of prizeClass, numbered 1, 2, ...
    };

    Scope scope = Scope::AllTickets;
    // AllTickets: whether the class column shows the classes each ticket won (after a search)
    // or stays blank (after a load, a clear or an edit).
    bool withClasses = false;
    int prizeClass = 0; // OneClass: the class, counted from 0

    static ResultView AllTickets(bool withClasses) { return {Scope::AllTickets, withClasses, 0}; }
    static ResultView Winners() { return {Scope::Winners, true, 0}; }
    static ResultView OneClass(int prizeClass) { return {Scope::OneClass, true, prizeClass}; }
    // What a search shows for the filter box's item: 0 "全表示" (every ticket with its
    // classes), 1 "当たり", k >= 2 the class k - 2.
    static ResultView ForFilter(int filterIndex);

    bool operator==(const ResultView&) const = default;
};

// The view's name as the filter box shows it (code page 932): "全表示", "当たり", or the class's
// name (empty when there is no such class).
std::string ResultViewName(const ResultView& view);

} // namespace kasuberu
