#include "export/result_xlsx.h"

#include "export/standard_error_muted.h"
#include "export/workbook_check.h"
#include "export/workbook_text.h"
#include "report/cp932_codec.h"
#include "report/exported_cells.h"
#include "report/messages.h"
#include "report/prize_texts.h"
#include "report/result_columns.h"
#include "report/result_rows.h"
#include "store/replacement_file.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string_view>

namespace kasuberu {
namespace {

// When a class has a prize, 当せん金 follows the list's columns.
constexpr std::size_t kPrizeColumn = kResultColumnCount;
// Amounts stay numbers the user can sum, shown as the program writes them: "700,000,000円".
constexpr const char* kYenFormat = "#,##0\"円\"";
constexpr std::size_t kSheetNameLimit = 31; // characters, Excel's limit
// The format's own number format for text ("@"): what spreadsheets take as text when the user
// types into the cell again.
constexpr std::uint8_t kTextFormatIndex = 49;
// Column widths in Excel's units (about one half-width character each).
constexpr std::size_t kMinColumnWidth = 6;
constexpr std::size_t kMaxColumnWidth = 60;

// A sheet name that Excel takes: none of []:*?/\, no apostrophe first or last, at most 31
// characters, and not its reserved "History".
std::string SheetName(const ResultView& view)
{
    std::string name = WorkbookText(Cp932ToUtf8(ResultViewName(view)));
    if (name.empty()) {
        name = WorkbookText(Cp932ToUtf8(kFilterWinners));
    }
    std::replace_if(
        name.begin(), name.end(),
        [](char c) { return std::string_view("[]:*?/\\").find(c) != std::string_view::npos; }, '_');
    std::size_t characters = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // A byte that does not continue a UTF-8 sequence starts a character.
        if ((static_cast<unsigned char>(name[i]) & 0xC0) != 0x80 &&
            ++characters > kSheetNameLimit) {
            name.resize(i);
            break;
        }
    }
    if (name.front() == '\'') {
        name.front() = '_';
    }
    if (name.back() == '\'') {
        name.back() = '_';
    }
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower == "history" ? name + "_" : name;
}

// What one workbook writes with: its sheet, its formats, and the widths its columns need.
class SheetWriter
{
public:
    SheetWriter(lxw_workbook* workbook, const std::string& sheetName)
        : m_sheet(workbook_add_worksheet(workbook, sheetName.c_str())),
          m_bold(workbook_add_format(workbook)), m_text(workbook_add_format(workbook)),
          m_yen(workbook_add_format(workbook))
    {
        if (!created()) {
            return;
        }
        format_set_bold(m_bold);
        // Text cells stay text also when the user edits them.
        format_set_num_format_index(m_text, kTextFormatIndex);
        format_set_num_format(m_yen, kYenFormat);
        m_widths.fill(kMinColumnWidth);
    }

    // False when the sheet or a format could not be added: nothing else may then be written.
    bool created() const
    {
        return m_sheet != nullptr && m_bold != nullptr && m_text != nullptr && m_yen != nullptr;
    }
    bool ok() const { return !m_failed; }

    void heading(lxw_row_t row, const std::string& utf8)
    {
        m_failed |= worksheet_write_string(m_sheet, row, 0, WorkbookText(utf8).c_str(), m_bold) !=
                    LXW_NO_ERROR;
    }

    // One cell from code page 932; header cells in bold.
    void text(lxw_row_t row, lxw_col_t column, std::string_view cp932, bool header = false)
    {
        const std::string utf8 = WorkbookText(Cp932ToUtf8(cp932));
        m_failed |= worksheet_write_string(m_sheet, row, column, utf8.c_str(),
                                           header ? m_bold : m_text) != LXW_NO_ERROR;
        // In code page 932 a byte is a half-width column, so the bytes give the width.
        widen(column, cp932.size());
    }

    // One cell of the program's own UTF-8 text.
    void utf8Text(lxw_row_t row, lxw_col_t column, const std::string& utf8, bool bold = false)
    {
        const std::string text = WorkbookText(utf8);
        m_failed |= worksheet_write_string(m_sheet, row, column, text.c_str(),
                                           bold ? m_bold : m_text) != LXW_NO_ERROR;
        // A character of more than one UTF-8 byte is a full-width column of two.
        std::size_t width = 0;
        for (const char c : utf8) {
            width += (static_cast<unsigned char>(c) & 0xC0) == 0x80 ? 0 : 1;
            width += (static_cast<unsigned char>(c) & 0xE0) == 0xE0 ? 1 : 0;
        }
        widen(column, width);
    }

    // A prize: an amount alone as a number in yen, anything in kind as text.
    void prize(lxw_row_t row, lxw_col_t column, std::int64_t yen, const std::string& text,
               bool inKind)
    {
        if (inKind) {
            utf8Text(row, column, text);
            return;
        }
        m_failed |= worksheet_write_number(m_sheet, row, column, static_cast<double>(yen), m_yen) !=
                    LXW_NO_ERROR;
        widen(column, text.size());
    }

    void number(lxw_row_t row, lxw_col_t column, std::string_view digits)
    {
        int value = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), value);
        m_failed |= worksheet_write_number(m_sheet, row, column, value, nullptr) != LXW_NO_ERROR;
    }

    // The table from headerRow on: columns as wide as their texts, the header kept in sight
    // and offering the spreadsheet's filter.
    void finishTable(lxw_row_t headerRow, lxw_row_t lastRow, lxw_col_t columnCount)
    {
        for (lxw_col_t column = 0; column < columnCount; ++column) {
            m_failed |=
                worksheet_set_column(m_sheet, column, column, static_cast<double>(m_widths[column]),
                                     nullptr) != LXW_NO_ERROR;
        }
        worksheet_freeze_panes(m_sheet, headerRow + 1, 0);
        m_failed |=
            worksheet_autofilter(m_sheet, headerRow, 0, lastRow, columnCount - 1) != LXW_NO_ERROR;
    }

