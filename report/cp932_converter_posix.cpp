// The code page 932 converter on Linux and macOS: iconv's "CP932".

#include "report/cp932_converter.h"

#include <cerrno>
#include <iconv.h>

namespace kasuberu::cp932 {
namespace {

constexpr std::string_view kReplacement = "\xef\xbf\xbd"; // U+FFFD in UTF-8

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
    // Without a converter (Available is false) nothing decodes: every byte is replaced.
    while (!bytes.empty() && (!decoder.IsOpen() || decoder.Convert(bytes, out) != 0)) {
        out += kReplacement;
        bytes.remove_prefix(1);
    }
}

} // namespace

std::string Decode(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() * 3 / 2);
    while (!bytes.empty()) {
        // Bytes below 0x80 stand for themselves; copying them skips the converter, which
        // matters for lines that are mostly digits and tabs. 0x80 itself is no character and
        // goes to the converter, which refuses it.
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
    return out;
}

bool Encode(std::string_view utf8, std::string& out)
{
    const IconvHandle& encoder = Encoder();
    return encoder.IsOpen() && encoder.Convert(utf8, out) == 0;
}

bool Available()
{
    return Decoder().IsOpen() && Encoder().IsOpen();
}

} // namespace kasuberu::cp932
