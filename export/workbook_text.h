#pragma once
// Text as a workbook may hold it: its parts are XML, which refuses control characters and bytes
// that are not UTF-8, and a spreadsheet refuses the whole file for one of them.

#include <string>
#include <string_view>

namespace kasuberu {

// utf8 with every byte that is not UTF-8, every control character (C0, DEL, C1) and the
// non-characters U+FFFE and U+FFFF replaced by U+FFFD.
std::string WorkbookText(std::string_view utf8);

} // namespace kasuberu
