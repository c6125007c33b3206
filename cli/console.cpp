#include "cli/console.h"

#include "cli/cli_texts.h"
#include "cli/console_output.h"
#include "cli/terminal_text.h"
#include "report/cp932_codec.h"

namespace kasuberu {
namespace {

// Lines are written in blocks of about this size, so that memory stays small and warm: a
// short-lived process pays more for each new page of memory than for a few more writes.
constexpr std::size_t kBlockSize = 16 * 1024;
// Room for a block's last line as well, so that the buffer is allocated once.
constexpr std::size_t kBufferSize = kBlockSize + 2048;

} // namespace

Console::Console(TextEncoding encoding, std::FILE* out, std::FILE* err, bool tailsInUtf8)
    : m_encoding(encoding), m_out(out), m_outIsTerminal(IsTerminal(out)), m_err(err),
      m_tailsInUtf8(tailsInUtf8)
{
    m_lines.reserve(kBufferSize);
}

void Console::Line(std::span<const std::string_view> fields)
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
    if (m_lines.size() >= kBlockSize) {
        WritePending();
    }
}

void Console::TextLine(std::initializer_list<std::string_view> utf8Fields)
{
    WritePending();
    std::string line;
    bool first = true;
    for (std::string_view field : utf8Fields) {
        if (!first) {
            line += '\t';
        }
        line += TerminalText(field, m_encoding);
        first = false;
    }
    line += '\n';
    m_failed = !WriteOutput(m_out, line, m_encoding) || m_failed;
}

void Console::Text(std::string_view text)
{
    m_lines += text;
}

void Console::Csv(std::string_view utf8)
{
    WritePending();
    if (m_outIsTerminal) {
        m_failed = !WriteOutput(m_out, TerminalCsv(utf8), TextEncoding::Utf8) || m_failed;
        return;
    }
    m_failed = std::fwrite(utf8.data(), 1, utf8.size(), m_out) != utf8.size() || m_failed;
}

bool Console::Flush()
{
    WritePending();
    if (std::fflush(m_out) != 0 || m_failed) {
        Error(kWriteFailed);
        return false;
    }
    return true;
}

void Console::WritePending()
{
    // Converted block by block: a block ends with a whole line, and neither TAB nor LF can be
    // the second byte of a double-byte character, so no field's bytes run into the next one's.
    // A ticket's or a class's name comes from a file that anyone may have written: on a
    // terminal its escape sequences could recolour it, set its title or its clipboard. Scripts
    // reading a file or a pipe get the file's bytes.
    const std::string text =
        m_outIsTerminal ? TerminalLines(Encoded(m_lines), m_encoding) : Encoded(m_lines);
    m_lines.clear();
    m_failed = !WriteOutput(m_out, text, m_encoding) || m_failed;
}

void Console::Error(std::string_view message, std::string_view tail)
{
    std::string line = Encoded(message);
    if (!tail.empty()) {
        line += ": ";
        line += Tail(tail);
    }
    line += '\n';
    WriteOutput(m_err, line, m_encoding);
}

void Console::ErrorText(std::string_view text)
{
    const std::string encoded = Encoded(text);
    WriteOutput(m_err, encoded, m_encoding);
}

std::string Console::Encoded(std::string_view cp932) const
{
    return m_encoding == TextEncoding::Utf8 ? Cp932ToUtf8(cp932) : std::string(cp932);
}

std::string Console::Tail(std::string_view tail) const
{
    std::string converted;
    if (m_tailsInUtf8 && m_encoding == TextEncoding::Cp932 && Utf8ToCp932(tail, converted)) {
        return converted;
    }
    return std::string(tail);
}

} // namespace kasuberu
