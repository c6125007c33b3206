#pragma once
// Reads a comma-separated file as spreadsheets and address books write it (RFC 4180: quoted
// fields may hold commas, doubled quotes and line breaks), in UTF-8 with or without a
// byte-order mark or in code page 932, and tells which. The file is read in chunks: a caller
// sees the progress and may cancel, and only the first rows that a table can take are kept.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kasuberu {

enum class CsvEncoding
{
    Utf8,
    Utf8WithBom,
    Cp932,
};

enum class CsvStatus
{
    Ok,
    CannotOpen,      // the file cannot be opened or read
    Empty,           // no byte, or no row with any text
    Binary,          // a NUL byte: not a text file
    NotText,         // valid as neither UTF-8 nor code page 932
    UnbalancedQuote, // a quoted field never closed, or text after its closing quote
    Cancelled,       // the progress callback asked to stop
};

// Fields longer than this many bytes keep only these bytes and are marked cut; such a field is
// longer than any ticket field in every encoding the reader takes.
inline constexpr std::size_t kCsvFieldKeep = 1024;
// Columns beyond this many are dropped.
inline constexpr std::size_t kCsvColumnsKept = 1024;

struct CsvField
{
    std::string text; // UTF-8 (code page 932 input is decoded; a bad code gives U+FFFD)
    bool cut = false; // longer than kCsvFieldKeep bytes in the file
};

struct CsvRecord
{
    int line; // the file's line on which the record starts, from 1
    std::vector<CsvField> fields;
};

struct CsvTable
{
    CsvStatus status = CsvStatus::Ok;
    int errorLine = 0; // the line at fault for Binary, NotText and UnbalancedQuote
    CsvEncoding encoding = CsvEncoding::Utf8;
    // Records with any text, in file order: the first kCsvRecordsKept of them. Rows of nothing
    // but empty fields (blank lines, ",,,") are left out.
    std::vector<CsvRecord> records;
    int recordsNotKept = 0; // records with text after the kept ones
};

// A header row and a full ticket table.
extern const int kCsvRecordsKept;

// Called after each chunk with the bytes read and the file's size; returning false cancels.
using CsvProgress = std::function<bool(std::uint64_t done, std::uint64_t total)>;

// Reads the file at path (a byte string, as the store's files take). On any status but Ok the
// table holds no records.
CsvTable ReadCsvFile(const std::filesystem::path& path, const CsvProgress& progress = {});
// Reads bytes already in memory the same way.
CsvTable ReadCsvBytes(std::string_view bytes, const CsvProgress& progress = {});

// "UTF-8", "UTF-8 (BOM付き)" or "Shift-JIS", as code page 932 bytes.
const char* CsvEncodingName(CsvEncoding encoding);
// The message for a status other than Ok, as code page 932 bytes.
const char* CsvStatusText(CsvStatus status);

} // namespace kasuberu
