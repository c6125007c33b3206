#include "report/result_csv.h"

#include "report/cp932_codec.h"
#include "report/exported_cells.h"
#include "report/prize_texts.h"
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
    Utf8, // the program's own UTF-8 (a prize): Text, in the file's encoding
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
    std::string text;
    if (kind == FieldKind::Utf8) {
        // A prize in kind that code page 932 cannot hold is still written, with '?' for it.
        text =
            encoding == ResultCsvEncoding::Cp932 ? Utf8ToCp932Replacing(cp932) : std::string(cp932);
    } else {
        text = encoding == ResultCsvEncoding::Cp932 ? std::string(cp932) : Cp932ToUtf8(cp932);
    }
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
    std::string_view cp932; // UTF-8 for FieldKind::Utf8
    FieldKind kind = FieldKind::Text;
};

// One line of fields; prize, when given, as a last field in UTF-8.
void AppendLine(std::string& out, std::initializer_list<Field> fields, ResultCsvEncoding encoding,
                const std::string* prize = nullptr)
{
    bool first = true;
    for (const Field& field : fields) {
        if (!first) {
            out += ',';
        }
        first = false;
        AppendField(out, field.cp932, field.kind, encoding);
    }
    if (prize != nullptr) {
        out += ',';
        AppendField(out, *prize, FieldKind::Utf8, encoding);
    }
    out += "\r\n";
}

// After the list and a blank line: each holder's total, then the total of all.
void AppendPrizeTotals(std::string& out, const PrizeTotals& totals, ResultCsvEncoding encoding)
{
    out += "\r\n";
    for (const HolderPrizes& holder : totals.holders) {
        const std::string text = TallyPrizeText(holder.tally);
        AppendLine(out, {{}, {holder.name}, {}, {}, {kHolderTotalLabel, FieldKind::Utf8}}, encoding,
                   &text);
    }
    const std::string text = TallyPrizeText(totals.overall);
    AppendLine(out, {{}, {}, {}, {}, {kGrandTotalLabel, FieldKind::Utf8}}, encoding, &text);
}

} // namespace

std::string ResultCsv(const ResultView& view, ResultCsvEncoding encoding, const ClassPrizes& prizes)
{
    std::string out = encoding == ResultCsvEncoding::Utf8WithBom ? "\xef\xbb\xbf" : "";
    const bool withPrizes = HasPrizes(prizes);
    const std::string prizeCaption(kPrizeColumnCaption);
    AppendLine(out,
               {{ResultColumnCp932Caption(ResultColumn::RowNumber)},
                {ResultColumnCp932Caption(ResultColumn::Name)},
                {ResultColumnCp932Caption(ResultColumn::Group)},
                {ResultColumnCp932Caption(ResultColumn::Number)},
                {ResultColumnCp932Caption(ResultColumn::Classes)}},
               encoding, withPrizes ? &prizeCaption : nullptr);
    const PrizeTotals totals =
        VisitTicketPrizes(view, prizes, [&](const ResultRow& row, const TicketPrize& prize) {
            const std::string prizeText = TicketPrizeText(prize);
            AppendLine(out,
                       {{row.caption},
                        {row.name},
                        {row.group, FieldKind::Code},
                        {row.number, FieldKind::Code},
                        {ExportedClassText(row, view)}},
                       encoding, withPrizes ? &prizeText : nullptr);
        });
    if (withPrizes) {
        AppendPrizeTotals(out, totals, encoding);
    }
    return out;
}

int SaveResultCsv(const std::filesystem::path& path, const ResultView& view,
                  ResultCsvEncoding encoding, const ClassPrizes& prizes)
{
    ReplacementFile file(path);
    if (file.Create() != 0) {
        return -1;
    }
    const std::string csv = ResultCsv(view, encoding, prizes);
    if (!file.Print("%s", csv.c_str())) {
        return -2;
    }
    return file.Commit();
}

} // namespace kasuberu
