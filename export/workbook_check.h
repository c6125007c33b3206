#pragma once
// Reads a written workbook back. libxlsxwriter assembles each part of a workbook in a temporary
// file and does not notice when writing one fails (a full temporary folder, a file-size limit):
// the archive then holds that part cut short, and the library reports success.

#include <string_view>

namespace kasuberu {

// Whether bytes are a whole workbook: a zip archive whose directory is complete, whose every
// part inflates to the size and checksum the directory gives, and whose every XML part ends with
// the closing tag of its root element.
bool WorkbookIsWhole(std::string_view bytes);

} // namespace kasuberu
