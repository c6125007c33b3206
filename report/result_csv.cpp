#include "report/result_csv.h"

#include "report/cp932_codec.h"
#include "report/exported_cells.h"
#include "report/result_columns.h"
#include "report/result_rows.h"
#include "store/replacement_file.h"

#include <array>
#include <string_view>
#include <utility>

namespace kasuberu {
namespace {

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
// encodings. A code (a group or number) is written as ="…", so that a spreadsheet keeps it as
// text, leading zeros too; any other text gets an apostrophe before what a spreadsheet would run
// as a formula.
void AppendField(std::string& out, std::string_view cp932, ResultCellKind kind,
                 ResultCsvEncoding encoding)
{
    std::string text =
        encoding == ResultCsvEncoding::Cp932 ? std::string(cp932) : Cp932ToUtf8(cp932);
    if (kind == ResultCellKind::Code && !text.empty()) {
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
    ResultCellKind kind = ResultCellKind::Text;
};

void AppendLine(std::string& out, const std::array<Field, kResultColumnCount>& fields,
                ResultCsvEncoding encoding)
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
    std::array<Field, kResultColumnCount> fields;
    for (const ResultColumn column : kResultColumns) {
        fields[static_cast<std::size_t>(column)] = {ResultColumnCp932Caption(column)};
    }
    AppendLine(out, fields, encoding);
    VisitResultRows(view, [&](const ResultRow& row) {
        for (const ResultColumn column : kResultColumns) {
            fields[static_cast<std::size_t>(column)] = {ExportedCell(row, column, view),
                                                        ResultColumnHeadOf(column).kind};
        }
        AppendLine(out, fields, encoding);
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
