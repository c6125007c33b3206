#pragma once
// Windows hands a child one command line, which the child's C runtime splits into arguments: this
// quotes one argument so that it is split back as it was.

#include <string>

namespace kasuberu {

// In quotes, a quote escaped with a backslash, and the backslashes before a quote (or before the
// closing one) doubled.
inline std::wstring QuotedArgument(const std::wstring& arg)
{
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, L'\\');
    return quoted + L"\"";
}

} // namespace kasuberu
