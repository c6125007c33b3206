// Console output on Windows: characters to a console, bytes to anything else.

#include "cli/console_output.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <string>

namespace kasuberu {
namespace {

// The console behind stream, or nullptr when it goes to a file or a pipe.
HANDLE ConsoleOf(std::FILE* stream)
{
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) ? handle : nullptr;
}

bool WriteConsoleText(HANDLE console, std::string_view bytes, TextEncoding encoding)
{
    const UINT codePage = encoding == TextEncoding::Utf8 ? CP_UTF8 : 932;
    const int size = static_cast<int>(bytes.size());
    const int wideLen = MultiByteToWideChar(codePage, 0, bytes.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(wideLen), L'\0');
    MultiByteToWideChar(codePage, 0, bytes.data(), size, wide.data(), wideLen);
    DWORD written = 0;
    return WriteConsoleW(console, wide.data(), static_cast<DWORD>(wide.size()), &written,
                         nullptr) != 0 &&
           written == wide.size();
}

} // namespace

void PrepareOutput(std::FILE* stream)
{
    _setmode(_fileno(stream), _O_BINARY);
}

bool IsTerminal(std::FILE* stream)
{
    return ConsoleOf(stream) != nullptr;
}

TextEncoding DefaultEncoding(std::FILE* stream)
{
    if (ConsoleOf(stream) != nullptr) {
        return TextEncoding::Utf8; // shown as characters whatever the bytes
    }
    // 0 when the program has no console.
    const UINT consoleCodePage = GetConsoleOutputCP();
    const UINT codePage = consoleCodePage != 0 ? consoleCodePage : GetACP();
    return codePage == 932 ? TextEncoding::Cp932 : TextEncoding::Utf8;
}

bool WriteOutput(std::FILE* stream, std::string_view bytes, TextEncoding encoding)
{
    if (bytes.empty()) {
        return true;
    }
    if (HANDLE console = ConsoleOf(stream)) {
        // What the stream holds already goes first, so that the order stays.
        std::fflush(stream);
        return WriteConsoleText(console, bytes, encoding);
    }
    return std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
}

} // namespace kasuberu
