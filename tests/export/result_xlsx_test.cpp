// The workbook's file: written through the safe save, or nothing at all. Its cells are read
// back by another reader (read_back_xlsx.py).

#include "export/result_xlsx.h"

#include "export/workbook_check.h"
#include "file_bytes.h"
#include "store/entry_tables.h"
#include "table_entries.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>
#ifndef _WIN32
#include "file_size_limit.h"
#endif

namespace kasuberu::test {
namespace {

class ResultXlsxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ClearPrizeTable();
        SetTickets({{"a", "01", "093884"}});
    }

    // The table full of tickets: a workbook of some 300 KB, whose parts take some 2 MB.
    static void FillTheTable()
    {
        std::vector<Ticket> tickets;
        for (int n = 1; n <= kSearchCapacity; ++n) {
            char group[kGroupSize];
            char number[kNumberSize];
            std::snprintf(group, sizeof group, "%02d", n % 100);
            std::snprintf(number, sizeof number, "%06d", n);
            tickets.push_back({"name " + std::to_string(n), group, number});
        }
        SetTickets(tickets);
    }

    int FilesInTheFolder() const
    {
        int files = 0;
        for ([[maybe_unused]] const auto& entry :
             std::filesystem::directory_iterator(m_folder.Path())) {
            ++files;
        }
        return files;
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
    EXPECT_EQ(FilesInTheFolder(), 1);
}

// libxlsxwriter assembles each part in a temporary file and misses a failed write there: with
// the parts cut short (100 KB) the archive is still written, and with the archive cut short too
// (3 KB) the library prints its own message. Either way the old file stays, and only the caller
// says what went wrong.
TEST_F(ResultXlsxTest, KeepsTheOldFileWhenAWriteFailsUnseen)
{
#ifdef _WIN32
    GTEST_SKIP() << "needs a limit on the size of files, as POSIX systems have";
#else
    if (!ResultXlsxAvailable()) {
        GTEST_SKIP() << "built without libxlsxwriter";
    }
    FillTheTable();
    const std::filesystem::path path = m_folder.Path() / "r.xlsx";
    for (const std::uint64_t bytes : {100 * 1024, 3 * 1024}) {
        SCOPED_TRACE(bytes);
        std::ofstream(path, std::ios::binary) << "old";
        testing::internal::CaptureStderr();
        int status = 0;
        {
            const FileSizeLimit limit(bytes);
            status = SaveResultXlsx(path, ResultView::AllTickets(false), {"title", ""});
        }
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(status, -2);
        EXPECT_EQ(FileBytes(path), "old");
        EXPECT_EQ(FilesInTheFolder(), 1);
    }
    ASSERT_EQ(SaveResultXlsx(path, ResultView::AllTickets(false), {"title", ""}), 0);
    EXPECT_TRUE(WorkbookIsWhole(FileBytes(path)));
#endif
}

// A workbook read back is whole only as written: cut anywhere, or with a byte changed, it is not.
TEST_F(ResultXlsxTest, AWorkbookReadBackIsWholeOnlyAsWritten)
{
    if (!ResultXlsxAvailable()) {
        GTEST_SKIP() << "built without libxlsxwriter";
    }
    const std::filesystem::path path = m_folder.Path() / "r.xlsx";
    ASSERT_EQ(SaveResultXlsx(path, ResultView::AllTickets(false), {}), 0);
    const std::string whole = FileBytes(path);
    ASSERT_TRUE(WorkbookIsWhole(whole));
    // A byte of the sheet's packed data, which follows its name in its header (no extra field).
    const std::string sheet = "xl/worksheets/sheet1.xml";
    const std::size_t nameAt = whole.find(sheet);
    ASSERT_EQ(whole.substr(nameAt - 2, 2), std::string(2, '\0'));
    std::string changed = whole;
    changed[nameAt + sheet.size() + 8] ^= 0x20;
    const std::size_t middle = whole.size() / 2;
    const std::string damaged[] = {
        "",
        "PK\x05\x06",
        whole.substr(0, whole.size() - 1),
        whole.substr(1),
        changed,
        whole.substr(0, middle) + whole.substr(middle + 1),
    };
    for (const std::string& bytes : damaged) {
        EXPECT_FALSE(WorkbookIsWhole(bytes)) << bytes.size();
    }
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
