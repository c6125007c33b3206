#include "export/workbook_check.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace kasuberu {
namespace {

constexpr std::uint32_t kEndSignature = 0x06054b50;
constexpr std::uint32_t kDirectorySignature = 0x02014b50;
constexpr std::uint32_t kLocalSignature = 0x04034b50;
constexpr std::size_t kEndSize = 22;
constexpr std::size_t kDirectoryEntrySize = 46;
constexpr std::size_t kLocalHeaderSize = 30;
constexpr std::size_t kMaxCommentSize = 0xFFFF;
constexpr int kStored = 0;
constexpr int kDeflated = 8;
// Enough of a part's start to name its root element, and of its end to hold the closing tag.
constexpr std::size_t kKeptEnds = 256;

// A little-endian number of N bytes at bytes[at]; 0 past the end (the callers check the bounds).
template <int N> std::uint32_t Number(std::string_view bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (int i = N - 1; i >= 0; --i) {
        const std::size_t place = at + static_cast<std::size_t>(i);
        value =
            (value << 8) | (place < bytes.size() ? static_cast<unsigned char>(bytes[place]) : 0);
    }
    return value;
}

// One part as its directory entry describes it.
struct Part
{
    int method = 0;
    std::uint32_t checksum = 0;
    std::uint32_t packedSize = 0;
    std::uint32_t size = 0;
    std::string_view name;
    std::uint32_t headerAt = 0;
};

// What a part unpacks to: its size and checksum, and its first and last bytes.
class Unpacked
{
public:
    void add(const unsigned char* data, std::size_t size)
    {
        m_checksum = crc32(m_checksum, data, static_cast<uInt>(size));
        m_size += size;
        const std::string_view text(reinterpret_cast<const char*>(data), size);
        if (m_head.size() < kKeptEnds) {
            m_head += text.substr(0, kKeptEnds - m_head.size());
        }
        m_tail += text.substr(text.size() - std::min(text.size(), kKeptEnds));
        if (m_tail.size() > kKeptEnds) {
            m_tail.erase(0, m_tail.size() - kKeptEnds);
        }
    }

    std::size_t size() const { return m_size; }

    bool matches(const Part& part) const
    {
        return m_size == part.size && m_checksum == part.checksum;
    }

    // An XML part ends with the closing tag of the root element that its start names.
    bool xmlComplete() const
    {
        std::size_t at = 0;
        while ((at = m_head.find('<', at)) != std::string::npos && at + 1 < m_head.size() &&
               (m_head[at + 1] == '?' || m_head[at + 1] == '!')) {
            ++at;
        }
        if (at == std::string::npos) {
            return false;
        }
        const std::size_t end = m_head.find_first_of(" \t\r\n/>", at);
        if (end == std::string::npos) {
            return false;
        }
        const std::string closing = "</" + m_head.substr(at + 1, end - at - 1) + ">";
        const std::size_t last = m_tail.find_last_not_of(" \t\r\n");
        const std::string_view tail = std::string_view(m_tail).substr(0, last + 1);
        return last != std::string::npos && tail.size() >= closing.size() &&
               tail.substr(tail.size() - closing.size()) == closing;
    }

private:
    uLong m_checksum = crc32(0, nullptr, 0);
    std::size_t m_size = 0;
    std::string m_head;
    std::string m_tail;
};

// Inflates packed, stopping once it gives more than the part's size.
bool Inflate(std::string_view packed, const Part& part, Unpacked& unpacked)
{
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) {
        return false;
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    std::array<unsigned char, 65536> buffer;
    int status = Z_OK;
    while (status == Z_OK && unpacked.size() <= part.size) {
        stream.next_out = buffer.data();
        stream.avail_out = static_cast<uInt>(buffer.size());
        status = inflate(&stream, Z_NO_FLUSH);
        unpacked.add(buffer.data(), buffer.size() - stream.avail_out);
    }
    inflateEnd(&stream);
    return status == Z_STREAM_END && stream.avail_in == 0;
}

bool PartIsWhole(std::string_view bytes, const Part& part)
{
    if (Number<4>(bytes, part.headerAt) != kLocalSignature ||
        part.headerAt + kLocalHeaderSize > bytes.size()) {
        return false;
    }
    const std::size_t dataAt = part.headerAt + kLocalHeaderSize +
                               Number<2>(bytes, part.headerAt + 26) +
                               Number<2>(bytes, part.headerAt + 28);
    if (dataAt > bytes.size() || bytes.size() - dataAt < part.packedSize) {
        return false;
    }
    const std::string_view packed = bytes.substr(dataAt, part.packedSize);
    Unpacked unpacked;
    if (part.method == kStored) {
        unpacked.add(reinterpret_cast<const unsigned char*>(packed.data()), packed.size());
    } else if (part.method != kDeflated || !Inflate(packed, part, unpacked)) {
        return false;
    }
    const bool xml = part.name.ends_with(".xml") || part.name.ends_with(".rels");
    return unpacked.matches(part) && (!xml || unpacked.xmlComplete());
}

// The offset of the end-of-directory record, or npos.
std::size_t FindEnd(std::string_view bytes)
{
    if (bytes.size() < kEndSize) {
        return std::string_view::npos;
    }
    const std::size_t lowest = bytes.size() - std::min(bytes.size(), kEndSize + kMaxCommentSize);
    for (std::size_t at = bytes.size() - kEndSize + 1; at-- > lowest;) {
        if (Number<4>(bytes, at) == kEndSignature &&
            at + kEndSize + Number<2>(bytes, at + 20) == bytes.size()) {
            return at;
        }
    }
    return std::string_view::npos;
}

} // namespace

bool WorkbookIsWhole(std::string_view bytes)
{
    const std::size_t end = FindEnd(bytes);
    if (end == std::string_view::npos) {
        return false;
    }
    const std::uint32_t count = Number<2>(bytes, end + 10);
    const std::size_t directoryEnd =
        static_cast<std::size_t>(Number<4>(bytes, end + 16)) + Number<4>(bytes, end + 12);
    std::size_t at = Number<4>(bytes, end + 16);
    if (count == 0 || directoryEnd > end) {
        return false;
    }
    for (std::uint32_t n = 0; n < count; ++n) {
        if (at + kDirectoryEntrySize > directoryEnd ||
            Number<4>(bytes, at) != kDirectorySignature) {
            return false;
        }
        const std::size_t nameSize = Number<2>(bytes, at + 28);
        const std::size_t entrySize =
            kDirectoryEntrySize + nameSize + Number<2>(bytes, at + 30) + Number<2>(bytes, at + 32);
        if (entrySize > directoryEnd - at) {
            return false;
        }
        Part part;
        part.method = static_cast<int>(Number<2>(bytes, at + 10));
        part.checksum = Number<4>(bytes, at + 16);
        part.packedSize = Number<4>(bytes, at + 20);
        part.size = Number<4>(bytes, at + 24);
        part.name = bytes.substr(at + kDirectoryEntrySize, nameSize);
        part.headerAt = Number<4>(bytes, at + 42);
        if (!PartIsWhole(bytes, part)) {
            return false;
        }
        at += entrySize;
    }
    return at == directoryEnd;
}

} // namespace kasuberu
