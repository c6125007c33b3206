#include "import/ticket_import.h"

#include "report/cp932_codec.h"
#include "store/entry_tables.h"
#include "store/fixed_text.h"
#include "store/records.h"

#include <algorithm>
#include <optional>

namespace kasuberu {
namespace {

constexpr std::string_view kIdeographicComma = "\xe3\x80\x81"; // 、 in UTF-8

// The name from one column, or from two joined with one space (either may be empty).
CsvField JoinedName(const CsvTable& table, const CsvRecord& record, const std::vector<int>& columns)
{
    CsvField name;
    for (int column : columns) {
        const CsvField& part = table.Field(record, column);
        if (!name.text.empty() && !part.text.empty()) {
            name.text += ' ';
        }
        name.text += part.text;
        name.cut = name.cut || part.cut;
    }
    return name;
}

// Replaces every occurrence of any of the bytes in from (a CR LF pair counting once) by to.
bool ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    if (text.find_first_of(from) == std::string::npos) {
        return false;
    }
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (from.find(text[i]) == std::string_view::npos) {
            out += text[i];
            continue;
        }
        out += to;
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
        }
    }
    text = std::move(out);
    return true;
}

bool HasControlCharacter(std::string_view text)
{
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

// The whole UTF-8 character that starts at offset.
std::string CharacterAt(std::string_view text, std::size_t offset)
{
    const auto lead = static_cast<unsigned char>(text[offset]);
    const std::size_t length = lead < 0xc0 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
    return std::string(text.substr(offset, length));
}

// Checks one field and encodes it; the refusal, if any, with the character at fault for
// NotCp932.
std::optional<ImportReason> FieldBytes(const CsvField& field, std::size_t limit,
                                       ImportReason missing, ImportReason tooLong,
                                       std::string& bytes, std::string& character)
{
    if (field.cut) {
        return tooLong;
    }
    if (field.text.empty()) {
        return missing;
    }
    if (HasControlCharacter(field.text)) {
        return ImportReason::ControlCharacter;
    }
    std::size_t badOffset = 0;
    if (!Utf8ToCp932(field.text, bytes, &badOffset)) {
        character = CharacterAt(field.text, badOffset);
        return ImportReason::NotCp932;
    }
    if (bytes.size() > limit) {
        return tooLong;
    }
    return std::nullopt;
}

// Checks one record; adds its ticket or its refusal, and its changes, to plan.
void PlanRecord(const CsvTable& table, const CsvRecord& record, const ColumnChoice& choice,
                ImportPlan& plan)
{
    CsvField name = JoinedName(table, record, choice.name);
    const CsvField& group = table.Field(record, choice.group);
    const CsvField& number = table.Field(record, choice.number);
    const bool lineBreak = ReplaceAll(name.text, "\r\n", " ");
    const bool comma = ReplaceAll(name.text, ",", kIdeographicComma);
    ImportedTicket ticket{record.line, {}, {}, {}};
    std::string character;
    std::optional<ImportReason> refusal =
        FieldBytes(name, kNameLimit, ImportReason::NameMissing, ImportReason::NameTooLong,
                   ticket.name, character);
    if (!refusal) {
        refusal = FieldBytes(group, kGroupLimit, ImportReason::GroupMissing,
                             ImportReason::GroupTooLong, ticket.group, character);
    }
    if (!refusal) {
        refusal = FieldBytes(number, kNumberLimit, ImportReason::NumberMissing,
                             ImportReason::NumberTooLong, ticket.number, character);
    }
    // A comma would split the store's line; the name's commas were replaced above.
    if (!refusal && (ticket.group.find(',') != std::string::npos ||
                     ticket.number.find(',') != std::string::npos)) {
        refusal = ImportReason::CommaInGroupOrNumber;
    }
    if (refusal) {
        plan.notes.push_back({record.line, *refusal, character});
        ++plan.refused;
        return;
    }
    if (lineBreak) {
        plan.notes.push_back({record.line, ImportReason::LineBreakInName});
    }
    if (comma) {
        plan.notes.push_back({record.line, ImportReason::CommaInName});
    }
    plan.tickets.push_back(std::move(ticket));
}

} // namespace

bool IsRefusal(ImportReason reason)
{
    return reason != ImportReason::CommaInName && reason != ImportReason::LineBreakInName;
}

