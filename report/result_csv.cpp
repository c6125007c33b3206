#include "report/result_csv.h"

#include "report/cp932_codec.h"
#include "report/exported_cells.h"
#include "report/result_columns.h"
#include "report/result_rows.h"
#include "store/replacement_file.h"

#include <initializer_list>
#include <string_view>
#include <utility>

namespace kasuberu {
namespace {

// How a field is written besides the quoting that RFC 4180 needs.
enum class FieldKind
{
    Text, // an apostrophe before what a spreadsheet would run as a formula
    Code, // a group or number: ="…", so that a spreadsheet keeps it as text, leading zeros too
};

// Appends "text" with its quotes doubled: the quoting of a CSV field and of a formula's string
// constant alike.
void AppendQuoted(std::string& out, std::string_view text)
{
    out += '"';
    for (char c : text) {
        out += c;
        if (c == '"') {
            out += '"';
        }
    }
    out += '"';
}

// Appends one field, quoted when it holds a comma, a quote or a line break. No code page 932
// trail byte is one of these, nor one of the formula signs, so testing the bytes is safe in both
// encodings.
void AppendField(std::string& out, std::string_view cp932, FieldKind kind,
                 ResultCsvEncoding encoding)
{
    std::string text =
        encoding == ResultCsvEncoding::Cp932 ? std::string(cp932) : Cp932ToUtf8(cp932);
    if (kind == FieldKind::Code && !text.empty()) {
        // ="text" is a string constant: nothing in text can leave it.
        std::string formula = "=";
        AppendQuoted(formula, text);
        text = std::move(formula);
    } else if (LooksLikeFormula(text)) {
        text.insert(0, 1, '\'');
    }
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        out += text;
        return;
    }
    AppendQuoted(out, text);
}

struct Field
{
    std::string_view cp932;
    FieldKind kind = FieldKind::Text;
};

void AppendLine(std::string& out, std::initializer_list<Field> fields, ResultCsvEncoding encoding)
{
    bool first = true;
    for (const Field& field : fields) {
        if (!first) {
            out += ',';
        }
        first = false;
        AppendField(out, field.cp932, field.kind, encoding);
    }
    out += "\r\n";
}

} // namespace

std::string ResultCsv(const ResultView& view, ResultCsvEncoding encoding)
{
    std::string out = encoding == ResultCsvEncoding::Utf8WithBom ? "\xef\xbb\xbf" : "";
    AppendLine(out,
               {{ResultColumnCp932Caption(ResultColumn::RowNumber)},
                {ResultColumnCp932Caption(ResultColumn::Name)},
                {ResultColumnCp932Caption(ResultColumn::Group)},
                {ResultColumnCp932Caption(ResultColumn::Number)},
                {ResultColumnCp932Caption(ResultColumn::Classes)}},
               encoding);
    VisitResultRows(view, [&](const ResultRow& row) {
        AppendLine(out,
                   {{row.caption},
                    {row.name},
                    {row.group, FieldKind::Code},
                    {row.number, FieldKind::Code},
                    {ExportedClassText(row, view)}},
                   encoding);
    });
    return out;
}

int SaveResultCsv(const std::filesystem::path& path, const ResultView& view,
                  ResultCsvEncoding encoding)
{
    ReplacementFile file(path);
    if (file.Create() != 0) {
        return -1;
    }
    const std::string csv = ResultCsv(view, encoding);
    if (!file.Print("%s", csv.c_str())) {
        return -2;
    }
    return file.Commit();
}

} // namespace kasuberu
