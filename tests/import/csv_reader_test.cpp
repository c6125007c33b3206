#include "hex_bytes.h"
#include "import/csv_reader.h"
#include "store_file_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace kasuberu::test {
namespace {

using Rows = std::vector<std::vector<std::string>>;

struct ReadCase
{
    const char* what;
    std::string bytes;
    CsvStatus status;
    int errorLine;
    CsvEncoding encoding;
    Rows rows;              // fields in UTF-8
    std::vector<int> lines; // the line each row starts on
};

Rows Fields(const CsvTable& table)
{
    Rows rows;
    for (const CsvRecord& record : table.records) {
        rows.emplace_back();
        for (const CsvField& field : record.fields) {
            rows.back().push_back(field.text);
        }
    }
    return rows;
}

std::vector<int> Lines(const CsvTable& table)
{
    std::vector<int> lines;
    for (const CsvRecord& record : table.records) {
        lines.push_back(record.line);
    }
    return lines;
}

const std::string kYamadaUtf8 = Hex("e5 b1 b1 e7 94 b0"); // 山田
const std::string kYamadaCp932 = Hex("8e 52 93 63");

TEST(CsvReaderTest, SplitsDecodesAndRefusesAsTheTableSays)
{
    const CsvStatus ok = CsvStatus::Ok;
    const CsvEncoding utf8 = CsvEncoding::Utf8;
    const ReadCase cases[] = {
        {"CR LF lines",
         "a,b,c\r\nd,e,f\r\n",
         ok,
         0,
         utf8,
         {{"a", "b", "c"}, {"d", "e", "f"}},
         {1, 2}},
        {"LF lines, last one open", "a,b\nc,d", ok, 0, utf8, {{"a", "b"}, {"c", "d"}}, {1, 2}},
        {"lone CR", "a\rb", ok, 0, utf8, {{"a"}, {"b"}}, {1, 2}},
        {"empty fields kept", "a,,c,\r\n", ok, 0, utf8, {{"a", "", "c", ""}}, {1}},
        {"quoted comma and doubled quote",
         "\"x, y\",\"say \"\"hi\"\"\"\r\n",
         ok,
         0,
         utf8,
         {{"x, y", "say \"hi\""}},
         {1}},
        {"line breaks inside quotes",
         "\"l1\r\nl2\nl3\",z\r\nnext,1\r\n",
         ok,
         0,
         utf8,
         {{"l1\r\nl2\nl3", "z"}, {"next", "1"}},
         {1, 4}},
        {"quote inside an unquoted field is text", "a\"b,c", ok, 0, utf8, {{"a\"b", "c"}}, {1}},
        {"blank rows left out", "\r\n,,\r\n\"\"\r\na\r\n", ok, 0, utf8, {{"a"}}, {4}},
        {"UTF-8 with BOM",
         "\xef\xbb\xbf" + kYamadaUtf8 + ",1",
         ok,
         0,
         CsvEncoding::Utf8WithBom,
         {{kYamadaUtf8, "1"}},
         {1}},
        {"UTF-8 without BOM", kYamadaUtf8 + ",1", ok, 0, utf8, {{kYamadaUtf8, "1"}}, {1}},
        {"code page 932",
         kYamadaCp932 + ",1\r\n",
         ok,
         0,
         CsvEncoding::Cp932,
         {{kYamadaUtf8, "1"}},
         {1}},
        {"code page 932 unassigned code: U+FFFD for its lead byte",
         Hex("85 40") + ",1",
         ok,
         0,
         CsvEncoding::Cp932,
         {{Hex("ef bf bd 40"), "1"}},
         {1}},
        {"no byte", "", CsvStatus::Empty, 0, utf8, {}, {}},
        {"BOM alone", "\xef\xbb\xbf", CsvStatus::Empty, 0, utf8, {}, {}},
        {"blank lines only", "\r\n,\r\n\n", CsvStatus::Empty, 0, utf8, {}, {}},
        {"NUL byte", std::string("a,b\r\nc\0d", 8), CsvStatus::Binary, 2, utf8, {}, {}},
        {"neither encoding", "a\r\nb\xff\xfe", CsvStatus::NotText, 2, utf8, {}, {}},
        {"cut-off character at the end", "a\r\n\xe5", CsvStatus::NotText, 2, utf8, {}, {}},
        {"BOM then code page 932",
         "\xef\xbb\xbf" + kYamadaCp932,
         CsvStatus::NotText,
         1,
         utf8,
         {},
         {}},
        {"quote never closed",
         "a\r\n\"open,b\r\nc\r\n",
         CsvStatus::UnbalancedQuote,
         2,
         utf8,
         {},
         {}},
        {"text after the closing quote",
         "a\r\n\"a\"b,c",
         CsvStatus::UnbalancedQuote,
         2,
         utf8,
         {},
         {}},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.what);
        const CsvTable table = ReadCsvBytes(c.bytes);
        EXPECT_EQ(table.status, c.status);
        EXPECT_EQ(table.errorLine, c.errorLine);
        if (c.status == ok) {
            EXPECT_EQ(table.encoding, c.encoding);
        }
        EXPECT_EQ(Fields(table), c.rows);
        EXPECT_EQ(Lines(table), c.lines);
    }
}

