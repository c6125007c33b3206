#include "store/table_file.h"

#include "store/line_reader.h"
#include "store/replacement_file.h"

namespace kasuberu {

int LoadTableFile(const std::filesystem::path& path, const TableFile& table)
{
    std::FILE* file = OpenForReading(path);
    if (file == nullptr) {
        return -1;
    }
    LineReader reader(file);
    const int count = table.read(reader);
    if (count < 0 || reader.Failed()) {
        table.clear();
        return -2;
    }
    table.count = count;
    table.dirty = 0;
    return 0;
}

int SaveTableFile(const std::filesystem::path& path, const TableFile& table)
{
    if (table.count == 0) {
        return -3;
    }
    ReplacementFile file(path);
    if (file.Create() != 0) {
        return -1;
    }
    table.write(file);
    if (file.Commit() != 0) {
        return -2;
    }
    table.dirty = 0;
    return 0;
}

} // namespace kasuberu