const char* ImportReasonText(ImportReason reason)
{
    switch (reason) {
    case ImportReason::NameMissing:
        // 名前がありません
        return "\x96\xbc\x91\x4f\x82\xaa\x82\xa0\x82\xe8\x82\xdc\x82\xb9\x82\xf1";
    case ImportReason::GroupMissing:
        // 組がありません
        return "\x91\x67\x82\xaa\x82\xa0\x82\xe8\x82\xdc\x82\xb9\x82\xf1";
    case ImportReason::NumberMissing:
        // 番号がありません
        return "\x94\xd4\x8d\x86\x82\xaa\x82\xa0\x82\xe8\x82\xdc\x82\xb9\x82\xf1";
    case ImportReason::NameTooLong:
        // 名前が250バイトを超えています
        return "\x96\xbc\x91\x4f\x82\xaa"
               "250\x83\x6f\x83\x43\x83\x67\x82\xf0\x92\xb4\x82\xa6\x82\xc4\x82\xa2\x82\xdc\x82"
               "\xb7";
    case ImportReason::GroupTooLong:
        // 組が8バイトを超えています
        return "\x91\x67\x82\xaa"
               "8\x83\x6f\x83\x43\x83\x67\x82\xf0\x92\xb4\x82\xa6\x82\xc4\x82\xa2\x82\xdc\x82\xb7";
    case ImportReason::NumberTooLong:
        // 番号が16バイトを超えています
        return "\x94\xd4\x8d\x86\x82\xaa"
               "16\x83\x6f\x83\x43\x83\x67\x82\xf0\x92\xb4\x82\xa6\x82\xc4\x82\xa2\x82\xdc\x82\xb7";
    case ImportReason::NotCp932:
        // Shift-JISで表せない文字があります
        return "Shift-JIS\x82\xc5\x95\x5c\x82\xb9\x82\xc8\x82\xa2\x95\xb6\x8e\x9a\x82\xaa\x82\xa0"
               "\x82\xe8\x82\xdc\x82\xb7";
    case ImportReason::ControlCharacter:
        // 制御文字があります
        return "\x90\xa7\x8c\xe4\x95\xb6\x8e\x9a\x82\xaa\x82\xa0\x82\xe8\x82\xdc\x82\xb7";
    case ImportReason::CommaInGroupOrNumber:
        // 組か番号にカンマがあります
        return "\x91\x67\x82\xa9\x94\xd4\x8d\x86\x82\xc9\x83\x4a\x83\x93\x83\x7d\x82\xaa\x82\xa0"
               "\x82\xe8\x82\xdc\x82\xb7";
    case ImportReason::CommaInName:
        // 名前のカンマを「、」に置き換えました
        return "\x96\xbc\x91\x4f\x82\xcc\x83\x4a\x83\x93\x83\x7d\x82\xf0\x81\x75\x81\x41\x81\x76"
               "\x82\xc9\x92\x75\x82\xab\x8a\xb7\x82\xa6\x82\xdc\x82\xb5\x82\xbd";
    case ImportReason::LineBreakInName:
        // 名前の改行を空白に置き換えました
        return "\x96\xbc\x91\x4f\x82\xcc\x89\xfc\x8d\x73\x82\xf0\x8b\xf3\x94\x92\x82\xc9\x92\x75"
               "\x82\xab\x8a\xb7\x82\xa6\x82\xdc\x82\xb5\x82\xbd";
    }
    return "";
}

CsvReadOptions PreviewReadOptions(CsvEncodingChoice encoding)
{
    return {encoding, {}, kCsvPreviewRecords};
}

CsvReadOptions RowsReadOptions(CsvEncoding encoding, const ColumnChoice& choice)
{
    return {SameEncoding(encoding), ChosenColumns(choice), kCsvRecordsKept};
}

ImportPlan PlanImport(const CsvTable& table, const ColumnChoice& choice)
{
    ImportPlan plan;
    plan.rowsNotRead = table.recordsNotKept;
    const std::size_t first = choice.header ? 1 : 0;
    plan.tickets.reserve(table.records.size());
    for (std::size_t i = first; i < table.records.size(); ++i) {
        PlanRecord(table, table.records[i], choice, plan);
    }
    return plan;
}

int FreeSlots(ImportMode mode)
{
    return mode == ImportMode::Replace ? kSearchCapacity : kSearchCapacity - SearchCount();
}

int ApplyImportPlan(const ImportPlan& plan, ImportMode mode, bool acceptFirst)
{
    const int free = FreeSlots(mode);
    if (plan.Wanted() > free && !acceptFirst) {
        return -1;
    }
    const int taken = std::min(free, static_cast<int>(plan.tickets.size()));
    if (mode == ImportMode::Replace) {
        ClearSearchTable();
    }
    const int start = SearchCount();
    SearchEntry entry{};
    for (int i = 0; i < taken; ++i) {
        const ImportedTicket& ticket = plan.tickets[static_cast<std::size_t>(i)];
        CopyText(entry.name, ticket.name.c_str());
        CopyText(entry.group, ticket.group.c_str());
        CopyText(entry.number, ticket.number.c_str());
        PutSearchEntry(start + i + 1, entry);
    }
    SetSearchCount(start + taken);
    return taken;
}

} // namespace kasuberu
