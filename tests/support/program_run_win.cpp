#include "program_run.h"

#include <cstdlib>

namespace kasuberu::test {
namespace {

std::wstring Quoted(const std::filesystem::path& path)
{
    return L"\"" + path.wstring() + L"\"";
}

} // namespace

int RunProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
               const std::filesystem::path& out, const std::filesystem::path& err)
{
    // As UTF-16, so that arguments outside the ANSI code page reach the program whole.
    std::wstring command = Quoted(std::filesystem::path(program).make_preferred());
    for (const std::string& arg : args) {
        command += L" " + Quoted(std::u8string(arg.begin(), arg.end()));
    }
    if (!out.empty()) {
        command += L" >" + Quoted(out);
    }
    if (!err.empty()) {
        command += L" 2>" + Quoted(err);
    }
    // cmd /c drops the first and the last quote of a line that starts with one: one more pair
    // keeps the program's own.
    return _wsystem((L"\"" + command + L"\"").c_str());
}

} // namespace kasuberu::test
