// Reads arbitrary bytes as a CSV file and imports them with the guessed columns: the file and
// the same bytes in memory read alike, the reader keeps within its bounds, a second read of only
// the chosen columns gives those columns' fields as the whole read did, and every ticket taken
// fits the table's limits.

#include "fuzz_support.h"
#include "import/ticket_import.h"
#include "store/entry_tables.h"
#include "store/records.h"

#include <cstdlib>
#include <string_view>

namespace {

void Check(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

void CheckTicket(const kasuberu::ImportedTicket& ticket)
{
    using namespace kasuberu;
    Check(!ticket.name.empty() && ticket.name.size() <= static_cast<std::size_t>(kNameLimit));
    Check(!ticket.group.empty() && ticket.group.size() <= static_cast<std::size_t>(kGroupLimit));
    Check(!ticket.number.empty() && ticket.number.size() <= static_cast<std::size_t>(kNumberLimit));
    for (const std::string* text : {&ticket.name, &ticket.group, &ticket.number}) {
        for (char c : *text) {
            // Bytes that would split or end a line of the tickets file.
            Check(c != ',' && c != '\r' && c != '\n' && c != '\0' && c != '\x1a');
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kasuberu;
    const CsvTable table = ReadCsvFile(InputAsFile(data, size));
    const CsvTable inMemory =
        ReadCsvBytes(std::string_view(reinterpret_cast<const char*>(data), size));
    Check(table.status == inMemory.status && table.errorLine == inMemory.errorLine &&
          table.records.size() == inMemory.records.size());
    Check(table.records.size() <= static_cast<std::size_t>(kCsvRecordsKept));
    for (const CsvRecord& record : table.records) {
        Check(record.line >= 1 && record.fields.size() <= kCsvColumnsKept);
    }
    if (table.status != CsvStatus::Ok) {
        return 0;
    }
    const ColumnChoice choice = GuessColumns(table);
    const CsvTable rows = ReadCsvBytes(std::string_view(reinterpret_cast<const char*>(data), size),
                                       RowsReadOptions(table.encoding, choice));
    Check(rows.status == CsvStatus::Ok && rows.records.size() == table.records.size());
    for (std::size_t i = 0; i < rows.records.size(); ++i) {
        for (int column : ChosenColumns(choice)) {
            // The import keeps less of a field than a whole read: all of it, or nothing once cut.
            const CsvField& kept = rows.Field(rows.records[i], column);
            const CsvField& whole = table.Field(table.records[i], column);
            Check(kept.cut ? kept.text.empty() : !whole.cut && kept.text == whole.text);
        }
    }
    const ImportPlan plan = PlanImport(rows, choice, FreeSlots(ImportMode::Replace));
    for (const ImportedTicket& ticket : plan.tickets) {
        CheckTicket(ticket);
    }
    const int taken = ApplyImportPlan(plan, ImportMode::Replace, true);
    Check(taken == SearchCount() && taken <= kSearchCapacity);
    return 0;
}
