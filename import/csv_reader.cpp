#include "import/csv_reader.h"

#include "import/text_validity.h"
#include "report/cp932_codec.h"
#include "report/messages.h"
#include "store/line_reader.h"
#include "store/records.h"

#include <cstdio>
#include <filesystem>

namespace kasuberu {

const int kCsvRecordsKept = kSearchCapacity + 1;

namespace {

constexpr std::size_t kChunkSize = 64 * 1024;

// The RFC 4180 state machine over raw bytes. Commas, quotes, CR and LF are never part of a
// UTF-8 or code page 932 double-byte character, so fields split the same in both encodings and
// are decoded once the encoding is known.
class CsvParser
{
public:
    // Takes a chunk; false once the input is found bad (status and line set).
    bool Feed(std::string_view chunk);
    // Ends the input and settles the encoding.
    void Finish();
    CsvTable& Table() { return m_table; }

private:
    enum class State
    {
        FieldStart,
        Unquoted,
        Quoted,
        QuoteSeen, // a quote inside a quoted field: its end, or the first of a doubled pair
    };

    bool Byte(char c);
    bool CheckEncoding(std::uint8_t byte);
    void Append(char c);
    void EndField();
    void EndRecord();
    void NewLine(char c);
    bool Fail(CsvStatus status, int line);

    CsvTable m_table;
    Utf8Validity m_utf8;
    Cp932Validity m_cp932;
    bool m_started = false; // the byte-order mark has been looked for
    bool m_bom = false;
    std::string m_bomPrefix; // the first bytes, until the mark can be told
    State m_state = State::FieldStart;
    int m_line = 1;
    int m_quoteLine = 0;
    bool m_afterCr = false;
    bool m_inRecord = false;
    CsvRecord m_record{0, {}};
    CsvField m_field;
};

bool CsvParser::Fail(CsvStatus status, int line)
{
    m_table.status = status;
    m_table.errorLine = line;
    return false;
}

bool CsvParser::Feed(std::string_view chunk)
{
    if (!m_started) {
        // The mark may straddle the first chunks of a byte-at-a-time feed.
        constexpr std::string_view kBom = "\xef\xbb\xbf";
        const std::size_t take = std::min(kBom.size() - m_bomPrefix.size(), chunk.size());
        m_bomPrefix.append(chunk.substr(0, take));
        chunk.remove_prefix(take);
        if (m_bomPrefix.size() < kBom.size() && kBom.substr(0, m_bomPrefix.size()) == m_bomPrefix) {
            return true;
        }
        m_started = true;
        m_bom = m_bomPrefix == kBom;
        if (!m_bom) {
            for (char c : m_bomPrefix) {
                if (!Byte(c)) {
                    return false;
                }
            }
        }
    }
    for (char c : chunk) {
        if (!Byte(c)) {
            return false;
        }
    }
    return true;
}

bool CsvParser::CheckEncoding(std::uint8_t byte)
{
    if (byte == 0) {
        return Fail(CsvStatus::Binary, m_line);
    }
    const bool utf8 = m_utf8.Feed(byte);
    const bool cp932 = m_cp932.Feed(byte);
    if (m_bom ? !utf8 : !utf8 && !cp932) {
        return Fail(CsvStatus::NotText, m_line);
    }
    return true;
}

bool CsvParser::Byte(char c)
{
    if (!CheckEncoding(static_cast<std::uint8_t>(c))) {
        return false;
    }
    if (m_afterCr) {
        m_afterCr = false;
        if (c == '\n') {
            // The LF of a CR LF pair: the line was already counted.
            if (m_state == State::Quoted) {
                Append(c);
            }
            return true;
        }
    }
    if (!m_inRecord) {
        m_inRecord = true;
        m_record.line = m_line;
    }
    switch (m_state) {
    case State::Quoted:
        if (c == '"') {
            m_state = State::QuoteSeen;
        } else {
            Append(c);
            NewLine(c);
        }
        return true;
    case State::QuoteSeen:
        if (c == '"') {
            Append(c);
            m_state = State::Quoted;
            return true;
        }
        if (c != ',' && c != '\r' && c != '\n') {
            return Fail(CsvStatus::UnbalancedQuote, m_line);
        }
        break;
    case State::FieldStart:
        if (c == '"') {
            m_state = State::Quoted;
            m_quoteLine = m_line;
            return true;
        }
        break;
    case State::Unquoted:
        break;
    }
    if (c == ',') {
        EndField();
        m_state = State::FieldStart;
    } else if (c == '\r' || c == '\n') {
        EndRecord();
        NewLine(c);
    } else {
        Append(c);
        m_state = State::Unquoted;
    }
    return true;
}

void CsvParser::NewLine(char c)
{
    if (c == '\r' || c == '\n') {
        ++m_line;
        m_afterCr = c == '\r';
    }
}

void CsvParser::Append(char c)
{
    if (m_field.text.size() < kCsvFieldKeep) {
        m_field.text += c;
    } else {
        m_field.cut = true;
    }
}

void CsvParser::EndField()
{
    if (m_record.fields.size() < kCsvColumnsKept) {
        m_record.fields.push_back(std::move(m_field));
    }
    m_field = CsvField();
}

void CsvParser::EndRecord()
{
    EndField();
    m_state = State::FieldStart;
    m_inRecord = false;
    bool blank = true;
    for (const CsvField& field : m_record.fields) {
        blank = blank && field.text.empty() && !field.cut;
    }
    if (!blank) {
        if (m_table.records.size() < static_cast<std::size_t>(kCsvRecordsKept)) {
            m_table.records.push_back(std::move(m_record));
        } else {
            ++m_table.recordsNotKept;
        }
    }
    m_record = CsvRecord{0, {}};
}

void CsvParser::Finish()
{
    if (!m_started) {
        // A file shorter than the mark that begins like it.
        m_started = true;
        for (char c : m_bomPrefix) {
            if (!Byte(c)) {
                return;
            }
        }
    }
    if (m_state == State::Quoted) {
        Fail(CsvStatus::UnbalancedQuote, m_quoteLine);
        return;
    }
    if (m_inRecord) {
        EndRecord();
    }
    if (m_bom ? !m_utf8.Complete() : !m_utf8.Complete() && !m_cp932.Complete()) {
        Fail(CsvStatus::NotText, m_line);
        return;
    }
    m_table.encoding = m_bom               ? CsvEncoding::Utf8WithBom
                       : m_utf8.Complete() ? CsvEncoding::Utf8
                                           : CsvEncoding::Cp932;
    if (m_table.records.empty()) {
        Fail(CsvStatus::Empty, 0);
        return;
    }
    if (m_table.encoding == CsvEncoding::Cp932) {
        for (CsvRecord& record : m_table.records) {
            for (CsvField& field : record.fields) {
                field.text = Cp932ToUtf8(field.text);
            }
        }
    }
}

// Reads chunks through read until it gives none; the shared loop of both entry points.
template <typename ReadChunk>
CsvTable Parse(std::uint64_t total, const CsvProgress& progress, ReadChunk read)
{
    CsvParser parser;
    std::uint64_t done = 0;
    std::string_view chunk;
    while (read(chunk)) {
        done += chunk.size();
        if (!parser.Feed(chunk)) {
            break;
        }
        if (progress && !progress(done, total)) {
            parser.Table().status = CsvStatus::Cancelled;
            break;
        }
    }
    if (parser.Table().status == CsvStatus::Ok) {
        parser.Finish();
    }
    CsvTable table = std::move(parser.Table());
    if (table.status != CsvStatus::Ok) {
        table.records.clear();
        table.recordsNotKept = 0;
    }
    return table;
}

} // namespace

CsvTable ReadCsvBytes(std::string_view bytes, const CsvProgress& progress)
{
    std::size_t offset = 0;
    return Parse(bytes.size(), progress, [&](std::string_view& chunk) {
        chunk = bytes.substr(offset, kChunkSize);
        offset += chunk.size();
        return !chunk.empty();
    });
}

CsvTable ReadCsvFile(const std::filesystem::path& path, const CsvProgress& progress)
{
    std::FILE* file = OpenForReading(path);
    if (file == nullptr) {
        CsvTable table;
        table.status = CsvStatus::CannotOpen;
        return table;
    }
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    std::string buffer(kChunkSize, '\0');
    bool readFailed = false;
    CsvTable table = Parse(error ? 0 : size, progress, [&](std::string_view& chunk) {
        const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), file);
        readFailed = got == 0 && std::ferror(file) != 0;
        chunk = std::string_view(buffer.data(), got);
        return got > 0;
    });
    std::fclose(file);
    if (readFailed) {
        table = CsvTable();
        table.status = CsvStatus::CannotOpen;
    }
    return table;
}

