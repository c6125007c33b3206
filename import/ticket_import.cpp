#include "import/ticket_import.h"

#include "import/written_ticket.h"
#include "report/cp932_codec.h"
#include "report/cp932_literal.h"
#include "report/ticket_run.h"
#include "report/utf8_character.h"
#include "store/entry_tables.h"
#include "store/fixed_text.h"
#include "store/records.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kasuberu {
namespace {

// The fields are UTF-8 until they are stored.
constexpr std::string_view kIdeographicComma = "、";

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
        character = Utf8CharacterAt(field.text, badOffset);
        return ImportReason::NotCp932;
    }
    if (bytes.size() > limit) {
        return tooLong;
    }
    return std::nullopt;
}

// Takes the digits of a 組 or 番号 written with its suffix or in full-width digits; true when
// that changed the text.
bool TakeDigits(std::string& text, std::string_view suffix)
{
    std::optional<std::string> digits = WrittenDigits(text, suffix);
    if (!digits || *digits == text) {
        return false;
    }
    text = std::move(*digits);
    return true;
}

// Why the range from first to last cannot be taken whole after the tickets planned so far.
std::optional<ImportReason> RangeRefusal(const WrittenRange& range, std::size_t planned,
                                         int freeSlots, int& count)
{
    if (range.last.size() != range.first.size()) {
        return ImportReason::RangeWidths;
    }
    // As wide as a number may be (checked on the first end), so the values fit.
    const unsigned long long first = std::stoull(range.first);
    const unsigned long long last = std::stoull(range.last);
    if (last <= first) {
        return ImportReason::RangeNotAscending;
    }
    if (last - first >= static_cast<unsigned long long>(kRangeMost)) {
        return ImportReason::RangeTooMany;
    }
    if (last > RunLast(range.first)) {
        return ImportReason::RangePastEnd;
    }
    count = static_cast<int>(last - first) + 1;
    if (planned + static_cast<std::size_t>(count) >
        static_cast<std::size_t>(std::max(freeSlots, 0))) {
        return ImportReason::RangeNoRoom;
    }
    return std::nullopt;
}

// Checks one record; adds its tickets or its refusal, and its changes, to plan.
void PlanRecord(const CsvTable& table, const CsvRecord& record, const ColumnChoice& choice,
                int freeSlots, ImportPlan& plan)
{
    CsvField name = JoinedName(table, record, choice.name);
    CsvField group = table.Field(record, choice.group);
    CsvField number = table.Field(record, choice.number);
    const bool lineBreak = ReplaceAll(name.text, "\r\n", " ");
    const bool comma = ReplaceAll(name.text, ",", kIdeographicComma);
    const bool groupDigits = !group.cut && TakeDigits(group.text, kGroupSuffix);
    // A range is checked as its first number, then as a range.
    const std::optional<WrittenRange> range =
        number.cut ? std::nullopt : WrittenNumberRange(number.text);
    const bool numberDigits = !range && !number.cut && TakeDigits(number.text, kNumberSuffix);
    if (range) {
        number.text = range->first;
    }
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
    int count = 1;
    if (!refusal && range) {
        refusal = RangeRefusal(*range, plan.tickets.size(), freeSlots, count);
    }
    if (refusal) {
        plan.notes.push_back({record.line, *refusal, character});
        ++plan.refused;
        return;
    }
    const std::pair<bool, ImportReason> changes[] = {
        {lineBreak, ImportReason::LineBreakInName},
        {comma, ImportReason::CommaInName},
        {groupDigits, ImportReason::GroupDigitsTaken},
        {numberDigits, ImportReason::NumberDigitsTaken},
        {range.has_value(), ImportReason::RangeExpanded},
    };
    for (const auto& [changed, reason] : changes) {
        if (changed) {
            plan.notes.push_back({record.line, reason});
        }
    }
    if (!range) {
        plan.tickets.push_back(std::move(ticket));
        return;
    }
    std::vector<std::string> numbers;
    AppendRunNumbers(range->first, count, numbers);
    for (std::string& runNumber : numbers) {
        ticket.number = std::move(runNumber);
        plan.tickets.push_back(ticket);
    }
}

// The bytes in the file beyond which a field cannot fit limit bytes of code page 932: a
// character takes at most three bytes in the file for each of its code page 932 bytes (a
// half-width katakana in UTF-8; a name's CR LF pair, two bytes, becomes one space).
std::size_t FieldKeep(int limit)
{
    return 3 * static_cast<std::size_t>(limit);
}

} // namespace

bool IsRefusal(ImportReason reason)
{
    // The refusals come first in ImportReason, the changes after them.
    return reason < ImportReason::CommaInName;
}

// The too-long messages quote the store's own limits, so each number lives in one place.
const char* TooLongText(std::string_view what, int limit)
{
    return Cp932Literal(std::string(what) + std::to_string(limit) + "バイトを超えています");
}

std::string ImportNoteCodePoint(const ImportNote& note)
{
    return CodePointName(note.character);
}

