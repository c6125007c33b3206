// The line reader gives fgets' results for a file read in Windows text mode.

#include "store/line_reader.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace kasuberu {
namespace {

using namespace std::string_literals;

// A file that holds bytes, read from its start.
std::FILE* FileOf(const std::string& bytes)
{
    std::FILE* file = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::rewind(file);
    return file;
}

// Every line that a reader with the given buffer size reads from bytes.
std::vector<std::string> LinesOf(const std::string& bytes, std::size_t size)
{
    LineReader reader(FileOf(bytes));
    std::vector<std::string> lines;
    std::vector<char> line(size, '\x7f');
    while (const std::size_t length = reader.ReadLine(line.data(), size)) {
        // The buffer was filled with 0x7f (no input holds it), so the terminator is the byte
        // before the first 0x7f left, and NUL bytes read from the file show too.
        const auto end = std::find(line.begin(), line.end(), '\x7f');
        EXPECT_EQ(*(end - 1), '\0');
        lines.emplace_back(line.begin(), end - 1);
        EXPECT_EQ(length, lines.back().size());
        std::fill(line.begin(), line.end(), '\x7f');
    }
    EXPECT_FALSE(reader.Failed());
    return lines;
}

TEST(LineReaderTest, ReadsLikeFgetsInTextMode)
{
    using Lines = std::vector<std::string>;
    const struct
    {
        std::string bytes;
        std::size_t size;
        Lines lines;
    } cases[] = {
        {"", 8, {}},
        {"ab\r\ncd", 8, {"ab\n", "cd"}},
        {"a\rb\r\r\n\r", 8, {"ab\n"}},
        {"\r\r\r", 8, {}},
        {"abcdefgh\n", 4, {"abc", "def", "gh\n"}},
        {"abc\n", 4, {"abc", "\n"}},
        {"ab\x1a\ncd\n", 8, {"ab"}},
        {"\x1a"
         "ab\n",
         8,
         {}},
        {"a\0b\nc"s, 8, {"a\0b\n"s, "c"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LinesOf(c.bytes, c.size), c.lines) << testing::PrintToString(c.bytes);
    }
}

// What follows the mark is lost to a reader of the lines, and to a file written from them.
TEST(LineReaderTest, TellsWhetherBytesFollowTheEndMark)
{
    const std::string pastBuffer = std::string(16383, 'a') + "\x1a";
    const struct
    {
        std::string bytes;
        bool after;
    } cases[] = {
        {"ab\n", false},        {"ab\n\x1a", false}, {"ab\x1a", false},        {"ab\x1a\n", true},
        {"ab\n\x1a\x1a", true}, {pastBuffer, false}, {pastBuffer + "b", true},
    };
    for (const auto& c : cases) {
        LineReader reader(FileOf(c.bytes));
        char line[8];
        while (reader.ReadLine(line, sizeof line) != 0) {
        }
        EXPECT_EQ(reader.BytesAfterEndMark(), c.after) << testing::PrintToString(c.bytes);
    }
}

TEST(LineReaderTest, ReadsAcrossItsOwnBuffer)
{
    std::string bytes;
    for (int n = 0; n < 5000; ++n) {
        bytes += "line " + std::to_string(n) + "\r\n";
    }
    const std::vector<std::string> lines = LinesOf(bytes, 300);
    ASSERT_EQ(lines.size(), 5000u);
    EXPECT_EQ(lines[4999], "line 4999\n");
}

TEST(LineReaderTest, TellsAFailedReadFromTheEnd)
{
#ifdef _WIN32
    GTEST_SKIP() << "the Windows C runtime (as Wine gives it) ends a read from a write-only stream "
                    "as at the end of the file, without the error flag, so no failed read can be "
                    "made this way";
#endif
    const test::TempFolder folder;
    const std::string path = (folder.Path() / "write-only").string();
    LineReader reader(std::fopen(path.c_str(), "wb"));
    char line[4];
    EXPECT_FALSE(reader.ReadLine(line, sizeof line));
    EXPECT_TRUE(reader.Failed());
}

TEST(LineReaderTest, WithoutAFileFindsTheEnd)
{
    LineReader reader(nullptr);
    char line[4] = "abc";
    EXPECT_FALSE(reader.ReadLine(line, sizeof line));
    EXPECT_STREQ(line, "abc");
    EXPECT_FALSE(reader.Failed());
}

} // namespace
} // namespace kasuberu
