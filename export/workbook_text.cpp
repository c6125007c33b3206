#include "export/workbook_text.h"

#include "report/utf8_character.h"

namespace kasuberu {
namespace {

bool FitsXml(char32_t c)
{
    return c >= 0x20 && (c < 0x7F || c > 0x9F) && c != 0xFFFE && c != 0xFFFF;
}

} // namespace

std::string WorkbookText(std::string_view utf8)
{
    return Utf8WithReplacements(utf8, FitsXml);
}

} // namespace kasuberu
