#include "print_fixture.h"

#include "temp_folder.h"

#include <cstdlib>

namespace kasuberu::test {

std::filesystem::path ProcessFolder()
{
    static const TempFolder folder;
    return folder.Path();
}

std::string Quoted(const std::string& arg)
{
    std::string quoted = "'";
    for (char c : arg) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

std::string PdfText(const std::filesystem::path& pdf, int page)
{
    const std::string pages =
        page > 0 ? " -f " + std::to_string(page) + " -l " + std::to_string(page) : "";
    const ToolRun run =
        RunShell("pdftotext -enc UTF-8" + pages + " " + Quoted(pdf.string()) + " -");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return run.out;
}

int PdfPageCount(const std::filesystem::path& pdf)
{
    const ToolRun run = RunShell("pdfinfo " + Quoted(pdf.string()));
    const std::string key = "Pages:";
    const std::size_t at = run.out.find(key);
    return run.exitCode == 0 && at != std::string::npos
               ? std::atoi(run.out.c_str() + at + key.size())
               : -1;
}

int Occurrences(const std::string& text, const std::string& part)
{
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos;
         at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

std::string Utf8(const QString& text)
{
    return text.toStdString();
}

std::string WithoutSpaces(std::string text)
{
    const std::string ideographic = "\u3000";
    for (std::size_t at = text.find(ideographic); at != std::string::npos;
         at = text.find(ideographic, at)) {
        text.erase(at, ideographic.size());
    }
    std::erase(text, ' ');
    return text;
}

void PdfToolTest::SetUp()
{
    PrintTest::SetUp();
    if (const std::string missing = ShellToolsMissing(); !missing.empty()) {
        GTEST_SKIP() << missing;
    }
}

void PrintTest::SetUp()
{
    TableFixture::SetUp();
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    m_dir = ProcessFolder() / (std::string(info->test_suite_name()) + "-" + info->name());
    std::filesystem::create_directories(m_dir);
}

} // namespace kasuberu::test
