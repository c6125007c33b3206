#include "program_run.h"

#include "cli/quoted_argument_win.h"

#include <windows.h>

#include <cstdlib>
#include <iostream>

namespace kasuberu::test {
namespace {

// A handle the child inherits: the file at path, created or emptied, or else a copy of one of
// ours.
class ChildHandle
{
public:
    ChildHandle(const std::filesystem::path& path, DWORD ownHandle)
    {
        if (!path.empty()) {
            SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
            m_handle = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                   &inherit, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        } else if (!DuplicateHandle(GetCurrentProcess(), GetStdHandle(ownHandle),
                                    GetCurrentProcess(), &m_handle, 0, TRUE,
                                    DUPLICATE_SAME_ACCESS)) {
            m_handle = INVALID_HANDLE_VALUE;
        }
    }
    ~ChildHandle()
    {
        if (m_handle != INVALID_HANDLE_VALUE) {
            CloseHandle(m_handle);
        }
    }
    ChildHandle(const ChildHandle&) = delete;
    ChildHandle& operator=(const ChildHandle&) = delete;

    HANDLE Get() const { return m_handle; }

private:
    HANDLE m_handle = INVALID_HANDLE_VALUE;
};

} // namespace

int RunProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
               const std::filesystem::path& out, const std::filesystem::path& err)
{
    // Started directly, not through cmd.exe, whose lookup of the program Wine sometimes failed
    // under load. UTF-16, so that arguments outside the ANSI code page reach the program whole.
    const std::filesystem::path executable = std::filesystem::absolute(program).make_preferred();
    std::wstring commandLine = QuotedArgument(executable.wstring());
    for (const std::string& arg : args) {
        commandLine +=
            L" " +
            QuotedArgument(std::filesystem::path(std::u8string(arg.begin(), arg.end())).wstring());
    }

    const ChildHandle input({}, STD_INPUT_HANDLE);
    const ChildHandle output(out, STD_OUTPUT_HANDLE);
    const ChildHandle error(err, STD_ERROR_HANDLE);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input.Get();
    startup.hStdOutput = output.Get();
    startup.hStdError = error.Get();
    PROCESS_INFORMATION process{};
    // Wine now and then refuses to start a process while the machine is busy; a few more tries,
    // each failure named, tell that apart from a program that cannot start at all.
    constexpr int attempts = 4;
    for (int attempt = 1;; ++attempt) {
        if (CreateProcessW(executable.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0,
                           nullptr, nullptr, &startup, &process)) {
            break;
        }
        std::cerr << "CreateProcessW failed with error " << GetLastError() << " (attempt "
                  << attempt << " of " << attempts << ")\n";
        if (attempt == attempts) {
            return -1;
        }
        Sleep(200 * attempt);
    }
    CloseHandle(process.hThread);
    DWORD exitCode = 0;
    const bool exited = WaitForSingleObject(process.hProcess, INFINITE) == WAIT_OBJECT_0 &&
                        GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hProcess);
    return exited ? static_cast<int>(exitCode) : -1;
}

void SetEnvironment(const std::string& name, const std::string& value)
{
    // An empty value removes the variable.
    _putenv_s(name.c_str(), value.c_str());
}

} // namespace kasuberu::test
