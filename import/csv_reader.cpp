#include "import/csv_reader.h"

#include "import/text_validity.h"
#include "report/cp932_codec.h"
#include "report/cp932_literal.h"
#include "report/messages.h"
#include "store/line_reader.h"
#include "store/records.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace kasuberu {

const int kCsvRecordsKept = kSearchCapacity + 1;

namespace {

constexpr std::size_t kChunkSize = 64 * 1024;

// The length of the beginning of text, valid in the encoding of Validity, that ends on a whole
// character: a field cut in the middle of one shows none of it rather than a broken one.
template <typename Validity> std::size_t WholeCharacters(std::string_view text)
{
    Validity validity;
    std::size_t whole = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        validity.Feed(static_cast<std::uint8_t>(text[i]));
        if (validity.Complete()) {
            whole = i + 1;
        }
    }
    return whole;
}

// The RFC 4180 state machine over raw bytes. Commas, quotes, CR and LF are never part of a
// UTF-8 or code page 932 double-byte character, so fields split the same in both encodings and
// are decoded once the encoding is known.
class CsvParser
{
public:
    explicit CsvParser(const CsvReadOptions& options);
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

    void Start(bool bom);
    bool Byte(char c);
    bool CheckEncoding(std::uint8_t byte);
    void StartRecord();
    void Append(char c);
    void EndField();
    void EndRecord();
    void NewLine(char c);
    // The index in a record's fields of the current column, or -1 when it is not kept.
    int FieldSlot() const;
    // Moves to the current column: its slot and the bytes it keeps.
    void EnterColumn();
    bool Fail(CsvStatus status, int line);

    CsvTable m_table;
    CsvEncodingChoice m_choice;
    std::size_t m_recordsKept;
    std::vector<int> m_slots;         // by column: the index of its field in a record, or -1
    std::vector<std::size_t> m_keeps; // by column, when columns were asked for: the bytes kept
    std::size_t m_fieldKeep;
    bool m_cutKeepsText;
    Utf8Validity m_utf8;
    Cp932Validity m_cp932;
    bool m_allowUtf8 = false;
    bool m_allowCp932 = false;
    bool m_started = false; // the byte-order mark has been looked for
    bool m_bom = false;
    std::string m_bomPrefix; // the first bytes, until the mark can be told
    State m_state = State::FieldStart;
    int m_line = 1;
    int m_quoteLine = 0;
    bool m_afterCr = false;
    bool m_inRecord = false;
    bool m_keepRecord = false; // the current record is one of those kept, if it has text
    bool m_hasText = false;    // the current record has a byte in any field
    int m_slot = -1;           // FieldSlot() of the current column
    std::size_t m_keep = 0;    // the bytes the current field keeps
    std::size_t m_column = 0;  // the current column
    CsvRecord m_record{0, {}};
    CsvField m_field; // the field being read; its text's buffer is reused field after field
};

CsvParser::CsvParser(const CsvReadOptions& options)
    : m_choice(options.encoding),
      m_recordsKept(static_cast<std::size_t>(std::max(options.recordsKept, 0))),
      m_fieldKeep(options.fieldKeep), m_cutKeepsText(options.cutKeepsText)
{
    m_table.columns = options.columns;
    if (!options.columns.empty()) {
        m_slots.assign(kCsvColumnsKept, -1);
        m_keeps.assign(kCsvColumnsKept, 0);
        // Backwards, so that a column asked for in two places fills the first; it keeps what
        // the longer of their keeps needs.
        for (std::size_t i = options.columns.size(); i-- > 0;) {
            const int column = options.columns[i];
            if (column >= 0 && static_cast<std::size_t>(column) < kCsvColumnsKept) {
                const auto at = static_cast<std::size_t>(column);
                m_slots[at] = static_cast<int>(i);
                m_keeps[at] =
                    std::max(m_keeps[at],
                             i < options.columnKeep.size() ? options.columnKeep[i] : m_fieldKeep);
            }
        }
    }
    if (m_choice == CsvEncodingChoice::Cp932) {
        // Bytes that look like a mark are characters in code page 932.
        Start(false);
    }
}

