#pragma once
// One character of UTF-8 text at a time.

#include <cstddef>
#include <string>
#include <string_view>

namespace kasuberu {

// What NextUtf8Character gives for a byte that does not begin a well-formed character.
constexpr char32_t kNotUtf8 = 0xFFFFFFFF;

// Decodes the UTF-8 character at text[at], advancing at past it; kNotUtf8 for a byte that does
// not begin a well-formed character (an overlong form, a surrogate, a cut-off sequence), which
// is skipped alone.
char32_t NextUtf8Character(std::string_view text, std::size_t& at);

// text with each character that keep refuses, and each byte that begins no well-formed
// character, given as U+FFFD instead.
std::string Utf8WithReplacements(std::string_view text, bool (*keep)(char32_t));

// The whole character that begins at text[at], as long as its lead byte says.
std::string Utf8CharacterAt(std::string_view text, std::size_t at);

// A character's code as "U+1F600", which names it whether or not it can be shown (a zero-width
// space, say); empty for an empty text.
std::string CodePointName(std::string_view character);

} // namespace kasuberu
