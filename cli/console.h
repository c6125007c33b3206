#pragma once
// What kasuberu-check writes: result lines written in blocks, messages at once.
// Every text arrives as code page 932 bytes and leaves in the chosen encoding.

#include "cli/check_arguments.h"

#include <cstdio>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace kasuberu {

class Console
{
public:
    // tailsInUtf8: the error tails (arguments as given) are UTF-8, not in encoding.
    Console(TextEncoding encoding, std::FILE* out, std::FILE* err, bool tailsInUtf8 = false);

    // Adds one output line: the fields joined by TAB, ended by LF. On a terminal their control
    // characters are shown as replacements (TerminalLines); a file or a pipe gets them unchanged.
    void Line(std::span<const std::string_view> fields);
    void Line(std::initializer_list<std::string_view> fields)
    {
        Line(std::span(fields.begin(), fields.size()));
    }
    // Writes one output line of UTF-8 fields from outside the program (titles, paths) at once,
    // made safe for a terminal (TerminalText).
    void TextLine(std::initializer_list<std::string_view> utf8Fields);
    // Adds text that is already in lines.
    void Text(std::string_view text);
    // Writes the lines not yet written, then CSV text in UTF-8, whatever the encoding: unchanged
    // into a file or a pipe, on a terminal without its control characters (TerminalCsv).
    void Csv(std::string_view utf8);
    // Writes the lines not yet written. When any output could not be written, says so on the
    // error stream and returns false.
    bool Flush();
    // Writes a message line to the error stream, with an optional tail (a path or an argument
    // as the user gave it) after ": ", written unchanged when it is in the output's encoding.
    void Error(std::string_view message, std::string_view tail = {});
    // Writes text (already in lines) to the error stream.
    void ErrorText(std::string_view text);

private:
    std::string Encoded(std::string_view cp932) const;
    std::string Tail(std::string_view tail) const;
    void WritePending();

    TextEncoding m_encoding;
    std::FILE* m_out;
    bool m_outIsTerminal;
    std::FILE* m_err;
    bool m_tailsInUtf8;
    std::string m_lines; // whole lines in code page 932, not yet written
    bool m_failed = false;
};

} // namespace kasuberu
