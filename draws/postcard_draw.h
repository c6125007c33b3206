#pragma once
// A year's お年玉付郵便はがき draw as the postcard states it: 1等 six digits, 2等 the last four,
// 3等 two or three numbers of the last two digits, each the same for every group, and any extra
// classes the year has (a name, how many last digits, the numbers, and for a class limited to
// some cards their group). Turned into a winning-number file in the program's own notation
// (2等 5037 is group "*", number "*5037").

#include "draws/draw_catalogue.h"
#include "draws/prize_list.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace kasuberu {

// The postcard's digits of 1等 (the whole number), 2等 and 3等, and the most last digits an extra
// class has.
inline constexpr int kPostcardFirstDigits = 6;
inline constexpr int kPostcardSecondDigits = 4;
inline constexpr int kPostcardThirdDigits = 2;
inline constexpr int kPostcardExtraDigitsMost = kPostcardFirstDigits;
// The first year the draw takes: the first of 令和, in which its titles count the years.
inline constexpr int kPostcardFirstYear = 2019;

// An extra prize class in the postcard's terms, e.g. 特別賞: the last 5 digits 12345 of group 01.
struct PostcardExtraClass
{
    std::string name;                 // UTF-8
    int digits = 0;                   // 1..kPostcardExtraDigitsMost last digits
    std::vector<std::string> numbers; // each of exactly `digits` digits
    std::string group = "*";          // group pattern: digits and `*`
    std::string prize{};              // as typed (TypedPrize), e.g. 切手シート; empty for none
};

struct PostcardDraw
{
    int year = 0;
    std::string first;              // 6 digits
    std::string second;             // 4 digits
    std::vector<std::string> third; // 2 or 3 numbers of 2 digits
    // The prizes of 1等, 2等 and 3等 as typed (TypedPrize), e.g. 現金, ふるさと小包; empty for
    // none.
    std::array<std::string, 3> prizes{};
    std::vector<PostcardExtraClass> extras;
    std::optional<ClaimPeriod> claim; // only when the user typed both dates
};

// What a fault is about, so that a dialog shows the box that holds it.
enum class PostcardField
{
    Year,
    First,
    Second,
    Third,
    ExtraCount, // one extra class more than the table holds
    ExtraName,
    ExtraDigits,
    ExtraNumbers,
    ExtraGroup,
    ExtraPrize,
    FirstPrize,
    SecondPrize,
    ThirdPrize,
    ClaimEnd, // the claim period ends before it starts
};

struct PostcardFault
{
    PostcardField field = PostcardField::Year;
    std::string message; // UTF-8; an extra class's names the class
    // For an extra class's field: the class's place in draw.extras, or none for a class about
    // to join them.
    std::optional<std::size_t> extraClass;

    bool operator==(const PostcardFault&) const = default;
};

// The fault of the first part of the draw that is wrong, or none when it is sound.
std::optional<PostcardFault> PostcardDrawFault(const PostcardDraw& draw, Cp932Encoder encode);

// The extra class's fault among the draw's classes, or none; the class may be one of
// draw.extras or one about to join them.
std::optional<PostcardFault> PostcardExtraClassFault(const PostcardExtraClass& extra,
                                                     const PostcardDraw& draw, Cp932Encoder encode);

// The prize list the draw makes: 1等, 2等, 3等, then the extra classes.
std::vector<PrizeListClass> PostcardPrizeList(const PostcardDraw& draw);

// The winning-number file's bytes (code page 932, CR LF) of a prize list of postcard classes.
// The draw must be sound (no PostcardDrawFault).
std::string PostcardWinningFile(const PostcardDraw& draw, Cp932Encoder encode);

// The year of 令和 of a year from kPostcardFirstYear on: 9 for 2027.
int ReiwaYear(int year);

// "2027年（令和9年）お年玉付郵便はがき"
std::string PostcardTitle(int year);

// The catalogue entry of the draw, to be kept in the user's folder (SaveNewUserDraw names its
// file), with the prizes typed.
DrawEntry PostcardEntry(const PostcardDraw& draw);

} // namespace kasuberu
