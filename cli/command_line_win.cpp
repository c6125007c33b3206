// The command line on Windows: the UTF-16 command line, split as the C runtime splits it.

#include "cli/command_line.h"

#include <windows.h>

#include <shellapi.h>

namespace kasuberu {
namespace {

// UTF-16 to UTF-8; with strict, false on a lone surrogate instead of putting U+FFFD there.
bool ToUtf8(const wchar_t* wide, bool strict, std::string& out)
{
    const DWORD flags = strict ? WC_ERR_INVALID_CHARS : 0;
    const int len = WideCharToMultiByte(CP_UTF8, flags, wide, -1, nullptr, 0, nullptr, nullptr);
    if (len <= 0) {
        return false;
    }
    out.assign(static_cast<std::size_t>(len), '\0');
    WideCharToMultiByte(CP_UTF8, flags, wide, -1, out.data(), len, nullptr, nullptr);
    out.pop_back(); // the terminating NUL
    return true;
}

} // namespace

bool ReadCommandLine(int /*argc*/, char** /*argv*/, CommandLine& line, std::string& badArgument)
{
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr) {
        return false;
    }
    line.args.clear();
    line.utf8 = true;
    bool valid = true;
    for (int i = 0; i < count && valid; ++i) {
        std::string arg;
        valid = ToUtf8(wide[i], true, arg);
        if (valid) {
            line.args.push_back(std::move(arg));
        } else {
            ToUtf8(wide[i], false, badArgument);
        }
    }
    LocalFree(wide);
    return valid;
}

std::filesystem::path ArgumentPath(const std::string& argument)
{
    return std::filesystem::path(std::u8string(argument.begin(), argument.end()));
}

} // namespace kasuberu
