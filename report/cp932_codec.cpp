#include "report/cp932_codec.h"

#include "report/cp932_converter.h"

namespace kasuberu {
namespace {

// Length of the UTF-8 character that starts with lead (1 for a byte that starts none).
std::size_t Utf8CharLength(unsigned char lead)
{
    if (lead >= 0xf0) {
        return 4;
    }
    if (lead >= 0xe0) {
        return 3;
    }
    return lead >= 0xc0 ? 2 : 1;
}

// Encodes text when it reads back as itself: that refuses both the characters the converter
// rejects and those it would store as a look-alike.
bool EncodeFaithfully(std::string_view utf8, std::string& out)
{
    return cp932::Encode(utf8, out) && cp932::Decode(out) == utf8;
}

// Offset of the first character that cannot be encoded faithfully.
std::size_t FirstUnfaithfulCharacter(std::string_view utf8)
{
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::size_t len = Utf8CharLength(static_cast<unsigned char>(utf8[pos]));
        std::string encoded;
        if (!EncodeFaithfully(utf8.substr(pos, len), encoded)) {
            return pos;
        }
        pos += len;
    }
    return pos;
}

} // namespace

std::string Cp932ToUtf8(std::string_view bytes)
{
    return cp932::Decode(bytes);
}

bool Utf8ToCp932(std::string_view utf8, std::string& out, std::size_t* badOffset)
{
    std::string encoded;
    if (EncodeFaithfully(utf8, encoded)) {
        out = std::move(encoded);
        return true;
    }
    if (badOffset != nullptr) {
        *badOffset = FirstUnfaithfulCharacter(utf8);
    }
    return false;
}

std::string Utf8ToCp932Replacing(std::string_view utf8)
{
    std::string out;
    if (Utf8ToCp932(utf8, out)) {
        return out;
    }
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::size_t len = Utf8CharLength(static_cast<unsigned char>(utf8[pos]));
        std::string encoded;
        out += EncodeFaithfully(utf8.substr(pos, len), encoded) ? encoded : std::string("?");
        pos += len;
    }
    return out;
}

bool Cp932Available()
{
    return cp932::Available();
}

} // namespace kasuberu
