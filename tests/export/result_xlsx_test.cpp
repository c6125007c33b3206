// The workbook's file: written through the safe save, or nothing at all. Its cells are read
// back by another reader (read_back_xlsx.py).

#include "export/result_xlsx.h"

#include "file_bytes.h"
#include "store/entry_tables.h"
#include "store/fixed_text.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace kasuberu::test {
namespace {

class ResultXlsxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ClearSearchTable();
        ClearPrizeTable();
        SearchEntry entry{};
        CopyText(entry.name, "a");
        CopyText(entry.group, "01");
        CopyText(entry.number, "093884");
        PutSearchEntry(1, entry);
        SetSearchCount(1);
    }

    TempFolder m_folder;
};

TEST_F(ResultXlsxTest, ReplacesTheFileWithAWorkbookAndLeavesNothingElse)
{
    if (!ResultXlsxAvailable()) {
        EXPECT_EQ(SaveResultXlsx(m_folder.Path() / "r.xlsx", ResultView::Winners(), {}), -3);
        return;
    }
    // A name outside every ANSI code page: on Windows it is opened only through the wide path.
    const std::filesystem::path path = m_folder.Path() / std::filesystem::path(u8"r-𠮷한.xlsx");
    std::ofstream(path, std::ios::binary) << "old";
    ASSERT_EQ(SaveResultXlsx(path, ResultView::AllTickets(false), {"title", ""}), 0);
    EXPECT_EQ(FileBytes(path).substr(0, 4), "PK\x03\x04");
    int files = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator(m_folder.Path())) {
        ++files;
    }
    EXPECT_EQ(files, 1);
}

TEST_F(ResultXlsxTest, CreatesNothingWhereItCannot)
{
    const std::filesystem::path missing = m_folder.Path() / "missing";
    EXPECT_EQ(SaveResultXlsx(missing / "r.xlsx", ResultView::Winners(), {}),
              ResultXlsxAvailable() ? -1 : -3);
    EXPECT_FALSE(std::filesystem::exists(missing));
}

} // namespace
} // namespace kasuberu::test
