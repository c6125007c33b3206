/*
 * Checks a draw as typed and turns it into a prize list, prize amounts, the bytes of a
 * winning-number file and a catalogue entry. ListedClasses does the central work: it expands each
 * class into pairs of a group pattern and a number pattern, and puts the classes made from the 1等
 * right after it. LotteryPrizeList and ListFault both start from that list, so the classes and
 * pairs counted by the check are those that reach the file. LotteryDrawFault has to pass before
 * the file is made, because the list drops an unsound 組と番号 without a word.
 */
#include "draws/lottery_draw.h"

#include "draws/claim_period_fault.h"
#include "draws/draw_text.h"
#include "draws/group_patterns.h"
#include "draws/half_width.h"
#include "draws/yen_amount.h"
#include "store/records.h"

#include <algorithm>
#include <utility>

namespace kasuberu {
namespace {

// The prize list with, for each of its classes, the place in draw.classes of the class it comes
// from: a fault of a made class belongs to the 1等.
struct ListedClass
{
    PrizeListClass cls;
    std::size_t source = 0;
};

// Tells whether the made classes apply. It asks only that the 1等 has entries, not that they are
// sound, so while a draw is being typed a made class may be listed with no pairs.
bool HasFirst(const LotteryDraw& draw)
{
    return !draw.classes.empty() && draw.classes.front().form == LotteryForm::GroupAndNumber &&
           !draw.classes.front().numbers.empty();
}

// The length and digit tests come before std::stoi, which therefore gets one to three digits and
// can neither throw nor overflow. "06" is sound as 6; "000" has the right form but fails the last
// test.
bool SoundGroup(const std::string& typed)
{
    const std::string group = FoldToHalfWidth(typed);
    return !group.empty() && group.size() <= static_cast<std::size_t>(kJumboGroupDigitsMost) &&
           DigitsOfLength(group, group.size()) && std::stoi(group) >= 1;
}

// Six digits alone are not enough: "099999" has the length but lies below the first 番号. As above,
// std::stoi runs only once the form is known to fit.
bool SoundWholeNumber(const std::string& typed)
{
    const std::string number = FoldToHalfWidth(typed);
    return DigitsOfLength(number, kLotteryNumberDigits) &&
           std::stoi(number) >= kLotteryNumberFirst && std::stoi(number) <= kLotteryNumberLast;
}

// The 組 of a 組と番号 whose 組 and 番号 are sound, as a number; none for any other, which the
// list leaves out, so that a dialog may show the list of a draw still being typed.
std::optional<int> GroupValue(const LotteryNumber& entry)
{
    // The 番号 is tested along with the 組, so an entry that yields a value here also has a number
    // that NeighbourNumber can convert.
    if (!SoundGroup(entry.group) || !SoundWholeNumber(entry.number)) {
        return std::nullopt;
    }
    return std::stoi(FoldToHalfWidth(entry.group));
}

// The 番号 one step before or after, wrapping at both ends: 100000 with step -1 gives 99999, which
// becomes 199999, and 199999 with step 1 gives 200000, which becomes 100000. The number must be
// sound, since std::stoi throws on text without digits. The result stays within six digits and
// needs no padding.
std::string NeighbourNumber(const std::string& number, int step)
{
    int value = std::stoi(FoldToHalfWidth(number)) + step;
    if (value < kLotteryNumberFirst) {
        value = kLotteryNumberLast;
    } else if (value > kLotteryNumberLast) {
        value = kLotteryNumberFirst;
    }
    return std::to_string(value);
}

// One class as pairs of group pattern and number pattern, where "*" stands for any start. Only
// 組と番号 entries are filtered for soundness; the other forms put in whatever was typed, so their
// pairs mean something only after LotteryDrawFault has passed.
PrizeListClass ClassPairs(const LotteryClass& lotteryClass)
{
    PrizeListClass cls{lotteryClass.name, {}};
    for (const LotteryNumber& entry : lotteryClass.numbers) {
        const std::string number = FoldToHalfWidth(entry.number);
        switch (lotteryClass.form) {
        case LotteryForm::GroupAndNumber:
            if (const std::optional<int> value = GroupValue(entry)) {
                // One entry may take several pairs, which all count towards kPairCapacity: 組 6
                // takes three, 組 22 two and 組 165 one.
                for (const std::string& group : GroupSpellings(*value)) {
                    cls.pairs.emplace_back(group, number);
                }
            }
            break;
        case LotteryForm::GroupLastDigit:
            // The star takes the leading digits of the 組: a typed 4 becomes "*4", which finds 4,
            // 14 and 104 alike.
            cls.pairs.emplace_back("*" + FoldToHalfWidth(entry.group), number);
            break;
        case LotteryForm::EveryGroup:
            cls.pairs.emplace_back("*", number);
            break;
        case LotteryForm::LastDigits:
            cls.pairs.emplace_back("*", "*" + number);
            break;
        }
    }
    return cls;
}

// The prize list in its final order: the 1等, its 前後賞, its 組違い賞, then the other classes. The made
// classes carry source 0, so a fault in one of them points at the 1等, whose numbers and name they
// come from.
std::vector<ListedClass> ListedClasses(const LotteryDraw& draw)
{
    std::vector<ListedClass> list;
    for (std::size_t i = 0; i < draw.classes.size(); ++i) {
        list.push_back({ClassPairs(draw.classes[i]), i});
        // The made classes are added only in the first round, straight after the 1等 is pushed;
        // adding them after the loop would put them behind the lower classes.
        if (i != 0 || !HasFirst(draw)) {
            continue;
        }
        const LotteryClass& first = draw.classes.front();
        std::vector<std::pair<int, std::string>> firsts; // the sound 組 and 番号 of the 1等
        for (const LotteryNumber& entry : first.numbers) {
            if (const std::optional<int> value = GroupValue(entry)) {
                firsts.emplace_back(*value, FoldToHalfWidth(entry.number));
            }
        }
        if (draw.neighbours.on) {
            PrizeListClass neighbours{NeighboursName(first.name), {}};
            for (const auto& [group, number] : firsts) {
                // Both neighbours are given in every spelling of the 組, so a 1等 number in 組 6
                // makes 2 × 3 = 6 pairs and one in 組 165 makes 2.
                for (const int step : {-1, 1}) {
                    for (const std::string& spelling : GroupSpellings(group)) {
                        neighbours.pairs.emplace_back(spelling, NeighbourNumber(number, step));
                    }
                }
            }
            list.push_back({std::move(neighbours), 0});
        }
        if (draw.otherGroups.on) {
            PrizeListClass otherGroups{OtherGroupsName(first.name), {}};
            for (const auto& [group, number] : firsts) {
                // The 番号 stays the same and only the 組 varies, at up to 15 pairs for each 1等
                // number. Several 1等 numbers can therefore fill a class long before the 1等 itself
                // is full.
                for (std::string& pattern : OtherGroupPatterns(group)) {
                    otherGroups.pairs.emplace_back(std::move(pattern), number);
                }
            }
            list.push_back({std::move(otherGroups), 0});
        }
    }
    return list;
}

LotteryFault Fault(LotteryField field, std::string message,
                   std::optional<std::size_t> lotteryClass = std::nullopt)
{
    return LotteryFault{field, std::move(message), lotteryClass};
}

// An empty prize is sound and means that none was given; LotteryPrizes then has no amount for that
// class.
bool SoundPrize(const std::string& prize)
{
    return prize.empty() || ParseYenAmount(prize).has_value();
}

std::string PrizeFault(const std::string& named)
{
    return named + "の賞金は 7億円、1億5千万円、3,000円 のように 100億円までで入力してください。";
}

// The fault of one entry, its 組 before its 番号. The forms 各組共通 and 下Nケタ have no use for the 組, so
// whatever its box holds is not looked at.
std::optional<LotteryFault> NumberFault(const LotteryClass& cls, const LotteryNumber& entry,
                                        std::size_t index)
{
    const std::string named = "「" + cls.name + "」";
    if (cls.form == LotteryForm::GroupAndNumber && !SoundGroup(entry.group)) {
        return Fault(
            LotteryField::ClassGroup,
            named +
                "の組は 1 から 3 けたの数字で入力してください（06組は 6 でも 06 でも同じです）。",
            index);
    }
    if (cls.form == LotteryForm::GroupLastDigit &&
        !DigitsOfLength(FoldToHalfWidth(entry.group), 1)) {
        return Fault(LotteryField::ClassGroup,
                     named + "の組下1ケタは 1 けたの数字で入力してください。", index);
    }
    if (cls.form == LotteryForm::LastDigits) {
        // The cast relies on lastDigits being positive. ClassFault has tested its range before any
        // entry comes here.
        if (!DigitsOfLength(FoldToHalfWidth(entry.number),
                            static_cast<std::size_t>(cls.lastDigits))) {
            return Fault(LotteryField::ClassNumber,
                         named + "の番号は下 " + std::to_string(cls.lastDigits) +
                             " けたの数字で入力してください。",
                         index);
        }
    } else if (!SoundWholeNumber(entry.number)) {
        return Fault(LotteryField::ClassNumber,
                     named + "の番号は 100000 から 199999 の 6 けたの数字で入力してください。",
                     index);
    }
    return std::nullopt;
}

// Stops at the first fault of the class. The name is tested first because every later message
// quotes it, and the digit count before the numbers because it sets the length they must have.
std::optional<LotteryFault> ClassFault(const LotteryDraw& draw, std::size_t index,
                                       Cp932Encoder encode)
{
    const LotteryClass& cls = draw.classes[index];
    if (cls.name.empty()) {
        return Fault(LotteryField::ClassName,
                     std::to_string(index + 1) + " 番目の賞の名前を入力してください。", index);
    }
    const std::string named = "「" + cls.name + "」";
    if (std::string nameFault = ClassNameFault(cls.name, encode); !nameFault.empty()) {
        return Fault(LotteryField::ClassName, named + nameFault, index);
    }
    if (!SoundPrize(cls.prize)) {
        return Fault(LotteryField::ClassPrize, PrizeFault(named), index);
    }
    if (cls.form == LotteryForm::LastDigits &&
        (cls.lastDigits < 1 || cls.lastDigits > kLotteryLastDigitsMost)) {
        return Fault(LotteryField::ClassDigits,
                     named + "のけた数は 1 から " + std::to_string(kLotteryLastDigitsMost) +
                         " で入力してください。",
                     index);
    }
    if (cls.numbers.empty()) {
        return Fault(LotteryField::ClassNumber, named + "の番号を入力してください。", index);
    }
    for (const LotteryNumber& entry : cls.numbers) {
        if (std::optional<LotteryFault> fault = NumberFault(cls, entry, index)) {
            return fault;
        }
    }
    return std::nullopt;
}

// The faults of the prize list as a whole: its size, the made classes' names and prizes, names
// that two classes share, and pairs beyond a class's capacity.
std::optional<LotteryFault> ListFault(const LotteryDraw& draw, Cp932Encoder encode)
{
    // Counted after the made classes are added: three typed classes with both 前後賞 and 組違い賞 on make
    // five.
    const std::vector<ListedClass> list = ListedClasses(draw);
    if (list.size() > static_cast<std::size_t>(kPrizeCapacity)) {
        return Fault(LotteryField::ClassCount, "賞が前後賞と組違い賞を含めて " +
                                                   std::to_string(list.size()) + " あります。" +
                                                   std::to_string(kPrizeCapacity) + " までです。");
    }
    if (HasFirst(draw)) {
        const std::string& first = draw.classes.front().name;
        // Both names are tested whether or not their classes are on. They are longer than the 1等's
        // name, so that name passing ClassNameFault does not settle theirs. The fault goes to the
        // 1等's name, the only part of them that is typed.
        for (const std::string& name : {NeighboursName(first), OtherGroupsName(first)}) {
            if (std::string nameFault = ClassNameFault(name, encode); !nameFault.empty()) {
                return Fault(LotteryField::ClassName, "「" + name + "」" + nameFault, 0);
            }
        }
        if (draw.neighbours.on && !SoundPrize(draw.neighbours.prize)) {
            return Fault(LotteryField::NeighboursPrize,
                         PrizeFault("「" + NeighboursName(first) + "」"), 0);
        }
        if (draw.otherGroups.on && !SoundPrize(draw.otherGroups.prize)) {
            return Fault(LotteryField::OtherGroupsPrize,
                         PrizeFault("「" + OtherGroupsName(first) + "」"), 0);
        }
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const PrizeListClass& cls = list[i].cls;
        const auto sameName = [&](const ListedClass& other) { return other.cls.name == cls.name; };
        // Only earlier places are searched, so the later of two equal names gets the fault. If the
        // second typed class is called 1等の前後賞 and both made classes are on, it stands at place 3
        // of the list and clashes with place 1; source turns the 3 back into 1, its place in
        // draw.classes.
        if (std::any_of(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(i), sameName)) {
            return Fault(LotteryField::ClassName, "「" + cls.name + "」はほかの賞と同じ名前です。",
                         list[i].source);
        }
        // The pairs are counted as expanded, not as typed: 1等 numbers in 組 6 and 組 22 take 3 + 2 =
        // 5 pairs, and the 前後賞 made from them takes 10.
        if (cls.pairs.size() > static_cast<std::size_t>(kPairCapacity)) {
            return Fault(LotteryField::PairCount,
                         "「" + cls.name + "」の組と番号の組み合わせが " +
                             std::to_string(cls.pairs.size()) + " あります。1 つの賞に " +
                             std::to_string(kPairCapacity) + " までです。",
                         list[i].source);
        }
    }
    return std::nullopt;
}

// Writes the date as text and reads it back, leaving the lengths of months and leap years to
// ParseIsoDate. The year is limited first, to what four digits can hold.
bool RealDay(const CalendarDate& date)
{
    CalendarDate read;
    return date.year >= 1 && date.year <= 9999 && ParseIsoDate(IsoDateText(date), read);
}

} // namespace

std::string NeighboursName(const std::string& firstName)
{
    return firstName + "の前後賞";
}

std::string OtherGroupsName(const std::string& firstName)
{
    return firstName + "の組違い賞";
}

// Goes from the draw's own fields to each class and then to the list as a whole, and returns the
// first fault met. The list check has to come last: before the classes are sound, entries may be
// missing from the list and its counts would be too low.
std::optional<LotteryFault> LotteryDrawFault(const LotteryDraw& draw, Cp932Encoder encode)
{
    if (draw.title.empty()) {
        return Fault(LotteryField::Title, "くじの名前を入力してください。");
    }
    // The catalogue keeps the title on one line of TAB-separated fields.
    if (HoldsControlCharacter(draw.title)) {
        return Fault(LotteryField::Title, "くじの名前に制御文字は使えません。");
    }
    if (!RealDay(draw.drawDate)) {
        return Fault(LotteryField::DrawDate, "抽せん日が正しい日付ではありません。");
    }
    if (draw.claim) {
        if (std::string claimFault = ClaimPeriodFault(*draw.claim); !claimFault.empty()) {
            return Fault(LotteryField::ClaimEnd, std::move(claimFault));
        }
    }
    if (draw.classes.empty()) {
        return Fault(LotteryField::ClassCount, "賞を 1 つ以上入力してください。");
    }
    for (std::size_t i = 0; i < draw.classes.size(); ++i) {
        if (std::optional<LotteryFault> fault = ClassFault(draw, i, encode)) {
            return fault;
        }
    }
    return ListFault(draw, encode);
}

// Drops the source places, which only the fault messages need. The classes can be moved out
// because ListedClasses builds a new list on each call.
std::vector<PrizeListClass> LotteryPrizeList(const LotteryDraw& draw)
{
    std::vector<PrizeListClass> list;
    for (ListedClass& listed : ListedClasses(draw)) {
        list.push_back(std::move(listed.cls));
    }
    return list;
}

// Uses the same conditions for the made classes as ListedClasses, so their names here match those
// of the prize list. An amount that cannot be read is left out, not stored as zero. Names are the
// keys, so this counts on ListFault having turned down equal names; otherwise the later prize
// would replace the earlier one.
std::map<std::string, std::int64_t> LotteryPrizes(const LotteryDraw& draw)
{
    std::map<std::string, std::int64_t> prizes;
    const auto add = [&](const std::string& name, const std::string& prize) {
        if (const std::optional<std::int64_t> yen = ParseYenAmount(prize)) {
            prizes[name] = *yen;
        }
    };
    for (const LotteryClass& cls : draw.classes) {
        add(cls.name, cls.prize);
    }
    if (HasFirst(draw)) {
        const std::string& first = draw.classes.front().name;
        if (draw.neighbours.on) {
            add(NeighboursName(first), draw.neighbours.prize);
        }
        if (draw.otherGroups.on) {
            add(OtherGroupsName(first), draw.otherGroups.prize);
        }
    }
    return prizes;
}

std::string LotteryWinningFile(const LotteryDraw& draw, Cp932Encoder encode)
{
    return PrizeListFile(LotteryPrizeList(draw), encode);
}

// Sets no prizes in the entry; LotteryPrizes gives them separately, by class name.
DrawEntry LotteryEntry(const LotteryDraw& draw)
{
    DrawEntry entry;
    entry.lottery = draw.lottery.empty() ? draw.title : draw.lottery;
    entry.year = draw.drawDate.year;
    entry.title = draw.title;
    entry.drawDate = draw.drawDate;
    entry.claim = draw.claim;
    entry.own = true;
    return entry;
}

} // namespace kasuberu
