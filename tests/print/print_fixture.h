#pragma once
// Tables, files and tools for the printed list's tests: a folder of this process's own, the
// store filled from UTF-8 texts, and the PDF read back with poppler's pdftotext and pdfinfo.

#include "table_fixture.h"

#include <QString>

#include <filesystem>
#include <string>

namespace kasuberu::test {

struct ToolRun
{
    int exitCode;
    std::string out; // what the command wrote to stdout
    std::string err; // what it wrote to stderr
};

// Runs command with /bin/sh and collects its output.
// Why the shell and poppler's tools cannot run here, or empty where they can.
std::string ShellToolsMissing();
ToolRun RunShell(const std::string& command);
// arg quoted for /bin/sh.
std::string Quoted(const std::string& arg);
// The text of a PDF in UTF-8, of one page (from 1) or of all (0).
std::string PdfText(const std::filesystem::path& pdf, int page = 0);
// The page count pdfinfo reports, or -1.
int PdfPageCount(const std::filesystem::path& pdf);
// How often part occurs in text.
int Occurrences(const std::string& text, const std::string& part);
std::string Utf8(const QString& text);
// text without its spaces, narrow or ideographic: pdftotext gives either back as it finds them.
std::string WithoutSpaces(std::string text);

// This process's own folder, made on first use and removed when the tests end.
std::filesystem::path ProcessFolder();

class PrintTest : public TableFixture
{
protected:
    void SetUp() override;
    // A folder of the current test's own inside the process's folder.
    std::filesystem::path m_dir;
};

// A PrintTest that runs the shell or poppler's tools: skipped where they are missing.
class PdfToolTest : public PrintTest
{
protected:
    void SetUp() override;
};

} // namespace kasuberu::test
