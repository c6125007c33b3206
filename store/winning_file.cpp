#include "store/winning_file.h"

#include "store/entry_tables.h"
#include "store/line_fields.h"
#include "store/line_reader.h"
#include "store/replacement_file.h"
#include "store/table_file.h"

#include <algorithm>
#include <cstring>

namespace kasuberu {
namespace {

// A longer header or pair line is read in pieces of this size less one, each taken as a line.
constexpr std::size_t kHeaderBufferSize = 262;
constexpr std::size_t kPairBufferSize = 33;
constexpr std::size_t kMaxName = kNameSize - 1;
constexpr std::size_t kMaxCountField = 3;
constexpr std::size_t kMaxGroupPattern = kGroupLimit;
constexpr std::size_t kMaxNumberPattern = kNumberLimit;

// Reads one pair line into pair index; false when the line is malformed. A blank line empties
// the pair, so that nothing of an earlier table shows through.
bool ReadPairLine(char* line, PrizeClass& cls, int index)
{
    const std::size_t length = std::strlen(line);
    char* group = cls.groupPatterns[index];
    char* number = cls.numberPatterns[index];
    if (length == 0 || line[0] == '\n') {
        group[0] = '\0';
        number[0] = '\0';
        return true;
    }
    DropLineEnd(line, length);
    const char* text = line;
    const Field groupField = TakeField(text);
    if (groupField.length == 0 || groupField.length > kMaxGroupPattern) {
        return false;
    }
    const Field numberField = TakeField(text);
    if (numberField.length == 0 || numberField.length > kMaxNumberPattern) {
        return false;
    }
    StoreField(group, kGroupSize, groupField);
    StoreField(number, kNumberSize, numberField);
    return true;
}

enum class HeaderKind
{
    Class,
    NoClass,
    Malformed,
};

// Reads one header line into slot, and the pair lines that follow it.
HeaderKind ReadClass(char* line, LineReader& reader, PrizeClass& slot)
{
    const std::size_t length = std::strlen(line);
    if (length == 0) {
        return HeaderKind::NoClass;
    }
    DropLineEnd(line, length);
    const char* text = line;
    const Field name = TakeField(text);
    if (name.length > kMaxName) {
        return HeaderKind::Malformed;
    }
    StoreField(slot.name, name);
    const Field count = TakeField(text);
    if (count.length == 0) {
        return HeaderKind::NoClass;
    }
    if (count.length > kMaxCountField || ReadPairLines(&reader, slot, FieldValue(count)) != 0) {
        return HeaderKind::Malformed;
    }
    return HeaderKind::Class;
}

// Reads classes into the table from slot 0 on; returns how many, or -1 when the file is
// malformed.
int ReadClasses(LineReader& reader)
{
    PrizeTable& table = PrizeTableInPlace();
    char line[kHeaderBufferSize];
    int count = 0;
    while (count < kPrizeCapacity && reader.ReadLine(line, sizeof line)) {
        const HeaderKind kind = ReadClass(line, reader, table.classes[count]);
        if (kind == HeaderKind::Malformed) {
            return -1;
        }
        count += kind == HeaderKind::Class ? 1 : 0;
    }
    return count;
}

void WriteClasses(ReplacementFile& file)
{
    const PrizeTable& table = PrizeTableInPlace();
    std::vector<WinningFileClass> classes(static_cast<std::size_t>(table.count));
    for (int n = 0; n < table.count; ++n) {
        const PrizeClass& cls = table.classes[n];
        WinningFileClass& written = classes[static_cast<std::size_t>(n)];
        written.name = cls.name;
        for (int k = 0; k < std::clamp(cls.pairCount, 0, kPairCapacity); ++k) {
            written.pairs.emplace_back(cls.groupPatterns[k], cls.numberPatterns[k]);
        }
    }
    file.Write(WinningFileBytes(classes));
}

TableFile PrizeTableFile()
{
    PrizeTable& table = PrizeTableInPlace();
    return {table.count, table.dirty, ClearPrizeTable, ReadClasses, WriteClasses};
}

} // namespace

int ReadPairLines(LineReader* reader, PrizeClass& cls, int count)
{
    if (reader == nullptr) {
        return -1;
    }
    char line[kPairBufferSize];
    for (int index = 0; index < count; ++index) {
        // A class whose pair lines the file does not hold is malformed, not cut short.
        if (!reader->ReadLine(line, sizeof line)) {
            return -2;
        }
        if (index < kPairCapacity && !ReadPairLine(line, cls, index)) {
            return -2;
        }
    }
    // A negative count adds the class without pairs.
    cls.pairCount = std::clamp(count, 0, kPairCapacity);
    return 0;
}

std::string WinningFileBytes(const std::vector<WinningFileClass>& classes)
{
    std::string bytes;
    for (const WinningFileClass& cls : classes) {
        bytes += cls.name + "," + std::to_string(cls.pairs.size()) + "\r\n";
        for (const auto& [group, number] : cls.pairs) {
            bytes += group + "," + number + "\r\n";
        }
    }
    return bytes;
}

int LoadWinningFile(const std::filesystem::path& path)
{
    return LoadTableFile(path, PrizeTableFile());
}

int SaveWinningFile(const std::filesystem::path& path)
{
    return SaveTableFile(path, PrizeTableFile());
}

} // namespace kasuberu
