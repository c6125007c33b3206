#include "report/utf8_character.h"

#include <cstdio>

namespace kasuberu {

char32_t NextUtf8Character(std::string_view text, std::size_t& at)
{
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) {
        return lead;
    }
    int length = 0;
    char32_t value = 0;
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 1, value = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 2, value = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 3, value = lead & 0x07, least = 0x10000;
    } else {
        return kNotUtf8;
    }
    if (at + static_cast<std::size_t>(length) > text.size()) {
        return kNotUtf8;
    }
    for (int i = 0; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
        if ((next & 0xC0) != 0x80) {
            return kNotUtf8;
        }
        value = (value << 6) | (next & 0x3F);
    }
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return kNotUtf8;
    }
    at += static_cast<std::size_t>(length);
    return value;
}

std::string Utf8WithReplacements(std::string_view text, bool (*keep)(char32_t))
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        const char32_t c = NextUtf8Character(text, at);
        if (c != kNotUtf8 && keep(c)) {
            out += text.substr(start, at - start);
        } else {
            out += "\uFFFD";
        }
    }
    return out;
}

std::string Utf8CharacterAt(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0xc0 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
    return std::string(text.substr(at, length));
}

std::string CodePointName(std::string_view character)
{
    if (character.empty()) {
        return {};
    }
    std::size_t at = 0;
    const char32_t code = NextUtf8Character(character, at);
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(code));
    return text;
}

} // namespace kasuberu
