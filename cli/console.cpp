#include "cli/console.h"

#include "report/cp932_codec.h"

namespace kasuberu {

Console::Console(TextEncoding encoding, std::FILE* out, std::FILE* err)
    : m_encoding(encoding), m_out(out), m_err(err)
{
}

void Console::Line(std::initializer_list<std::string_view> fields)
{
    bool first = true;
    for (std::string_view field : fields) {
        if (!first) {
            m_lines += '\t';
        }
        m_lines += field;
        first = false;
    }
    m_lines += '\n';
}

void Console::Text(std::string_view text)
{
    m_lines += text;
}

bool Console::Flush()
{
    // Converted in one piece: neither TAB nor LF can be the second byte of a double-byte
    // character, so no field's bytes run into the next one's.
    const std::string text = Encoded(m_lines);
    m_lines.clear();
    return std::fwrite(text.data(), 1, text.size(), m_out) == text.size() &&
           std::fflush(m_out) == 0;
}

void Console::Error(std::string_view message, std::string_view tail)
{
    std::string line = Encoded(message);
    if (!tail.empty()) {
        line += ": ";
        line += tail;
    }
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), m_err);
}

void Console::ErrorText(std::string_view text)
{
    const std::string encoded = Encoded(text);
    std::fwrite(encoded.data(), 1, encoded.size(), m_err);
}

std::string Console::Encoded(std::string_view cp932) const
{
    return m_encoding == TextEncoding::Utf8 ? Cp932ToUtf8(cp932) : std::string(cp932);
}

} // namespace kasuberu
