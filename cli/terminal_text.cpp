#include "cli/terminal_text.h"

#include "report/cp932_codec.h"

namespace kasuberu {
namespace {

constexpr char32_t kBad = 0xFFFFFFFF;

// Decodes the UTF-8 character at text[at], advancing at; kBad for a byte that does not begin a
// well-formed character (an overlong form, a surrogate, a cut-off sequence), which is skipped
// alone.
char32_t NextCharacter(std::string_view text, std::size_t& at)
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
        return kBad;
    }
    if (at + static_cast<std::size_t>(length) > text.size()) {
        return kBad;
    }
    for (int i = 0; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
        if ((next & 0xC0) != 0x80) {
            return kBad;
        }
        value = (value << 6) | (next & 0x3F);
    }
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return kBad;
    }
    at += static_cast<std::size_t>(length);
    return value;
}

bool IsControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

} // namespace

std::string TerminalText(std::string_view utf8, TextEncoding encoding)
{
    const std::string_view replacement = encoding == TextEncoding::Utf8 ? "\uFFFD" : "?";
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const std::size_t start = at;
        const char32_t c = NextCharacter(utf8, at);
        if (c == kBad || IsControl(c)) {
            out += replacement;
            continue;
        }
        // Code page 932 holds the wave dash of "1月20日〜7月21日" only as the full-width tilde;
        // UTF-8 shows the same sign, so that both encodings read alike.
        const std::string_view character =
            c == U'\u301C' ? std::string_view("\uFF5E") : utf8.substr(start, at - start);
        if (encoding == TextEncoding::Utf8) {
            out += character;
            continue;
        }
        std::string bytes;
        if (Utf8ToCp932(character, bytes)) {
            out += bytes;
        } else {
            out += replacement;
        }
    }
    return out;
}

} // namespace kasuberu