TEST(CsvReaderTest, LineEndAndQuoteAcrossChunksReadAsInOneChunk)
{
    // The reader takes 64 KiB at a time: a CR LF and a doubled quote on the border.
    for (const std::string& border : {std::string("\r\n"), std::string("\"\"")}) {
        std::string bytes = "\"" + std::string(64 * 1024 - 2, 'x') + border + "\",b\r\nc\r\n";
        const CsvTable table = ReadCsvBytes(bytes);
        ASSERT_EQ(table.status, CsvStatus::Ok);
        ASSERT_EQ(table.records.size(), 2u);
        EXPECT_TRUE(table.records[0].fields[0].cut);
        EXPECT_EQ(table.records[0].fields[1].text, "b");
        EXPECT_EQ(table.records[1].line, border == "\r\n" ? 3 : 2);
    }
}

TEST(CsvReaderTest, KeepsBoundedFieldsColumnsAndRows)
{
    std::string bytes = std::string(kCsvFieldKeep + 1, 'n') + "," + std::string(2000, ',') + "\n";
    for (int i = 0; i < kCsvRecordsKept + 5; ++i) {
        bytes += "r,1,2\n";
    }
    const CsvTable table = ReadCsvBytes(bytes);
    ASSERT_EQ(table.status, CsvStatus::Ok);
    EXPECT_EQ(table.records[0].fields[0].text.size(), kCsvFieldKeep);
    EXPECT_TRUE(table.records[0].fields[0].cut);
    EXPECT_FALSE(table.records[1].fields[0].cut);
    EXPECT_EQ(table.records[0].fields.size(), kCsvColumnsKept);
    EXPECT_EQ(table.records.size(), static_cast<std::size_t>(kCsvRecordsKept));
    EXPECT_EQ(table.recordsNotKept, 6);
}

