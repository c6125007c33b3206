#include "report/cp932_codec.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <iconv.h>
#endif

namespace kasuberu {
namespace {

constexpr std::string_view kReplacement = "\xef\xbf\xbd"; // U+FFFD in UTF-8

#ifdef _WIN32

constexpr UINT kCodePage = 932;

// A lead byte takes the next byte only when that can be a trail byte (0x40..0x7E, 0x80..0xFC):
// a bad one, such as the TAB after a cut-off name, is then decoded on its own, not lost.
std::size_t Cp932CharLength(std::string_view bytes, std::size_t pos)
{
    const BYTE lead = static_cast<BYTE>(bytes[pos]);
    if (!IsDBCSLeadByteEx(kCodePage, lead) || pos + 1 >= bytes.size()) {
        return 1;
    }
    const BYTE trail = static_cast<BYTE>(bytes[pos + 1]);
    return trail >= 0x40 && trail <= 0xfc && trail != 0x7f ? 2 : 1;
}

// Appends one code page 932 character, or U+FFFD when it is not valid.
void AppendDecoded(std::string_view character, std::string& out)
{
    wchar_t wide[2];
    const int wideLen = MultiByteToWideChar(kCodePage, MB_ERR_INVALID_CHARS, character.data(),
                                            static_cast<int>(character.size()), wide, 2);
    if (wideLen <= 0) {
        out += kReplacement;
        return;
    }
    char utf8[8];
    const int utf8Len = WideCharToMultiByte(CP_UTF8, 0, wide, wideLen, utf8, 8, nullptr, nullptr);
    out.append(utf8, static_cast<std::size_t>(utf8Len));
}

#else

// One converter per direction and thread, opened on first use: opening one costs far more than
// a short conversion, and the windows and the checker convert field by field.
class IconvHandle
{
public:
    IconvHandle(const char* to, const char* from) : m_handle(iconv_open(to, from)) {}
    ~IconvHandle()
    {
        if (IsOpen()) {
            iconv_close(m_handle);
        }
    }
    IconvHandle(const IconvHandle&) = delete;
    IconvHandle& operator=(const IconvHandle&) = delete;

    bool IsOpen() const { return m_handle != reinterpret_cast<iconv_t>(-1); }
    // Converts as much of in as it can; returns errno of the stop (0 when all of it went).
    int Convert(std::string_view& in, std::string& out) const;

private:
    iconv_t m_handle;
};

int IconvHandle::Convert(std::string_view& in, std::string& out) const
{
    iconv(m_handle, nullptr, nullptr, nullptr, nullptr);
    char* inPtr = const_cast<char*>(in.data());
    std::size_t inLeft = in.size();
    int error = 0;
    while (inLeft > 0) {
        char buffer[1024];
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t rc = iconv(m_handle, &inPtr, &inLeft, &outPtr, &outLeft);
        out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
        if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) {
            error = errno;
            break;
        }
    }
    in.remove_prefix(in.size() - inLeft);
    return error;
}

const IconvHandle& Decoder()
{
    thread_local const IconvHandle handle("UTF-8", "CP932");
    return handle;
}

const IconvHandle& Encoder()
{
    thread_local const IconvHandle handle("CP932", "UTF-8");
    return handle;
}

// Decodes bytes, replacing each bad or cut-off sequence's first byte with U+FFFD.
void DecodeRun(std::string_view bytes, std::string& out)
{
    const IconvHandle& decoder = Decoder();
    // Without a converter (Cp932Available is false) nothing decodes: every byte is replaced.
    while (!bytes.empty() && (!decoder.IsOpen() || decoder.Convert(bytes, out) != 0)) {
        out += kReplacement;
        bytes.remove_prefix(1);
    }
}

#endif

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

bool EncodeAll(std::string_view utf8, std::string& out)
{
#ifdef _WIN32
    const int wideLen = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(),
                                            static_cast<int>(utf8.size()), nullptr, 0);
    if (wideLen <= 0) {
        return utf8.empty();
    }
    std::wstring wide(static_cast<std::size_t>(wideLen), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), static_cast<int>(utf8.size()),
                        wide.data(), wideLen);
    BOOL usedDefault = FALSE;
    const int len = WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, wide.data(), wideLen,
                                        nullptr, 0, nullptr, &usedDefault);
    if (len <= 0 || usedDefault) {
        return false;
    }
    out.assign(static_cast<std::size_t>(len), '\0');
    WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, wide.data(), wideLen, out.data(), len,
                        nullptr, nullptr);
    return true;
#else
    const IconvHandle& encoder = Encoder();
    return encoder.IsOpen() && encoder.Convert(utf8, out) == 0;
#endif
}

// Offset of the first character whose encoding does not decode back to itself: one that the
// converter refused or replaced by a look-alike (best fit).
std::size_t FirstUnfaithfulCharacter(std::string_view utf8)
{
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::size_t len = Utf8CharLength(static_cast<unsigned char>(utf8[pos]));
        const std::string_view character = utf8.substr(pos, len);
        std::string encoded;
        if (!EncodeAll(character, encoded) || Cp932ToUtf8(encoded) != character) {
            return pos;
        }
        pos += len;
    }
    return pos;
}

} // namespace

std::string Cp932ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() * 3 / 2);
#ifdef _WIN32
    for (std::size_t pos = 0; pos < bytes.size();) {
        const std::size_t len = Cp932CharLength(bytes, pos);
        AppendDecoded(bytes.substr(pos, len), out);
        pos += len;
    }
#else
    while (!bytes.empty()) {
        // Bytes below 0x80 stand for themselves; copying them skips the converter, which
        // matters for lines that are mostly digits and tabs.
        std::size_t ascii = 0;
        while (ascii < bytes.size() && static_cast<unsigned char>(bytes[ascii]) < 0x80) {
            ++ascii;
        }
        out.append(bytes.data(), ascii);
        bytes.remove_prefix(ascii);
        // No trail byte is below 0x40, so a character never spans the end of this run.
        std::size_t run = 0;
        while (run < bytes.size() && static_cast<unsigned char>(bytes[run]) >= 0x40) {
            ++run;
        }
        DecodeRun(bytes.substr(0, run), out);
        bytes.remove_prefix(run);
    }
#endif
    return out;
}

bool Utf8ToCp932(std::string_view utf8, std::string& out, std::size_t* badOffset)
{
    std::string encoded;
    // Encoding then decoding must give back the text: that refuses both the characters the
    // converter rejects and those it would store as a look-alike.
    if (EncodeAll(utf8, encoded) && Cp932ToUtf8(encoded) == utf8) {
        out = std::move(encoded);
        return true;
    }
    if (badOffset != nullptr) {
        *badOffset = FirstUnfaithfulCharacter(utf8);
    }
    return false;
}

bool Cp932Available()
{
#ifdef _WIN32
    return IsValidCodePage(kCodePage) != 0;
#else
    return Decoder().IsOpen() && Encoder().IsOpen();
#endif
}

} // namespace kasuberu
