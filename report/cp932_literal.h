#pragma once
// The program's own fixed texts are written as UTF-8 in the source; the store and the lists hold
// code page 932 bytes. Cp932Literal converts such a text once and keeps the bytes for the whole
// run, so a constant can be initialised with it at start-up.

#include <string_view>

namespace kasuberu {

// The code page 932 bytes of a UTF-8 text of ours, NUL-terminated and valid until the program
// ends. When the text cannot be converted (no converter; the start-up check reports that) the
// UTF-8 bytes are kept instead.
const char* Cp932Literal(std::string_view utf8);

} // namespace kasuberu
