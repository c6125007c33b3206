#include "draws/postcard_draw.h"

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

} // namespace

std::string PostcardDrawFault(const PostcardDraw& draw)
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
    return {{"1等", {{"*", draw.first}}}, {"2等", {{"*", "*" + draw.second}}}, third};
}

std::string PostcardWinningFile(const PostcardDraw& draw)
{
    std::string bytes;
    int classNumber = 0;
    for (const PrizeListClass& cls : PostcardPrizeList(draw)) {
        // "1等" in code page 932: the class names are a digit and 等 (0x93 0x99).
        bytes +=
            std::to_string(++classNumber) + "\x93\x99," + std::to_string(cls.pairs.size()) + "\r\n";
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

DrawEntry PostcardEntry(const PostcardDraw& draw, const std::string& file)
{
    DrawEntry entry;
    entry.file = file;
    entry.name = file.substr(0, file.size() - 4);
    entry.lottery = "お年玉付郵便はがき";
    entry.year = draw.year;
    entry.title = PostcardTitle(draw.year);
    entry.claim = draw.claim;
    entry.own = true;
    return entry;
}

} // namespace kasuberu
