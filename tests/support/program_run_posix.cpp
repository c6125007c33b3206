#include "program_run.h"

#include <cstdlib>
#include <sys/wait.h>

namespace kasuberu::test {
namespace {

std::string Quoted(const std::string& arg)
{
    std::string quoted = "'";
    for (char c : arg) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

} // namespace

int RunProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
               const std::filesystem::path& out, const std::filesystem::path& err)
{
    std::string command = Quoted(program.string());
    for (const std::string& arg : args) {
        command += " " + Quoted(arg);
    }
    if (!out.empty()) {
        command += " >" + Quoted(out.string());
    }
    if (!err.empty()) {
        command += " 2>" + Quoted(err.string());
    }
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void SetEnvironment(const std::string& name, const std::string& value)
{
    if (value.empty()) {
        ::unsetenv(name.c_str());
    } else {
        ::setenv(name.c_str(), value.c_str(), 1);
    }
}

} // namespace kasuberu::test
