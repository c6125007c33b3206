// The shell and poppler's tools, as Linux has them.

#include "print_fixture.h"

#include "file_bytes.h"

#include <cstdlib>

#include <sys/wait.h>

namespace kasuberu::test {

ToolRun RunShell(const std::string& command)
{
    const std::filesystem::path out = ProcessFolder() / "tool-stdout";
    const std::filesystem::path err = ProcessFolder() / "tool-stderr";
    const int status =
        std::system((command + " >" + Quoted(out.string()) + " 2>" + Quoted(err.string())).c_str());
    return ToolRun{WIFEXITED(status) ? WEXITSTATUS(status) : -1, FileBytes(out), FileBytes(err)};
}

std::string ShellToolsMissing()
{
    return {};
}

} // namespace kasuberu::test
