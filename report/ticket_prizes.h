#pragma once
// What the tickets of the result list won: each ticket's prize, summed over every class it
// matched (a ticket is paid for each class it wins), and the totals overall, per holder and per
// class. Reads the search table through copies.

#include "draws/class_prize.h"
#include "draws/draw_catalogue.h"
#include "report/result_rows.h"
#include "report/result_view.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kasuberu {

// The prize of each class of the loaded prize table, class 1 at index 0; a class without a
// prize, or past the end, pays nothing that is known.
using ClassPrizes = std::vector<std::optional<Prize>>;

// The prizes of the loaded prize table's classes, found by class name among draw's prizes.
ClassPrizes PrizesOfLoadedClasses(const DrawEntry& draw);

// Whether any class has a prize: with none, the lists and files say nothing about prizes.
bool HasPrizes(const ClassPrizes& prizes);

// Whether some class pays in yen (a 宝くじ rather than prizes in kind).
bool AnyClassPaysYen(const ClassPrizes& prizes);

// The largest amount one class may pay and still count (10兆円, far above any lottery's): so
// that no total of the search table's tickets can overflow. An amount outside 0..this is no
// amount a draw pays, and the class counts as paying nothing known.
inline constexpr std::int64_t kLargestClassYen = 10'000'000'000'000;

struct TicketPrize
{
    std::optional<std::int64_t> yen; // the sum of the won classes' amounts; none without one
    std::vector<std::string> kinds;  // the won classes' prizes in kind (UTF-8), class order
};

// A prize in kind and how many of it were won.
struct KindCount
{
    std::string kind; // UTF-8
    int count = 0;
};

struct PrizeTally
{
    std::int64_t yen = 0;
    int yenTickets = 0;           // tickets with a prize in yen, each counted once
    std::vector<KindCount> kinds; // in the order first won; one per class won
    void Add(const TicketPrize& prize);
};

struct HolderPrizes
{
    std::string name; // 名前, code page 932
    PrizeTally tally;
};

struct ClassPrizeTotal
{
    int tickets = 0; // the tickets that won the class
    std::int64_t yen = 0;
};

struct PrizeTotals
{
    PrizeTally overall;
    std::vector<HolderPrizes> holders;    // in the order their first winning ticket is listed
    std::vector<ClassPrizeTotal> classes; // one per class of prizes, class 1 first
};

// The prize of a ticket that won the classes of classMask (bit j: class j + 1).
TicketPrize PrizeOfClasses(std::uint32_t classMask, const ClassPrizes& prizes);

// Hands each row of view to visit with the prize of the classes the row shows (for one class,
// that class's alone; a list without classes shows none), and returns the totals of the rows
// that won a prize.
PrizeTotals
VisitTicketPrizes(const ResultView& view, const ClassPrizes& prizes,
                  const std::function<void(const ResultRow&, const TicketPrize&)>& visit);

// The totals of VisitTicketPrizes without the rows.
PrizeTotals TotalPrizes(const ResultView& view, const ClassPrizes& prizes);

} // namespace kasuberu
