#pragma once
// Text from outside the program (a catalogue's titles, a folder's path, a file's ticket names
// and class names) made safe for a terminal: no control character reaches it, so no escape
// sequence can move the cursor, change the title or colours, or hide a line.

#include "cli/check_arguments.h"

#include <string>
#include <string_view>

namespace kasuberu {

// UTF-8 text in the output's encoding. Control characters (C0, DEL, C1) and bytes that are not
// UTF-8 become a replacement: U+FFFD in UTF-8, '?' in code page 932, where every character it
// cannot hold becomes '?' as well. The wave dash is written as the full-width tilde, which code
// page 932 holds.
std::string TerminalText(std::string_view utf8, TextEncoding encoding);

// Lines already in the output's encoding, fields split by TAB and lines ended by LF, with every
// other control character (C0, DEL, C1; so the ESC of any escape sequence) and every byte that
// forms no character of the encoding replaced as TerminalText does.
std::string TerminalLines(std::string_view text, TextEncoding encoding);

// CSV text in UTF-8, lines ended by CR LF, as TerminalLines shows UTF-8 lines: the CR of a line
// end is kept, any other CR replaced.
std::string TerminalCsv(std::string_view utf8);

} // namespace kasuberu
