#pragma once
// Code page 932 text at the window boundary: the store keeps bytes, the windows show Unicode.
// Every conversion between the two goes through here.

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace kasuberu {

// Decodes code page 932 bytes; a byte sequence that is not valid becomes U+FFFD.
QString FromCp932(std::string_view bytes);
// Encodes text to code page 932, or nothing when a character has no code page 932 form.
std::optional<std::string> ToCp932(const QString& text);
// The code page 932 size of text in bytes, or nothing when it cannot be encoded.
std::optional<qsizetype> Cp932Size(const QString& text);

} // namespace kasuberu
