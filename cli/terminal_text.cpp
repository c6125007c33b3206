#include "cli/terminal_text.h"

#include "report/cp932_codec.h"
#include "report/utf8_character.h"

namespace kasuberu {
namespace {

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
        const char32_t c = NextUtf8Character(utf8, at);
        if (c == kNotUtf8 || IsControl(c)) {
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
