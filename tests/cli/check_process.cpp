#include "check_process.h"

#include "file_bytes.h"
#include "program_run.h"

#include <fstream>

namespace kasuberu::test {

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos;
         end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    if (start < text.size()) {
        lines.push_back(text.substr(start));
    }
    return lines;
}

std::string Example(const std::string& name)
{
    return std::string(KASUBERU_EXAMPLES_DIR) + "/" + name;
}

CheckProcessTest::CheckProcessTest()
{
    SetEnvironment("XDG_DATA_HOME", (m_dir / "data").string());
    SetEnvironment("APPDATA", (m_dir / "data").string());
}

std::filesystem::path CheckProcessTest::UserDraws() const
{
    return m_dir / "data" / "kasuberu" / "draws";
}

CheckRun CheckProcessTest::Run(const std::vector<std::string>& args) const
{
    const std::filesystem::path out = m_dir / "stdout";
    const std::filesystem::path err = m_dir / "stderr";
    const int status = RunProgram(KASUBERU_CHECK_PATH, args, out, err);
    return CheckRun{status, FileBytes(out), FileBytes(err)};
}

std::string CheckProcessTest::WriteFile(const std::string& name, const std::string& bytes) const
{
    const std::filesystem::path path = m_dir / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
}

} // namespace kasuberu::test