void CsvParser::Start(bool bom)
{
    m_started = true;
    m_bom = bom;
    m_allowUtf8 = m_choice != CsvEncodingChoice::Cp932;
    m_allowCp932 =
        m_choice == CsvEncodingChoice::Cp932 || (m_choice == CsvEncodingChoice::Detect && !bom);
}

int CsvParser::FieldSlot() const
{
    if (!m_keepRecord || m_column >= kCsvColumnsKept) {
        return -1;
    }
    return m_slots.empty() ? static_cast<int>(m_column) : m_slots[m_column];
}

void CsvParser::EnterColumn()
{
    m_slot = FieldSlot();
    m_keep = m_slot < 0 || m_slots.empty() ? m_fieldKeep : m_keeps[m_column];
}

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
        Start(m_bomPrefix == kBom);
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
    const bool utf8 = m_allowUtf8 && m_utf8.Feed(byte);
    const bool cp932 = m_allowCp932 && m_cp932.Feed(byte);
    if (!utf8 && !cp932) {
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
        StartRecord();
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

void CsvParser::StartRecord()
{
    m_inRecord = true;
    m_record.line = m_line;
    m_keepRecord = m_table.records.size() < m_recordsKept;
    if (m_keepRecord && !m_slots.empty()) {
        m_record.fields.resize(m_table.columns.size());
    }
    m_column = 0;
    EnterColumn();
}

void CsvParser::Append(char c)
{
    m_hasText = true;
    if (m_slot < 0 || m_field.cut) {
        return;
    }
    if (m_field.text.size() < m_keep) {
        m_field.text += c;
    } else {
        m_field.cut = true;
        if (!m_cutKeepsText) {
            m_field.text.clear();
        }
    }
}

void CsvParser::EndField()
{
    if (m_slot >= 0) {
        // A copy holds just its bytes, where the text grown byte by byte may hold twice as many.
        CsvField field{std::string(m_field.text), m_field.cut};
        if (m_slots.empty()) {
            m_record.fields.push_back(std::move(field));
        } else {
            m_record.fields[static_cast<std::size_t>(m_slot)] = std::move(field);
        }
    }
    m_field.text.clear();
    m_field.cut = false;
    ++m_column;
    EnterColumn();
}

void CsvParser::EndRecord()
{
    EndField();
    m_state = State::FieldStart;
    m_inRecord = false;
    if (m_hasText) {
        m_table.columnCount =
            std::max(m_table.columnCount, static_cast<int>(std::min(m_column, kCsvColumnsKept)));
        if (m_keepRecord) {
            m_record.fields.shrink_to_fit();
            m_table.records.push_back(std::move(m_record));
        } else {
            ++m_table.recordsNotKept;
        }
    }
    m_hasText = false;
    m_record = CsvRecord{0, {}};
}

void CsvParser::Finish()
{
    if (!m_started) {
        // A file shorter than the mark that begins like it.
        Start(false);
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
    const bool utf8 = m_allowUtf8 && m_utf8.Complete();
    const bool cp932 = m_allowCp932 && m_cp932.Complete();
    if (!utf8 && !cp932) {
        Fail(CsvStatus::NotText, m_line);
        return;
    }
    m_table.encoding = m_bom  ? CsvEncoding::Utf8WithBom
                       : utf8 ? CsvEncoding::Utf8
                              : CsvEncoding::Cp932;
    if (m_table.records.empty() && m_table.recordsNotKept == 0) {
        Fail(CsvStatus::Empty, 0);
        return;
    }
    const bool decode = m_table.encoding == CsvEncoding::Cp932;
    for (CsvRecord& record : m_table.records) {
        for (CsvField& field : record.fields) {
            if (field.cut) {
                field.text.resize(decode ? WholeCharacters<Cp932Validity>(field.text)
                                         : WholeCharacters<Utf8Validity>(field.text));
            }
            if (decode) {
                field.text = Cp932ToUtf8(field.text);
                field.text.shrink_to_fit();
            }
        }
    }
}

// Reads chunks through read until it gives none; the shared loop of every entry point.
template <typename ReadChunk>
CsvTable Parse(std::uint64_t total, const CsvReadOptions& options, const CsvProgress& progress,
               ReadChunk read)
{
    CsvParser parser(options);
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
        table.columnCount = 0;
    }
    return table;
}

CsvTable Failed(CsvStatus status)
{
    CsvTable table;
    table.status = status;
    return table;
}

} // namespace

