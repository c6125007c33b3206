/*
 * Checks a postcard draw as typed and turns it into a prize list, the bytes of a winning-number
 * file and a catalogue entry. PostcardDrawFault tests the fixed boxes itself and passes each extra
 * class to PostcardExtraClassFault, which can also be asked about a class not yet in the draw.
 * Numbers are taken as typed, with no folding of full-width digits. The conversions test nothing,
 * so the draw has to pass PostcardDrawFault before its file is made.
 */
#include "draws/postcard_draw.h"

#include "draws/claim_period_fault.h"
#include "draws/draw_prizes.h"
#include "store/records.h"

#include <algorithm>
#include <utility>

namespace kasuberu {
namespace {

// Accepts "*", "01" or "*1" up to kGroupLimit bytes. Empty text needs its own test, since
// std::all_of is true for it.
bool GroupPattern(const std::string& text)
{
    return !text.empty() && text.size() <= static_cast<std::size_t>(kGroupLimit) &&
           std::all_of(text.begin(), text.end(),
                       [](char c) { return c == '*' || (c >= '0' && c <= '9'); });
}

// The number pattern of the last digits: the whole number stands alone, fewer match any start.
std::string LastDigitsPattern(const std::string& digits)
{
    // "123456" stays as it is, while "12345" becomes "*12345".
    return digits.size() == static_cast<std::size_t>(kPostcardFirstDigits) ? digits : "*" + digits;
}

// A fault of one of the draw's own boxes, which hold no extra class.
PostcardFault BoxFault(PostcardField field, std::string message)
{
    return PostcardFault{field, std::move(message), std::nullopt};
}

// The fault of a class's prize as typed (empty: none), naming the class, or empty.
std::string PrizeTextFault(const std::string& className, const std::string& typed)
{
    if (typed.empty()) {
        return {};
    }
    // Tests the prize after the same TypedPrize conversion that PostcardEntry uses, so the form
    // tested is the form kept.
    const char* fault = ClassPrizeFault(ClassPrize{className, TypedPrize(typed)});
    return fault != nullptr ? "「" + className + "」の賞品：" + fault + "。" : std::string();
}

// In the order of PostcardDraw::prizes; PostcardDrawFault and PostcardEntry pair the two by index.
constexpr std::array<const char*, 3> kPostcardClassNames{"1等", "2等", "3等"};

} // namespace

std::optional<PostcardFault> PostcardExtraClassFault(const PostcardExtraClass& extra,
                                                     const PostcardDraw& draw, Cp932Encoder encode)
{
    // The class is looked up by address, not by content. To check one of draw.extras, pass the
    // element itself: a copy counts as about to join, and its name then clashes with the original.
    const auto listed =
        std::find_if(draw.extras.begin(), draw.extras.end(),
                     [&](const PostcardExtraClass& other) { return &other == &extra; });
    const bool joining = listed == draw.extras.end();
    const auto fault = [&](PostcardField field, std::string message) {
        return PostcardFault{field, std::move(message),
                             joining ? std::nullopt
                                     : std::optional<std::size_t>(listed - draw.extras.begin())};
    };
    // 1等, 2等 and 3等 take three of the table's classes.
    if (draw.extras.size() + (joining ? 1 : 0) > static_cast<std::size_t>(kPrizeCapacity - 3)) {
        return fault(PostcardField::ExtraCount,
                     "追加の賞は " + std::to_string(kPrizeCapacity - 3) + " までです。");
    }
    if (extra.name.empty()) {
        return fault(PostcardField::ExtraName, "追加の賞の名前を入力してください。");
    }
    const std::string named = "「" + extra.name + "」";
    const std::string nameFault = ClassNameFault(extra.name, encode);
    if (!nameFault.empty()) {
        return fault(PostcardField::ExtraName, named + nameFault);
    }
    // Leaves out the class itself by address, or every listed class would clash with its own name.
    const auto sameName = [&](const PostcardExtraClass& other) {
        return &other != &extra && other.name == extra.name;
    };
    if (extra.name == "1等" || extra.name == "2等" || extra.name == "3等" ||
        std::any_of(draw.extras.begin(), draw.extras.end(), sameName)) {
        return fault(PostcardField::ExtraName, named + "はほかの賞と同じ名前です。");
    }
    // Comes before the numbers, which are measured against this count.
    if (extra.digits < 1 || extra.digits > kPostcardExtraDigitsMost) {
        return fault(PostcardField::ExtraDigits, named + "のけた数は 1 から " +
                                                     std::to_string(kPostcardExtraDigitsMost) +
                                                     " で入力してください。");
    }
    // One message serves three cases: no numbers, too many, or one of the wrong length.
    const std::string numbersFault = named + "は下 " + std::to_string(extra.digits) +
                                     " けたの数字を 1 つから " + std::to_string(kPairCapacity) +
                                     " 個まで入力してください。";
    if (extra.numbers.empty() || extra.numbers.size() > static_cast<std::size_t>(kPairCapacity)) {
        return fault(PostcardField::ExtraNumbers, numbersFault);
    }
    for (const std::string& number : extra.numbers) {
        if (!DigitsOfLength(number, extra.digits)) {
            return fault(PostcardField::ExtraNumbers, numbersFault);
        }
    }
    if (!GroupPattern(extra.group)) {
        return fault(PostcardField::ExtraGroup, named + "の組は " + std::to_string(kGroupLimit) +
                                                    " 文字までの数字と * で入力してください。");
    }
    if (std::string prizeFault = PrizeTextFault(extra.name, extra.prize); !prizeFault.empty()) {
        return fault(PostcardField::ExtraPrize, std::move(prizeFault));
    }
    return std::nullopt;
}

// Returns the first fault, going through the year, the three winning numbers, their prizes, the
// extra classes and the claim period.
std::optional<PostcardFault> PostcardDrawFault(const PostcardDraw& draw, Cp932Encoder encode)
{
    if (draw.year < kPostcardFirstYear || draw.year > 9999) {
        return BoxFault(PostcardField::Year, "年は " + std::to_string(kPostcardFirstYear) +
                                                 " 以降の西暦で入力してください。");
    }
    if (!DigitsOfLength(draw.first, kPostcardFirstDigits)) {
        return BoxFault(PostcardField::First, "1等は " + std::to_string(kPostcardFirstDigits) +
                                                  " けたの数字で入力してください。");
    }
    if (!DigitsOfLength(draw.second, kPostcardSecondDigits)) {
        return BoxFault(PostcardField::Second, "2等は下 " + std::to_string(kPostcardSecondDigits) +
                                                   " けたの数字で入力してください。");
    }
    // The count and the form share one message, so two good numbers and an empty third fail just
    // as a single number does.
    const bool thirdSound =
        draw.third.size() >= 2 && draw.third.size() <= 3 &&
        std::all_of(draw.third.begin(), draw.third.end(), [](const std::string& number) {
            return DigitsOfLength(number, kPostcardThirdDigits);
        });
    if (!thirdSound) {
        return BoxFault(PostcardField::Third, "3等は下 " + std::to_string(kPostcardThirdDigits) +
                                                  " けたの数字を 2 つか 3 つ入力してください。");
    }
    // The same order as kPostcardClassNames and draw.prizes; a change to one must be made in all
    // three, or a fault would point at the wrong box.
    constexpr std::array<PostcardField, 3> prizeFields{
        PostcardField::FirstPrize, PostcardField::SecondPrize, PostcardField::ThirdPrize};
    for (std::size_t i = 0; i < draw.prizes.size(); ++i) {
        if (std::string fault = PrizeTextFault(kPostcardClassNames[i], draw.prizes[i]);
            !fault.empty()) {
            return BoxFault(prizeFields[i], std::move(fault));
        }
    }
    // The loop takes references, so PostcardExtraClassFault finds each class by its address and
    // reports its place.
    for (const PostcardExtraClass& extra : draw.extras) {
        if (std::optional<PostcardFault> fault = PostcardExtraClassFault(extra, draw, encode)) {
            return fault;
        }
    }
    if (draw.claim) {
        std::string claimFault = ClaimPeriodFault(*draw.claim);
        if (!claimFault.empty()) {
            return BoxFault(PostcardField::ClaimEnd, std::move(claimFault));
        }
    }
    return std::nullopt;
}

// A 1等 of 123456 gives the pair "*", "123456", which only the whole number matches; a 3等 of 12
// gives "*", "*12", which any number ending in 12 matches. Those three classes apply to every
// group, while an extra class brings its own group pattern.
std::vector<PrizeListClass> PostcardPrizeList(const PostcardDraw& draw)
{
    PrizeListClass third{"3等", {}};
    for (const std::string& number : draw.third) {
        third.pairs.emplace_back("*", "*" + number);
    }
    std::vector<PrizeListClass> list{
        {"1等", {{"*", draw.first}}}, {"2等", {{"*", "*" + draw.second}}}, third};
    for (const PostcardExtraClass& extra : draw.extras) {
        PrizeListClass cls{extra.name, {}};
        for (const std::string& number : extra.numbers) {
            cls.pairs.emplace_back(extra.group, LastDigitsPattern(number));
        }
        list.push_back(std::move(cls));
    }
    return list;
}

std::string PostcardWinningFile(const PostcardDraw& draw, Cp932Encoder encode)
{
    return PrizeListFile(PostcardPrizeList(draw), encode);
}

// The first year counts as 1, not 0, hence the + 1: 2019 gives 1 and 2020 gives 2.
int ReiwaYear(int year)
{
    return year - kPostcardFirstYear + 1;
}

std::string PostcardTitle(int year)
{
    return std::to_string(year) + "年（令和" + std::to_string(ReiwaYear(year)) +
           "年）お年玉付郵便はがき";
}

// Sets no draw date, as a postcard draw holds none. Prizes follow the order of the prize list, 1等
// to 3等 and then the extras, and carry the class names used there. A class without a typed prize
// gets no record, not an empty one.
DrawEntry PostcardEntry(const PostcardDraw& draw)
{
    DrawEntry entry;
    entry.lottery = "お年玉付郵便はがき";
    entry.year = draw.year;
    entry.title = PostcardTitle(draw.year);
    entry.claim = draw.claim;
    entry.own = true;
    const auto addPrize = [&](const std::string& className, const std::string& typed) {
        if (!typed.empty()) {
            entry.prizes.push_back(ClassPrize{className, TypedPrize(typed)});
        }
    };
    for (std::size_t i = 0; i < draw.prizes.size(); ++i) {
        addPrize(kPostcardClassNames[i], draw.prizes[i]);
    }
    for (const PostcardExtraClass& extra : draw.extras) {
        addPrize(extra.name, extra.prize);
    }
    return entry;
}

} // namespace kasuberu