const char* CsvEncodingName(CsvEncoding encoding)
{
    switch (encoding) {
    case CsvEncoding::Utf8:
        return "UTF-8";
    case CsvEncoding::Utf8WithBom:
        // UTF-8 (BOM付き)
        return "UTF-8 (BOM\x95\x74\x82\xab)";
    case CsvEncoding::Cp932:
        return "Shift-JIS";
    }
    return "";
}

const char* CsvStatusText(CsvStatus status)
{
    switch (status) {
    case CsvStatus::Ok:
        return "";
    case CsvStatus::CannotOpen:
        return kFileNotFound;
    case CsvStatus::Empty:
        // ファイルが空です
        return "\x83\x74\x83\x40\x83\x43\x83\x8b\x82\xaa\x8b\xf3\x82\xc5\x82\xb7";
    case CsvStatus::Binary:
        // バイナリファイルです
        return "\x83\x6f\x83\x43\x83\x69\x83\x8a\x83\x74\x83\x40\x83\x43\x83\x8b\x82\xc5\x82\xb7";
    case CsvStatus::NotText:
        // UTF-8 でも Shift-JIS でもありません
        return "UTF-8 \x82\xc5\x82\xe0 Shift-JIS \x82\xc5\x82\xe0\x82\xa0\x82\xe8\x82\xdc\x82\xb9"
               "\x82\xf1";
    case CsvStatus::UnbalancedQuote:
        // 引用符が閉じていません
        return "\x88\xf8\x97\x70\x95\x84\x82\xaa\x95\xc2\x82\xb6\x82\xc4\x82\xa2\x82\xdc\x82\xb9"
               "\x82\xf1";
    case CsvStatus::Cancelled:
        // 中止しました
        return "\x92\x86\x8e\x7e\x82\xb5\x82\xdc\x82\xb5\x82\xbd";
    }
    return "";
}

} // namespace kasuberu
