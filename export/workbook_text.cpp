#include "export/workbook_text.h"

#include "report/utf8_character.h"

namespace kasuberu {
namespace {

bool FitsXml(char32_t c)
{
    return c != kNotUtf8 && c >= 0x20 && (c < 0x7F || c > 0x9F) && c != 0xFFFE && c != 0xFFFF;
}

} // namespace

std::string WorkbookText(std::string_view utf8)
{
    std::string text;
    text.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const std::size_t start = at;
        if (FitsXml(NextUtf8Character(utf8, at))) {
            text += utf8.substr(start, at - start);
        } else {
            text += "\uFFFD";
        }
    }
    return text;
}

} // namespace kasuberu
