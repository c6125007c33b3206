#include "report/result_csv.h"

#include "report/cp932_codec.h"
#include "report/exported_cells.h"
#include "report/prize_texts.h"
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
// The program's own UTF-8 texts (a prize) are written in the file's encoding too.
void AppendField(std::string& out, std::string_view bytes, ResultCellKind kind, bool utf8,
                 ResultCsvEncoding encoding)
{
    std::string text;
    if (utf8) {
        // A prize in kind that code page 932 cannot hold is still written, with '?' for it.
        text =
            encoding == ResultCsvEncoding::Cp932 ? Utf8ToCp932Replacing(bytes) : std::string(bytes);
    } else {
        text = encoding == ResultCsvEncoding::Cp932 ? std::string(bytes) : Cp932ToUtf8(bytes);
    }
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
    std::string_view bytes; // code page 932, or UTF-8 when utf8
    ResultCellKind kind = ResultCellKind::Text;
    bool utf8 = false;
};

using Fields = std::array<Field, kResultColumnCount>;

// One line of the columns' fields; prize, when given, as a last field in UTF-8.
void AppendLine(std::string& out, const Fields& fields, ResultCsvEncoding encoding,
                const std::string* prize = nullptr)
{
    bool first = true;
    for (const Field& field : fields) {
        if (!first) {
            out += ',';
        }
        first = false;
        AppendField(out, field.bytes, field.kind, field.utf8, encoding);
    }
    if (prize != nullptr) {
        out += ',';
        AppendField(out, *prize, ResultCellKind::Text, true, encoding);
    }
    out += "\r\n";
}

// After the list and a blank line: each holder's total, then the total of all.
void AppendPrizeTotals(std::string& out, const PrizeTotals& totals, ResultCsvEncoding encoding)
{
    out += "\r\n";
    const auto totalLine = [&](std::string_view holder, std::string_view label,
                               const PrizeTally& tally) {
        Fields fields;
        fields[static_cast<std::size_t>(ResultColumn::Name)] = {holder};
        fields[static_cast<std::size_t>(ResultColumn::Classes)] = {label, ResultCellKind::Text,
                                                                   true};
        const std::string text = TallyPrizeText(tally);
        AppendLine(out, fields, encoding, &text);
    };
    for (const HolderPrizes& holder : totals.holders) {
        totalLine(holder.name, kHolderTotalLabel, holder.tally);
    }
    totalLine({}, kGrandTotalLabel, totals.overall);
}

} // namespace

std::string ResultCsv(const ResultView& view, ResultCsvEncoding encoding, const ClassPrizes& prizes)
{
    std::string out = encoding == ResultCsvEncoding::Utf8WithBom ? "\xef\xbb\xbf" : "";
    const bool withPrizes = HasPrizes(prizes);
    const std::string prizeCaption(kPrizeColumnCaption);
    Fields fields;
    for (const ResultColumn column : kResultColumns) {
        fields[static_cast<std::size_t>(column)] = {ResultColumnCp932Caption(column)};
    }
    AppendLine(out, fields, encoding, withPrizes ? &prizeCaption : nullptr);
    const PrizeTotals totals =
        VisitTicketPrizes(view, prizes, [&](const ResultRow& row, const TicketPrize& prize) {
            for (const ResultColumn column : kResultColumns) {
                fields[static_cast<std::size_t>(column)] = {ExportedCell(row, column, view),
                                                            ResultColumnHeadOf(column).kind};
            }
            const std::string prizeText = TicketPrizeText(prize);
            AppendLine(out, fields, encoding, withPrizes ? &prizeText : nullptr);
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
