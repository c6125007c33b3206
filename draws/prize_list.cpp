#include "draws/prize_list.h"

#include "store/records.h"

#include <algorithm>

namespace kasuberu {

std::string PrizeListFile(const std::vector<PrizeListClass>& list, Cp932Encoder encode)
{
    std::vector<WinningFileClass> classes = list;
    for (WinningFileClass& cls : classes) {
        std::string name;
        encode(cls.name, name, nullptr);
        cls.name = std::move(name);
    }
    return WinningFileBytes(classes);
}

std::string ClassNameFault(const std::string& name, Cp932Encoder encode)
{
    // Control characters are below 0x20 or 0x7F in UTF-8 and code page 932 alike (a trail
    // byte is never below 0x40), and a comma would split the file's class line.
    if (std::any_of(name.begin(), name.end(), [](char c) {
            return (static_cast<unsigned char>(c) < 0x20) || c == 0x7F || c == ',';
        })) {
        return "の名前に制御文字や , は使えません。";
    }
    std::string bytes;
    if (!encode(name, bytes, nullptr)) {
        return "の名前に Shift-JIS で表せない文字があります。";
    }
    if (bytes.size() > static_cast<std::size_t>(kNameLimit)) {
        return "の名前が長すぎます（Shift-JIS で " + std::to_string(kNameLimit) + " バイトまで）。";
    }
    return {};
}

bool DigitsOfLength(std::string_view text, std::size_t length)
{
    return text.size() == length &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace kasuberu