const char* ImportReasonText(ImportReason reason)
{
    static const char* const kNameMissing = Cp932Literal("名前がありません");
    static const char* const kGroupMissing = Cp932Literal("組がありません");
    static const char* const kNumberMissing = Cp932Literal("番号がありません");
    static const char* const kNameTooLong = TooLongText("名前が", kNameLimit);
    static const char* const kGroupTooLong = TooLongText("組が", kGroupLimit);
    static const char* const kNumberTooLong = TooLongText("番号が", kNumberLimit);
    static const char* const kNotCp932 = Cp932Literal("Shift-JISで表せない文字があります");
    static const char* const kControlCharacter = Cp932Literal("制御文字があります");
    static const char* const kCommaInGroupOrNumber = Cp932Literal("組か番号にカンマがあります");
    static const char* const kCommaInName = Cp932Literal("名前のカンマを「、」に置き換えました");
    static const char* const kLineBreakInName = Cp932Literal("名前の改行を空白に置き換えました");
    static const char* const kRangeWidths = Cp932Literal("連番の始めと終わりのけた数が違います");
    static const char* const kRangeNotAscending =
        Cp932Literal("連番の終わりが始めより大きくありません");
    static const char* const kRangeTooMany =
        Cp932Literal("連番が" + std::to_string(kRangeMost) + "枚を超えています");
    static const char* const kRangePastEnd = Cp932Literal("連番が番号の終わりを超えています");
    static const char* const kRangeNoRoom = Cp932Literal("連番が空きに収まりません");
    static const char* const kGroupDigitsTaken = Cp932Literal("組を半角の数字だけにしました");
    static const char* const kNumberDigitsTaken = Cp932Literal("番号を半角の数字だけにしました");
    static const char* const kRangeExpanded = Cp932Literal("連番を展開しました");
    switch (reason) {
    case ImportReason::NameMissing:
        return kNameMissing;
    case ImportReason::GroupMissing:
        return kGroupMissing;
    case ImportReason::NumberMissing:
        return kNumberMissing;
    case ImportReason::NameTooLong:
        return kNameTooLong;
    case ImportReason::GroupTooLong:
        return kGroupTooLong;
    case ImportReason::NumberTooLong:
        return kNumberTooLong;
    case ImportReason::NotCp932:
        return kNotCp932;
    case ImportReason::ControlCharacter:
        return kControlCharacter;
    case ImportReason::CommaInGroupOrNumber:
        return kCommaInGroupOrNumber;
    case ImportReason::CommaInName:
        return kCommaInName;
    case ImportReason::LineBreakInName:
        return kLineBreakInName;
    case ImportReason::RangeWidths:
        return kRangeWidths;
    case ImportReason::RangeNotAscending:
        return kRangeNotAscending;
    case ImportReason::RangeTooMany:
        return kRangeTooMany;
    case ImportReason::RangePastEnd:
        return kRangePastEnd;
    case ImportReason::RangeNoRoom:
        return kRangeNoRoom;
    case ImportReason::GroupDigitsTaken:
        return kGroupDigitsTaken;
    case ImportReason::NumberDigitsTaken:
        return kNumberDigitsTaken;
    case ImportReason::RangeExpanded:
        return kRangeExpanded;
    }
    return "";
}

CsvReadOptions PreviewReadOptions(CsvEncodingChoice encoding)
{
    CsvReadOptions options{encoding, {}, kCsvPreviewRecords};
    options.fieldKeep = kCsvPreviewFieldKeep;
    return options;
}

CsvReadOptions RowsReadOptions(CsvEncoding encoding, const ColumnChoice& choice)
{
    CsvReadOptions options{SameEncoding(encoding), ChosenColumns(choice), kCsvRecordsKept};
    // In ChosenColumns' order: the name's, the group's, the number's.
    options.columnKeep.assign(choice.name.size(), FieldKeep(kNameLimit));
    options.columnKeep.push_back(FieldKeep(kGroupLimit));
    options.columnKeep.push_back(FieldKeep(kNumberLimit));
    // A cut field is refused as too long whatever it holds.
    options.cutKeepsText = false;
    return options;
}

ImportPlan PlanImport(const CsvTable& table, const ColumnChoice& choice, int freeSlots)
{
    ImportPlan plan;
    plan.rowsNotRead = table.recordsNotKept;
    const std::size_t first = choice.header ? 1 : 0;
    plan.tickets.reserve(table.records.size());
    for (std::size_t i = first; i < table.records.size(); ++i) {
        PlanRecord(table, table.records[i], choice, freeSlots, plan);
    }
    return plan;
}

std::vector<int> ExpandedRangeLines(const ImportPlan& plan, int taken)
{
    std::vector<int> lines;
    if (taken <= 0) {
        return lines;
    }
    const int lastTaken = plan.tickets[static_cast<std::size_t>(taken - 1)].line;
    for (const ImportNote& note : plan.notes) {
        if (note.reason == ImportReason::RangeExpanded && note.line <= lastTaken) {
            lines.push_back(note.line);
        }
    }
    return lines;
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
