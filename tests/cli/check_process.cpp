#include "check_process.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

#ifndef _WIN32
#include <sys/wait.h>
#endif

namespace kasuberu::test {
namespace {

std::string Quoted(const std::string& arg)
{
#ifdef _WIN32
    return "\"" + arg + "\"";
#else
    std::string quoted = "'";
    for (char c : arg) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
#endif
}

std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

int ExitCode(int status)
{
#ifdef _WIN32
    return status;
#else
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
}

} // namespace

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

void CheckProcessTest::SetUp()
{
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string prefix =
        std::string("kasuberu-cli-") + info->test_suite_name() + "-" + info->name() + "-";
    // A new directory of this process's own, so that two runs of the suite never meet.
    std::random_device random;
    do {
        m_dir = std::filesystem::temp_directory_path() / (prefix + std::to_string(random()));
    } while (!std::filesystem::create_directories(m_dir));
}

void CheckProcessTest::TearDown()
{
    std::filesystem::remove_all(m_dir);
}

CheckRun CheckProcessTest::Run(const std::vector<std::string>& args) const
{
    const std::filesystem::path out = m_dir / "stdout";
    const std::filesystem::path err = m_dir / "stderr";
    std::string command = Quoted(KASUBERU_CHECK_PATH);
    for (const std::string& arg : args) {
        command += " " + Quoted(arg);
    }
    command += " >" + Quoted(out.string()) + " 2>" + Quoted(err.string());
    const int status = std::system(command.c_str());
    return CheckRun{ExitCode(status), ReadAll(out), ReadAll(err)};
}

std::string CheckProcessTest::WriteFile(const std::string& name, const std::string& bytes) const
{
    const std::filesystem::path path = m_dir / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
}

} // namespace kasuberu::test
