#include "store/search_file.h"

#include "store/entry_tables.h"
#include "store/line_fields.h"
#include "store/line_reader.h"
#include "store/replacement_file.h"
#include "store/table_file.h"

#include <cstring>

namespace kasuberu {
namespace {

constexpr std::size_t kLineBufferSize = 300; // a longer line is cut and fails the length test
constexpr std::size_t kMaxLineLength = 291;  // 290 bytes and the LF
constexpr std::size_t kMaxName = kNameSize - 1;
constexpr std::size_t kMaxGroup = kGroupLimit;
constexpr std::size_t kMaxNumber = kNumberLimit;

enum class LineKind
{
    Entry,
    EntryAndMore, // an entry, and text after its number that no field keeps
    NoEntry,
    Malformed,
};

// Splits one line (without its LF) into slot. A run of commas separates like one, except that
// two commas right after the name stand for an empty group.
LineKind SplitLine(const char* line, SearchEntry& slot)
{
    const char* text = line;
    const Field name = TakeField(text);
    if (name.length == 0) {
        return LineKind::NoEntry;
    }
    if (name.length > kMaxName) {
        return LineKind::Malformed;
    }
    if (*text == ',') {
        ++text; // the name's comma; a second one right after it leaves the group empty
    }
    const Field group = TakeRun(text);
    if (group.length > kMaxGroup) {
        return LineKind::Malformed;
    }
    const Field number = TakeField(text);
    if (number.length == 0) {
        return LineKind::NoEntry;
    }
    if (number.length > kMaxNumber) {
        return LineKind::Malformed;
    }
    StoreField(slot.name, name);
    StoreField(slot.group, group);
    StoreField(slot.number, number);
    return *text == '\0' ? LineKind::Entry : LineKind::EntryAndMore;
}

// Reads entries into the table from slot 0 on; returns how many, or -1 when the file is
// malformed. Each entry is stored by PutSearchEntry, which knows how the table holds it; the
// dirty flag it raises is reset when the load ends.
int ReadEntries(LineReader& reader)
{
    char line[kLineBufferSize];
    SearchEntry entry;
    int count = 0;
    while (count < kSearchCapacity && reader.ReadLine(line, sizeof line)) {
        const std::size_t length = std::strlen(line);
        if (length == 0 || length > kMaxLineLength) {
            return -1;
        }
        DropLineEnd(line, length);
        const LineKind kind = SplitLine(line, entry);
        if (kind == LineKind::Malformed) {
            return -1;
        }
        if (kind == LineKind::Entry || kind == LineKind::EntryAndMore) {
            PutSearchEntry(++count, entry);
        }
    }
    return count;
}

void WriteEntries(ReplacementFile& file)
{
    SearchEntry entry;
    for (int n = 1; n <= SearchCount(); ++n) {
        GetSearchEntry(0, n, entry);
        file.Print("%s,%s,%s\r\n", entry.name, entry.group, entry.number);
    }
}

TableFile SearchTableFile()
{
    SearchTable& table = SearchTableInPlace();
    return {table.count, table.dirty, ClearSearchTable, ReadEntries, WriteEntries};
}

} // namespace

int LoadSearchFile(const std::filesystem::path& path)
{
    return LoadTableFile(path, SearchTableFile());
}

int FirstUnkeptSearchLine(const std::filesystem::path& path)
{
    std::FILE* file = OpenForReading(path);
    if (file == nullptr) {
        return -1;
    }
    LineReader reader(file);
    char line[kLineBufferSize];
    SearchEntry entry;
    int entries = 0;
    for (int number = 1;; ++number) {
        const std::size_t read = reader.ReadLine(line, sizeof line);
        if (read == 0) {
            // The line that an end-of-file mark begins, with text after it.
            return reader.BytesAfterEndMark() ? number : 0;
        }
        const std::size_t length = std::strlen(line);
        DropLineEnd(line, length);
        // A NUL byte ends the line for the load; an end-of-file mark in it ends the file.
        const bool kept = length == read && !reader.BytesAfterEndMark() &&
                          length <= kMaxLineLength && SplitLine(line, entry) == LineKind::Entry &&
                          ++entries <= kSearchCapacity;
        if (!kept) {
            return number;
        }
    }
}

int SaveSearchFile(const std::filesystem::path& path)
{
    return SaveTableFile(path, SearchTableFile());
}

} // namespace kasuberu
