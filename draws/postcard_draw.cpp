#include "draws/postcard_draw.h"

#include "store/records.h"

#include <algorithm>
#include <utility>

namespace kasuberu {
namespace {

// The first year of 令和.
constexpr int kReiwaFrom = 2019;

bool DigitsOfLength(const std::string& text, std::size_t length)
{
    if (text.size() != length) {
        return false;
    }
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

bool GroupPattern(const std::string& text)
{
    return !text.empty() && text.size() <= static_cast<std::size_t>(kGroupLimit) &&
           std::all_of(text.begin(), text.end(),
                       [](char c) { return c == '*' || (c >= '0' && c <= '9'); });
}

// The number pattern of the last digits: all six digits stand alone, fewer match any start.
std::string LastDigitsPattern(const std::string& digits)
{
    return digits.size() == 6 ? digits : "*" + digits;
}

} // namespace

std::string PostcardExtraClassFault(const PostcardExtraClass& extra, const PostcardDraw& draw,
                                    Cp932Encoder encode)
{
    // 1等, 2等 and 3等 take three of the table's classes.
    const bool joining =
        std::none_of(draw.extras.begin(), draw.extras.end(),
                     [&](const PostcardExtraClass& other) { return &other == &extra; });
    if (draw.extras.size() + (joining ? 1 : 0) > static_cast<std::size_t>(kPrizeCapacity - 3)) {
        return "追加の賞は " + std::to_string(kPrizeCapacity - 3) + " までです。";
    }
    if (extra.name.empty()) {
        return "追加の賞の名前を入力してください。";
    }
    const std::string named = "「" + extra.name + "」";
    // Control characters are below 0x20 or 0x7F in UTF-8 and code page 932 alike (a trail
    // byte is never below 0x40), and a comma would split the file's class line.
    if (std::any_of(extra.name.begin(), extra.name.end(), [](char c) {
            return (static_cast<unsigned char>(c) < 0x20) || c == 0x7F || c == ',';
        })) {
        return named + "の名前に制御文字や , は使えません。";
    }
    std::string bytes;
    if (!encode(extra.name, bytes, nullptr)) {
        return named + "の名前に Shift-JIS で表せない文字があります。";
    }
    if (bytes.size() > static_cast<std::size_t>(kNameLimit)) {
        return named + "の名前が長すぎます（Shift-JIS で " + std::to_string(kNameLimit) +
               " バイトまで）。";
    }
    const auto sameName = [&](const PostcardExtraClass& other) {
        return &other != &extra && other.name == extra.name;
    };
    if (extra.name == "1等" || extra.name == "2等" || extra.name == "3等" ||
        std::any_of(draw.extras.begin(), draw.extras.end(), sameName)) {
        return named + "はほかの賞と同じ名前です。";
    }
    if (extra.digits < 1 || extra.digits > 6) {
        return named + "のけた数は 1 から 6 で入力してください。";
    }
    const std::string numbersFault = named + "は下 " + std::to_string(extra.digits) +
                                     " けたの数字を 1 つから " + std::to_string(kPairCapacity) +
                                     " 個まで入力してください。";
    if (extra.numbers.empty() || extra.numbers.size() > static_cast<std::size_t>(kPairCapacity)) {
        return numbersFault;
    }
    for (const std::string& number : extra.numbers) {
        if (!DigitsOfLength(number, static_cast<std::size_t>(extra.digits))) {
            return numbersFault;
        }
    }
    if (!GroupPattern(extra.group)) {
        return named + "の組は " + std::to_string(kGroupLimit) +
               " 文字までの数字と * で入力してください。";
    }
    return {};
}

std::string PostcardDrawFault(const PostcardDraw& draw, Cp932Encoder encode)
{
    if (draw.year < kReiwaFrom || draw.year > 9999) {
        return "年は 2019 以降の西暦で入力してください。";
    }
    if (!DigitsOfLength(draw.first, 6)) {
        return "1等は 6 けたの数字で入力してください。";
    }
    if (!DigitsOfLength(draw.second, 4)) {
        return "2等は下 4 けたの数字で入力してください。";
    }
    if (draw.third.size() < 2 || draw.third.size() > 3) {
        return "3等は下 2 けたの数字を 2 つか 3 つ入力してください。";
    }
    for (const std::string& number : draw.third) {
        if (!DigitsOfLength(number, 2)) {
            return "3等は下 2 けたの数字を 2 つか 3 つ入力してください。";
        }
    }
    for (const PostcardExtraClass& extra : draw.extras) {
        std::string fault = PostcardExtraClassFault(extra, draw, encode);
        if (!fault.empty()) {
            return fault;
        }
    }
    if (draw.claim && DaysBetween(draw.claim->from, draw.claim->to) < 0) {
        return "引換期間の終わりが始まりより前です。";
    }
    return {};
}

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
    std::string bytes;
    for (const PrizeListClass& cls : PostcardPrizeList(draw)) {
        std::string name;
        encode(cls.name, name, nullptr);
        bytes += name + "," + std::to_string(cls.pairs.size()) + "\r\n";
        for (const auto& [group, number] : cls.pairs) {
            bytes += group + "," + number + "\r\n";
        }
    }
    return bytes;
}

std::string PostcardTitle(int year)
{
    return std::to_string(year) + "年（令和" + std::to_string(year - kReiwaFrom + 1) +
           "年）お年玉付郵便はがき";
}

DrawEntry PostcardEntry(const PostcardDraw& draw)
{
    DrawEntry entry;
    entry.lottery = "お年玉付郵便はがき";
    entry.year = draw.year;
    entry.title = PostcardTitle(draw.year);
    entry.claim = draw.claim;
    entry.own = true;
    return entry;
}

} // namespace kasuberu