const CsvField& CsvTable::Field(const CsvRecord& record, int column) const
{
    static const CsvField empty;
    if (column < 0) {
        return empty;
    }
    auto index = static_cast<std::size_t>(column);
    if (!columns.empty()) {
        const auto found = std::find(columns.begin(), columns.end(), column);
        if (found == columns.end()) {
            return empty;
        }
        index = static_cast<std::size_t>(found - columns.begin());
    }
    return index < record.fields.size() ? record.fields[index] : empty;
}

CsvTable ReadCsvBytes(std::string_view bytes, const CsvReadOptions& options,
                      const CsvProgress& progress)
{
    std::size_t offset = 0;
    return Parse(bytes.size(), options, progress, [&](std::string_view& chunk) {
        chunk = bytes.substr(offset, kChunkSize);
        offset += chunk.size();
        return !chunk.empty();
    });
}

CsvTable ReadCsvStream(std::FILE* file, std::uint64_t total, const CsvReadOptions& options,
                       const CsvProgress& progress)
{
    std::string buffer(kChunkSize, '\0');
    bool readFailed = false;
    CsvTable table = Parse(total, options, progress, [&](std::string_view& chunk) {
        const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), file);
        // A failed read ends the file here, whatever it gave before failing.
        readFailed = std::ferror(file) != 0;
        chunk = std::string_view(buffer.data(), got);
        return got > 0 && !readFailed;
    });
    // Not a conditional expression, which would copy the table rather than move it.
    if (readFailed) {
        return Failed(CsvStatus::ReadFailed);
    }
    return table;
}

CsvTable ReadCsvFile(const std::filesystem::path& path, const CsvReadOptions& options,
                     const CsvProgress& progress)
{
    std::FILE* file = OpenForReading(path);
    if (file == nullptr) {
        return Failed(CsvStatus::CannotOpen);
    }
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    CsvTable table = ReadCsvStream(file, error ? 0 : size, options, progress);
    std::fclose(file);
    return table;
}

CsvEncodingChoice SameEncoding(CsvEncoding encoding)
{
    return encoding == CsvEncoding::Cp932 ? CsvEncodingChoice::Cp932 : CsvEncodingChoice::Utf8;
}

const char* CsvEncodingName(CsvEncoding encoding)
{
    static const char* const kUtf8WithBom = Cp932Literal("UTF-8 (BOM付き)");
    switch (encoding) {
    case CsvEncoding::Utf8:
        return "UTF-8";
    case CsvEncoding::Utf8WithBom:
        return kUtf8WithBom;
    case CsvEncoding::Cp932:
        return "Shift-JIS";
    }
    return "";
}

const char* CsvStatusText(CsvStatus status)
{
    static const char* const kEmpty = Cp932Literal("ファイルが空です");
    static const char* const kBinary = Cp932Literal("バイナリファイルです");
    static const char* const kNotText = Cp932Literal("UTF-8 でも Shift-JIS でもありません");
    static const char* const kUnbalancedQuote = Cp932Literal("引用符が閉じていません");
    static const char* const kCancelled = Cp932Literal("中止しました");
    switch (status) {
    case CsvStatus::Ok:
        return "";
    case CsvStatus::CannotOpen:
        return kFileNotFound;
    case CsvStatus::ReadFailed:
        // As for a tickets file that cannot be read to its end.
        return kFileMalformed;
    case CsvStatus::Empty:
        return kEmpty;
    case CsvStatus::Binary:
        return kBinary;
    case CsvStatus::NotText:
        return kNotText;
    case CsvStatus::UnbalancedQuote:
        return kUnbalancedQuote;
    case CsvStatus::Cancelled:
        return kCancelled;
    }
    return "";
}

} // namespace kasuberu
