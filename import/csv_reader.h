#pragma once
// Reads a comma-separated file as spreadsheets and address books write it (RFC 4180: quoted
// fields may hold commas, doubled quotes and line breaks), in UTF-8 with or without a
// byte-order mark or in code page 932, and tells which (or reads it in the encoding the user
// chose). The file is read in chunks: a caller sees the progress and may cancel. Memory stays
// bounded whatever the file's shape: only the first records, of them only the columns asked for,
// and of each field only its first bytes, are kept; the rest is counted.

#include <cstdint>
#include <cstdio>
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

// The encoding to read a file in: told from its bytes, or as the user chose.
enum class CsvEncodingChoice
{
    Detect, // a byte-order mark means UTF-8; else UTF-8 when the bytes are valid UTF-8, else 932
    Utf8,   // a byte-order mark, when there is one, is skipped
    Cp932,
};

enum class CsvStatus
{
    Ok,
    CannotOpen,      // the file cannot be opened
    ReadFailed,      // a read failed part-way through the file
    Empty,           // no byte, or no row with any text
    Binary,          // a NUL byte: not a text file
    NotText,         // valid in none of the encodings allowed
    UnbalancedQuote, // a quoted field never closed, or text after its closing quote
    Cancelled,       // the progress callback asked to stop
};

// The bytes a field keeps unless told otherwise (CsvReadOptions::fieldKeep); a longer field is
// marked cut, and is longer than any ticket field in every encoding the reader takes.
inline constexpr std::size_t kCsvFieldKeep = 1024;
// Columns beyond this many are dropped.
inline constexpr std::size_t kCsvColumnsKept = 1024;

// A header row and a full ticket table.
extern const int kCsvRecordsKept;

struct CsvField
{
    std::string text; // UTF-8 (code page 932 input is decoded; a bad code gives U+FFFD)
    bool cut = false; // longer in the file than the bytes it could keep
};

struct CsvRecord
{
    int line; // the file's line on which the record starts, from 1
    // The kept columns' fields (CsvTable::Field finds a column's); a record may be shorter.
    std::vector<CsvField> fields;
};

struct CsvReadOptions
{
    CsvEncodingChoice encoding = CsvEncodingChoice::Detect;
    // The file's columns (0-based) whose fields are kept, in this order; empty keeps every one.
    std::vector<int> columns;
    // Records with text kept; those after them are only counted.
    int recordsKept = kCsvRecordsKept;
    // The bytes a kept field holds at most; a longer one is cut.
    std::size_t fieldKeep = kCsvFieldKeep;
    // By place in columns, a column's own bytes instead of fieldKeep: only what telling "too
    // long" takes, whatever the shape of the file.
    std::vector<std::size_t> columnKeep = {};
    // A cut field keeps its first bytes, to be shown; else none, when only its being cut matters.
    bool cutKeepsText = true;
};

struct CsvTable
{
    CsvStatus status = CsvStatus::Ok;
    int errorLine = 0; // the line at fault for Binary, NotText and UnbalancedQuote
    CsvEncoding encoding = CsvEncoding::Utf8;
    // The columns the records hold, as asked for (empty: every column, in file order).
    std::vector<int> columns;
    // Records with any text, in file order, as many as asked for. Rows of nothing but empty
    // fields (blank lines, ",,,") are left out.
    std::vector<CsvRecord> records;
    int recordsNotKept = 0; // records with text after the kept ones
    int columnCount = 0;    // the columns of the widest record with text in the whole file

    // The field of record (one of records) in the file's column; empty when it has none.
    const CsvField& Field(const CsvRecord& record, int column) const;
};

// Called after each chunk with the bytes read and the file's size; returning false cancels.
using CsvProgress = std::function<bool(std::uint64_t done, std::uint64_t total)>;

// Reads the file at path. On any status but Ok the table holds no records.
CsvTable ReadCsvFile(const std::filesystem::path& path, const CsvReadOptions& options = {},
                     const CsvProgress& progress = {});
// Reads an open stream to its end the same way (total is its size, for the progress); the
// caller closes it.
CsvTable ReadCsvStream(std::FILE* file, std::uint64_t total, const CsvReadOptions& options = {},
                       const CsvProgress& progress = {});
// Reads bytes already in memory the same way.
CsvTable ReadCsvBytes(std::string_view bytes, const CsvReadOptions& options = {},
                      const CsvProgress& progress = {});

// The choice that reads a file again as it was read before.
CsvEncodingChoice SameEncoding(CsvEncoding encoding);

// "UTF-8", "UTF-8 (BOM付き)" or "Shift-JIS", as code page 932 bytes.
const char* CsvEncodingName(CsvEncoding encoding);
// The message for a status other than Ok, as code page 932 bytes.
const char* CsvStatusText(CsvStatus status);

} // namespace kasuberu
