// The code page 932 converter on Windows: MultiByteToWideChar and WideCharToMultiByte, refusing
// invalid bytes (MB_ERR_INVALID_CHARS) and look-alike substitutes (WC_NO_BEST_FIT_CHARS).

#include "report/cp932_converter.h"

#include <windows.h>

namespace kasuberu::cp932 {
namespace {

constexpr UINT kCodePage = 932;
constexpr std::string_view kReplacement = "\xef\xbf\xbd"; // U+FFFD in UTF-8

// Windows gives the single bytes 0x80, 0xA0 and 0xFD..0xFF private meanings (U+0080, U+F8F0..
// U+F8F3) that are not code page 932 characters; like iconv, they are refused here.
bool IsSingleByteCharacter(unsigned char byte)
{
    return byte < 0x80 || (byte >= 0xa1 && byte <= 0xdf);
}

// Appends the UTF-8 of one code page 932 character; false when it is not valid.
bool AppendCharacter(std::string_view character, std::string& out)
{
    wchar_t wide[2];
    const int wideLen = MultiByteToWideChar(kCodePage, MB_ERR_INVALID_CHARS, character.data(),
                                            static_cast<int>(character.size()), wide, 2);
    if (wideLen <= 0) {
        return false;
    }
    char utf8[8];
    const int utf8Len =
        WideCharToMultiByte(CP_UTF8, 0, wide, wideLen, utf8, sizeof utf8, nullptr, nullptr);
    if (utf8Len <= 0) {
        return false;
    }
    out.append(utf8, static_cast<std::size_t>(utf8Len));
    return true;
}

} // namespace

std::string Decode(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() * 3 / 2);
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[pos]);
        if (lead < 0x80) {
            out += static_cast<char>(lead);
            ++pos;
        } else if (IsDBCSLeadByteEx(kCodePage, lead)) {
            // A pair that is no character gives U+FFFD for its lead byte alone: the next
            // byte, such as the TAB after a cut-off name, is decoded on its own, not lost.
            const bool valid = pos + 1 < bytes.size() && AppendCharacter(bytes.substr(pos, 2), out);
            if (!valid) {
                out += kReplacement;
            }
            pos += valid ? 2 : 1;
        } else {
            if (!IsSingleByteCharacter(lead) || !AppendCharacter(bytes.substr(pos, 1), out)) {
                out += kReplacement;
            }
            ++pos;
        }
    }
    return out;
}

bool Encode(std::string_view utf8, std::string& out)
{
    if (utf8.empty()) {
        return true;
    }
    const int utf8Len = static_cast<int>(utf8.size());
    const int wideLen =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), utf8Len, nullptr, 0);
    if (wideLen <= 0) {
        return false;
    }
    std::wstring wide(static_cast<std::size_t>(wideLen), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), utf8Len, wide.data(), wideLen);
    BOOL usedDefault = FALSE;
    const int len = WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, wide.data(), wideLen,
                                        nullptr, 0, nullptr, &usedDefault);
    if (len <= 0 || usedDefault) {
        return false;
    }
    const std::size_t start = out.size();
    out.resize(start + static_cast<std::size_t>(len));
    WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, wide.data(), wideLen, out.data() + start,
                        len, nullptr, nullptr);
    return true;
}

bool Available()
{
    return IsValidCodePage(kCodePage) != 0;
}

} // namespace kasuberu::cp932
