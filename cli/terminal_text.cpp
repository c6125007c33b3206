#include "cli/terminal_text.h"

#include "report/cp932_codec.h"
#include "report/utf8_character.h"

#include <algorithm>
#include <cstdint>

namespace kasuberu {
namespace {

bool IsControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

bool IsLayout(char32_t c)
{
    return c == '\t' || c == '\n';
}

bool ShownOnTerminal(char32_t c)
{
    return !IsControl(c) || IsLayout(c);
}

std::string_view Replacement(TextEncoding encoding)
{
    return encoding == TextEncoding::Utf8 ? "\uFFFD" : "?";
}

bool IsCp932Lead(std::uint8_t byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

bool IsCp932Trail(std::uint8_t byte)
{
    return byte >= 0x40 && byte <= 0xFC && byte != 0x7F;
}

// The length of the code page 932 character at text[at], 0 for a byte that begins none.
std::size_t Cp932CharacterLength(std::string_view text, std::size_t at)
{
    const auto byte = static_cast<std::uint8_t>(text[at]);
    if (IsCp932Lead(byte)) {
        const bool paired =
            at + 1 < text.size() && IsCp932Trail(static_cast<std::uint8_t>(text[at + 1]));
        return paired ? 2 : 0;
    }
    // The single bytes 80, A0 and FD..FF are no characters of code page 932's own either.
    return IsControl(byte) || byte == 0xA0 || byte >= 0xFD ? 0 : 1;
}

} // namespace

std::string TerminalText(std::string_view utf8, TextEncoding encoding)
{
    const std::string_view replacement = Replacement(encoding);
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

std::string TerminalLines(std::string_view text, TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf8) {
        return Utf8WithReplacements(text, ShownOnTerminal);
    }
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = Cp932CharacterLength(text, at);
        if (length > 0 || IsLayout(static_cast<std::uint8_t>(text[at]))) {
            out += text.substr(at, std::max<std::size_t>(length, 1));
        } else {
            out += Replacement(encoding);
        }
        at += std::max<std::size_t>(length, 1);
    }
    return out;
}

std::string TerminalCsv(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t start = 0; start < utf8.size();) {
        const std::size_t end = std::min(utf8.find("\r\n", start), utf8.size());
        out += TerminalLines(utf8.substr(start, end - start), TextEncoding::Utf8);
        if (end < utf8.size()) {
            out += "\r\n";
        }
        start = end + 2;
    }
    return out;
}

} // namespace kasuberu
