#pragma once
// A ジャンボ-style 宝くじ draw as its results page states it: a title, the draw date, the claim
// period when known, and the classes, each with its name, prize and numbers in one of the forms
// the page uses ("165組 186859番", "組下1ケタ4組 133153番", "各組共通 194314番", "下3ケタ 973番").
// The draw's first class, when its form is 組と番号, is its 1等: its 前後賞 and 組違い賞 are made
// from its numbers. Turned into a winning-number file in the program's own notation.

#include "draws/draw_catalogue.h"
#include "draws/prize_list.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kasuberu {

// Every ジャンボ 番号 has six digits, 100000..199999; lower classes state up to five last digits.
inline constexpr int kLotteryNumberDigits = 6;
inline constexpr int kLotteryNumberFirst = 100000;
inline constexpr int kLotteryNumberLast = 199999;
inline constexpr int kLotteryLastDigitsMost = 5;

enum class LotteryForm
{
    GroupAndNumber, // 組と番号: a 組 of 1..3 digits and the 番号
    GroupLastDigit, // 組下1ケタ: the 組's last digit and the 番号
    EveryGroup,     // 各組共通: the 番号 in every 組
    LastDigits,     // 下Nケタ: the last `lastDigits` digits of the 番号 in every 組
};

struct LotteryNumber
{
    std::string group;  // 組と番号: the 組; 組下1ケタ: its one digit; otherwise unused
    std::string number; // the 番号, or its last digits
};

struct LotteryClass
{
    std::string name;  // UTF-8
    std::string prize; // as typed ("7億円", see ParseYenAmount); empty when not given
    LotteryForm form = LotteryForm::GroupAndNumber;
    int lastDigits = 0; // 下Nケタ: 1..kLotteryLastDigitsMost
    std::vector<LotteryNumber> numbers;
};

// A class made from the 1等's numbers: whether the draw has it, and its prize as typed.
struct MadeClass
{
    bool on = true;
    std::string prize;
};

struct LotteryDraw
{
    std::string title;   // e.g. 2025年 年末ジャンボ宝くじ（第1082回）
    std::string lottery; // the catalogue's name of the lottery, e.g. 年末ジャンボ宝くじ
    CalendarDate drawDate;
    std::optional<ClaimPeriod> claim; // only when both dates are known
    std::vector<LotteryClass> classes;
    MadeClass neighbours;  // 前後賞: the 1等's 組, 番号 ±1 wrapping inside 100000..199999
    MadeClass otherGroups; // 組違い賞: the 1等's 番号 in every other 組 (ミニ have none)
};

// What a fault is about, so that a dialog shows the box that holds it.
enum class LotteryField
{
    Title,
    DrawDate,
    ClaimEnd, // the claim period ends before it starts
    ClassCount,
    ClassName,
    ClassPrize,
    ClassDigits,
    ClassGroup,
    ClassNumber,
    NeighboursPrize,
    OtherGroupsPrize,
    PairCount, // a class of the prize list with more pairs than the table holds
};

struct LotteryFault
{
    LotteryField field = LotteryField::Title;
    std::string message;                     // UTF-8; a class's names the class
    std::optional<std::size_t> lotteryClass; // the class's place in draw.classes, if about one

    bool operator==(const LotteryFault&) const = default;
};

// The fault of the first part of the draw that is wrong, or none when it is sound. 番号, 組 and
// amounts are read after FoldToHalfWidth, so full-width digits count as digits.
std::optional<LotteryFault> LotteryDrawFault(const LotteryDraw& draw, Cp932Encoder encode);

// "1等の前後賞" and "1等の組違い賞" for a 1等 named 1等.
std::string NeighboursName(const std::string& firstName);
std::string OtherGroupsName(const std::string& firstName);

// The prize list: each class in its order, the 1等 followed by its 前後賞 and 組違い賞 when they
// are on and the 1等 has numbers. A 組 is given in every spelling a ticket may carry it
// (GroupSpellings). A 組と番号 whose 組 or 番号 does not fit is left out, so that a dialog may
// show the list of a draw still being typed; LotteryDrawFault tells of it.
std::vector<PrizeListClass> LotteryPrizeList(const LotteryDraw& draw);

// The prize of each class of the prize list that states one: its name to its yen.
std::map<std::string, std::int64_t> LotteryPrizes(const LotteryDraw& draw);

// The winning-number file's bytes (code page 932, CR LF). The draw must be sound.
std::string LotteryWinningFile(const LotteryDraw& draw, Cp932Encoder encode);

// The catalogue entry of the draw, to be kept in the user's folder (SaveNewUserDraw names its
// file): its lottery is draw.lottery, or the title when that is empty.
DrawEntry LotteryEntry(const LotteryDraw& draw);

} // namespace kasuberu
