#pragma once
// Conversion between Shift-JIS (code page 932, with its NEC and IBM extensions) and UTF-8.
// The store keeps code page 932 bytes; only what is shown or typed is converted, here.
// Standard library only, so both the command-line checker and the windows use it.

#include <cstddef>
#include <string>
#include <string_view>

namespace kasuberu {

// Decodes code page 932 bytes to UTF-8. Each byte sequence that is not valid code page 932
// (a bad lead or trail byte, a lead byte cut off at the end) becomes U+FFFD and decoding goes
// on with the next byte.
std::string Cp932ToUtf8(std::string_view bytes);

// Encodes UTF-8 text to code page 932. Returns false when a character has no code page 932
// form of its own (no best-fit substitutes such as U+00A5 to 0x5C) or the input is not valid
// UTF-8; badOffset, when given, then receives the character's byte offset in utf8 and out is
// left unchanged.
bool Utf8ToCp932(std::string_view utf8, std::string& out, std::size_t* badOffset = nullptr);

// Encodes UTF-8 text to code page 932 as far as it can: each character without a code page 932
// form of its own, and each byte that begins no UTF-8 character, becomes '?'. For texts that
// must be written whole even so (a prize's name in a code page 932 file).
std::string Utf8ToCp932Replacing(std::string_view utf8);

// True when the platform's code page 932 converter can be used; checked once at start-up.
bool Cp932Available();

} // namespace kasuberu