private:
    void widen(lxw_col_t column, std::size_t halfWidths)
    {
        m_widths[column] = std::max(m_widths[column], std::min(halfWidths + 2, kMaxColumnWidth));
    }

    lxw_worksheet* m_sheet;
    lxw_format* m_bold;
    lxw_format* m_text;
    lxw_format* m_yen;
    std::array<std::size_t, kResultColumnCount + 1> m_widths{};
    bool m_failed = false;
};

void WritePrize(SheetWriter& sheet, lxw_row_t row, const TicketPrize& prize)
{
    if (prize.yen || !prize.kinds.empty()) {
        sheet.prize(row, kPrizeColumn, prize.yen.value_or(0), TicketPrizeText(prize),
                    !prize.kinds.empty());
    }
}

void WriteTally(SheetWriter& sheet, lxw_row_t row, const std::string& name, std::string_view label,
                const PrizeTally& tally)
{
    sheet.text(row, 1, name);
    sheet.utf8Text(row, 4, std::string(label), true);
    sheet.prize(row, kPrizeColumn, tally.yen, TallyPrizeText(tally), !tally.kinds.empty());
}

// Fills the workbook's one sheet; false when a cell could not be written.
bool WriteSheet(lxw_workbook* workbook, const ResultView& view, const XlsxHeading& heading,
                const ClassPrizes& prizes)
{
    SheetWriter sheet(workbook, SheetName(view));
    if (!sheet.created()) {
        return false;
    }
    lxw_row_t row = 0;
    if (!heading.drawTitle.empty()) {
        sheet.heading(row++, heading.drawTitle);
        sheet.heading(row++, heading.claimPeriod.empty() ? std::string("引換期間は不明")
                                                         : "引換期間 " + heading.claimPeriod);
        ++row; // a blank row between the heading and the table
    }
    const lxw_row_t headerRow = row;
    for (const ResultColumn column : kResultColumns) {
        sheet.text(row, static_cast<lxw_col_t>(column), ResultColumnCp932Caption(column), true);
    }
    const bool withPrizes = HasPrizes(prizes);
    if (withPrizes) {
        sheet.utf8Text(row, kPrizeColumn, std::string(kPrizeColumnCaption), true);
    }
    const PrizeTotals totals =
        VisitTicketPrizes(view, prizes, [&](const ResultRow& result, const TicketPrize& prize) {
            ++row;
            for (const ResultColumn column : kResultColumns) {
                const auto at = static_cast<lxw_col_t>(column);
                const std::string_view cell = ExportedCell(result, column, view);
                if (ResultColumnHeadOf(column).kind == ResultCellKind::Count) {
                    sheet.number(row, at, cell);
                } else {
                    sheet.text(row, at, cell);
                }
            }
            WritePrize(sheet, row, prize);
        });
    const lxw_row_t lastListed = row;
    if (withPrizes) {
        // Below the list, after a blank row: outside the filter, so that they stay in sight.
        ++row;
        for (const HolderPrizes& holder : totals.holders) {
            WriteTally(sheet, ++row, holder.name, kHolderTotalLabel, holder.tally);
        }
        WriteTally(sheet, ++row, std::string(), kGrandTotalLabel, totals.overall);
    }
    sheet.finishTable(headerRow, lastListed,
                      withPrizes ? kResultColumnCount + 1 : kResultColumnCount);
    return sheet.ok();
}

// The workbook written to path by libxlsxwriter, whose own messages the caller's replace.
bool WriteWorkbook(const std::filesystem::path& path, const ResultView& view,
                   const XlsxHeading& heading, const ClassPrizes& prizes)
{
    const StandardErrorMuted muted;
    // libxlsxwriter opens the file by name: the system's bytes on POSIX, UTF-8 on Windows.
    const std::u8string name = path.u8string();
    lxw_workbook* workbook = workbook_new(reinterpret_cast<const char*>(name.c_str()));
    if (workbook == nullptr) {
        return false;
    }
    const bool written = WriteSheet(workbook, view, heading, prizes);
    // Closing writes the file, and frees the workbook whatever happened before.
    return workbook_close(workbook) == LXW_NO_ERROR && written;
}

// Reads the written file back and closes it again: on Windows a file still open cannot be
// renamed over the old one.
bool WrittenWhole(const std::filesystem::path& written)
{
    std::ifstream in(written, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    return in.is_open() && WorkbookIsWhole(bytes);
}

} // namespace

bool ResultXlsxAvailable()
{
    return true;
}

int SaveResultXlsx(const std::filesystem::path& path, const ResultView& view,
                   const XlsxHeading& heading, const ClassPrizes& prizes)
{
    ReplacementFile file(path);
    if (file.Create() != 0) {
        return -1;
    }
    // Read back whole before it replaces the old file: the library misses some failed writes.
    const std::filesystem::path& written = file.HandOver();
    if (!WriteWorkbook(written, view, heading, prizes)) {
        return -2;
    }
    if (!WrittenWhole(written)) {
        return -2;
    }
    return file.Commit();
}

} // namespace kasuberu
