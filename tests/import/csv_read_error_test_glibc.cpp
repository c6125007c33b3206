// A read that fails part-way through a file, made with glibc's stream over our own functions.

#include "import/csv_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace kasuberu::test {
namespace {

// Gives the rows, then fails every read.
struct FailingSource
{
    std::string rows;
    bool given = false;
};

ssize_t ReadThenFail(void* cookie, char* buffer, std::size_t size)
{
    auto* source = static_cast<FailingSource*>(cookie);
    if (source->given || size < source->rows.size()) {
        errno = EIO;
        return -1;
    }
    source->given = true;
    std::memcpy(buffer, source->rows.data(), source->rows.size());
    return static_cast<ssize_t>(source->rows.size());
}

TEST(CsvReadErrorTest, AReadErrorPartWayIsAnErrorNotAShorterFile)
{
    FailingSource source{"a,1,2\r\nb,1,3\r\n"};
    cookie_io_functions_t functions{ReadThenFail, nullptr, nullptr, nullptr};
    std::FILE* file = fopencookie(&source, "r", functions);
    ASSERT_NE(file, nullptr);
    const CsvTable table = ReadCsvStream(file, 1000);
    std::fclose(file);
    EXPECT_TRUE(source.given);
    EXPECT_EQ(table.status, CsvStatus::ReadFailed);
    EXPECT_TRUE(table.records.empty());
    EXPECT_STRNE(CsvStatusText(table.status), CsvStatusText(CsvStatus::CannotOpen));
}

} // namespace
} // namespace kasuberu::test