// Only the columns asked for are held, however wide and long the file: a record holds one field
// per column asked for, and the rows after those kept are only counted.
TEST(CsvReaderTest, KeepsOnlyTheColumnsAndRowsAskedFor)
{
    const std::string wide = std::string(3000, ',');
    const std::string bytes =
        "h0,h1,h2,h3" + wide + "\r\n\r\na,b,c,d\r\n,,,\r\ne,f" + wide + "x\r\ng\r\n";
    const CsvTable table = ReadCsvBytes(bytes, {CsvEncodingChoice::Detect, {3, 1, 1500}, 3});
    ASSERT_EQ(table.status, CsvStatus::Ok);
    ASSERT_EQ(table.records.size(), 3u);
    EXPECT_EQ(table.recordsNotKept, 1);
    EXPECT_EQ(table.columnCount, static_cast<int>(kCsvColumnsKept));
    for (const CsvRecord& record : table.records) {
        EXPECT_EQ(record.fields.size(), 3u);
    }
    EXPECT_EQ(Lines(table), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(table.Field(table.records[1], 3).text, "d");
    EXPECT_EQ(table.Field(table.records[1], 1).text, "b");
    EXPECT_EQ(table.Field(table.records[1], 0).text, ""); // not kept
    EXPECT_EQ(table.Field(table.records[1], 1500).text, "");
    EXPECT_EQ(table.Field(table.records[2], 1).text, "f");
    // The same rows read whole give the same fields.
    const CsvTable whole = ReadCsvBytes(bytes);
    EXPECT_EQ(whole.Field(whole.records[1], 3).text, "d");
    EXPECT_EQ(whole.columnCount, table.columnCount);
}

// A field keeps at most its column's bytes, in a buffer no larger: one exactly that long is
// whole, a longer one cut, keeping its first bytes or none.
TEST(CsvReaderTest, KeepsAtMostEachColumnsBytes)
{
    const std::string x1100(1100, 'x');
    const std::string bytes = "abcd,abcde," + x1100 + ",\"a\"\"b\"\r\n";
    using Kept = std::vector<std::pair<std::string, bool>>; // text and cut, as the record holds
    struct
    {
        const char* what;
        CsvReadOptions options;
        Kept kept;
    } const cases[] = {
        {"whole",
         {},
         {{"abcd", false},
          {"abcde", false},
          {x1100.substr(0, kCsvFieldKeep), true},
          {"a\"b", false}}},
        {"four bytes a field",
         {CsvEncodingChoice::Detect, {}, kCsvRecordsKept, 4},
         {{"abcd", false}, {"abcd", true}, {"xxxx", true}, {"a\"b", false}}},
        {"keeps of their own, cut fields empty",
         {CsvEncodingChoice::Detect, {2, 1, 0, 3}, kCsvRecordsKept, 2, {1100, 4, 4}, false},
         {{x1100, false}, {"", true}, {"abcd", false}, {"", true}}},
        {"a column asked for twice keeps the longer",
         {CsvEncodingChoice::Detect, {1, 1}, kCsvRecordsKept, 1, {4, 5}},
         {{"abcde", false}, {"", false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CsvTable table = ReadCsvBytes(bytes, c.options);
        ASSERT_EQ(table.status, CsvStatus::Ok);
        ASSERT_EQ(table.records.size(), 1u);
        Kept kept;
        for (const CsvField& field : table.records[0].fields) {
            kept.emplace_back(field.text, field.cut);
            EXPECT_LE(field.text.capacity(), std::max(field.text.size(), std::string().capacity()));
        }
        EXPECT_EQ(kept, c.kept);
    }
}

// A field cut in the middle of a character keeps none of it.
TEST(CsvReaderTest, CutFieldsEndOnAWholeCharacter)
{
    const struct
    {
        std::string bytes;
        std::size_t keep;
        std::string text; // UTF-8
    } cases[] = {
        {Hex("e6 bc a2 e5 ad 97"), 4, Hex("e6 bc a2")},                // 漢字 in UTF-8
        {Hex("e6 bc a2 e5 ad 97"), 2, ""},                             // 漢字 in UTF-8
        {"a" + Hex("8a bf 8e 9a"), 4, "a" + Hex("e6 bc a2")},          // a漢字 in code page 932
        {Hex("b1 b2 b3 8a bf"), 4, Hex("ef bd b1 ef bd b2 ef bd b3")}, // ｱｲｳ漢 in code page 932
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToHex(c.bytes));
        CsvReadOptions options;
        options.fieldKeep = c.keep;
        const CsvTable table = ReadCsvBytes(c.bytes + ",x\r\n", options);
        ASSERT_EQ(table.status, CsvStatus::Ok);
        EXPECT_EQ(ToHex(table.records[0].fields[0].text), ToHex(c.text));
        EXPECT_TRUE(table.records[0].fields[0].cut);
    }
}

// Half-width katakana in code page 932 whose bytes are also UTF-8 Cyrillic.
TEST(CsvReaderTest, ReadsInTheEncodingChosen)
{
    const std::string mia = Hex("d0 b1 d0 b2") + ",1\r\n";
    const struct
    {
        const char* what;
        std::string bytes;
        CsvEncodingChoice choice;
        CsvStatus status;
        CsvEncoding encoding;
        std::string field;
    } cases[] = {
        {"told as UTF-8", mia, CsvEncodingChoice::Detect, CsvStatus::Ok, CsvEncoding::Utf8,
         Hex("d0 b1 d0 b2")},
        {"chosen as code page 932", mia, CsvEncodingChoice::Cp932, CsvStatus::Ok,
         CsvEncoding::Cp932, Hex("ef be 90 ef bd b1 ef be 90 ef bd b2")},
        {"UTF-8 chosen, the mark skipped", "\xef\xbb\xbf" + mia, CsvEncodingChoice::Utf8,
         CsvStatus::Ok, CsvEncoding::Utf8WithBom, Hex("d0 b1 d0 b2")},
        {"UTF-8 chosen for code page 932", "a\r\n" + kYamadaCp932, CsvEncodingChoice::Utf8,
         CsvStatus::NotText, CsvEncoding::Utf8, ""},
        {"code page 932 chosen for UTF-8", "a\r\n" + Hex("e3 81 82") + "\r\n",
         CsvEncodingChoice::Cp932, CsvStatus::NotText, CsvEncoding::Utf8, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CsvTable table = ReadCsvBytes(c.bytes, {c.choice, {}, kCsvRecordsKept});
        EXPECT_EQ(table.status, c.status);
        if (c.status == CsvStatus::Ok) {
            EXPECT_EQ(table.encoding, c.encoding);
            EXPECT_EQ(ToHex(table.records[0].fields[0].text), ToHex(c.field));
        } else {
            EXPECT_EQ(table.errorLine, 2);
        }
    }
}

TEST(CsvReaderTest, ReportsProgressAndStopsWhenCancelled)
{
    const std::string bytes(200 * 1024, 'a');
    std::vector<std::uint64_t> seen;
    const CsvTable read = ReadCsvBytes(bytes, {}, [&](std::uint64_t done, std::uint64_t total) {
        EXPECT_EQ(total, bytes.size());
        seen.push_back(done);
        return true;
    });
    EXPECT_EQ(read.status, CsvStatus::Ok);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen.back(), bytes.size());

    int calls = 0;
    const CsvTable cancelled = ReadCsvBytes(bytes, {}, [&](std::uint64_t, std::uint64_t) {
        ++calls;
        return false;
    });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(cancelled.status, CsvStatus::Cancelled);
    EXPECT_TRUE(cancelled.records.empty());
}

using CsvFileTest = StoreFileTest;

TEST_F(CsvFileTest, ReadsAFileAsItsBytesAndRefusesWhatCannotBeOpened)
{
    const std::string bytes = kYamadaCp932 + ",\"1\r\n2\",3\r\n";
    WriteBytes("book.csv", bytes);
    const CsvTable file = ReadCsvFile(PathOf("book.csv").c_str());
    EXPECT_EQ(file.status, CsvStatus::Ok);
    EXPECT_EQ(file.encoding, CsvEncoding::Cp932);
    EXPECT_EQ(Fields(file), Fields(ReadCsvBytes(bytes)));
    EXPECT_EQ(ReadCsvFile(PathOf("missing.csv").c_str()).status, CsvStatus::CannotOpen);
    EXPECT_EQ(ReadCsvFile(m_dir.string().c_str()).status, CsvStatus::CannotOpen);
}

} // namespace
} // namespace kasuberu::test
