#include "cli/program_exec.h"

#include "cli/quoted_argument_win.h"

#include <windows.h>

#include <process.h>

#include <cstdio>

namespace kasuberu {
namespace {

// The arguments came in the ANSI code page (code page 932 on a Japanese system).
std::wstring Wide(const std::string& text)
{
    if (text.empty()) {
        return {};
    }
    const int size =
        MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
    return wide;
}

} // namespace

int RunProgramInPlace(const std::filesystem::path& program, const std::vector<std::string>& args)
{
    // _wspawnv joins the arguments with spaces: each is quoted for the child to split them back.
    std::vector<std::wstring> words{QuotedArgument(program.wstring())};
    for (const std::string& arg : args) {
        words.push_back(QuotedArgument(Wide(arg)));
    }
    std::vector<const wchar_t*> argv;
    for (const std::wstring& word : words) {
        argv.push_back(word.c_str());
    }
    argv.push_back(nullptr);
    std::fflush(nullptr);
    const intptr_t status = _wspawnv(_P_WAIT, program.c_str(), argv.data());
    return status < 0 ? -1 : static_cast<int>(status);
}

} // namespace kasuberu
