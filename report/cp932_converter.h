#pragma once
// The platform's own code page 932 converter, behind the codec (cp932_codec.h): iconv on Linux
// and macOS (cp932_converter_posix.cpp), the Windows code page calls on Windows
// (cp932_converter_win.cpp). Both follow the same rules, which a shared table test pins.

#include <string>
#include <string_view>

namespace kasuberu::cp932 {

// Decodes bytes: each byte that starts no valid character (a bad lead byte, a lead byte whose
// next byte is no trail for it, a lead byte cut off at the end) becomes U+FFFD and decoding
// goes on with the next byte.
std::string Decode(std::string_view bytes);

// Encodes the whole of utf8, appending to out; false when the converter refuses any of it.
// A converter may put a look-alike in place of a character (best fit): the codec checks that.
bool Encode(std::string_view utf8, std::string& out);

// True when the converter can be used.
bool Available();

} // namespace kasuberu::cp932
