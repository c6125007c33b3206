#pragma once
// A year's お年玉付郵便はがき draw as the postcard states it: 1等 six digits, 2等 the last four,
// 3等 two or three numbers of the last two digits, each the same for every group. Turned into a
// winning-number file in the program's own notation (2等 5037 is group "*", number "*5037").

#include "draws/draw_catalogue.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kasuberu {

struct PostcardDraw
{
    int year = 0;
    std::string first;                // 6 digits
    std::string second;               // 4 digits
    std::vector<std::string> third;   // 2 or 3 numbers of 2 digits
    std::optional<ClaimPeriod> claim; // only when the user typed both dates
};

// One prize class of the list: its name (UTF-8) and its (group, number) pattern pairs.
struct PrizeListClass
{
    std::string name;
    std::vector<std::pair<std::string, std::string>> pairs;
};

// The draw's fault in words (UTF-8) for the first box that is wrong, or empty when it is sound.
std::string PostcardDrawFault(const PostcardDraw& draw);

// The prize list the draw makes: 1等, 2等, 3等.
std::vector<PrizeListClass> PostcardPrizeList(const PostcardDraw& draw);

// The winning-number file's bytes (code page 932, CR LF) of a prize list of postcard classes.
std::string PostcardWinningFile(const PostcardDraw& draw);

// "2027年（令和9年）お年玉付郵便はがき"
std::string PostcardTitle(int year);

// The catalogue entry of the draw kept as file in the user's folder.
DrawEntry PostcardEntry(const PostcardDraw& draw, const std::string& file);

} // namespace kasuberu
