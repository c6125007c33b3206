// Reads arbitrary bytes back as a written workbook: a damaged archive, a part that claims any
// size or checksum, or packed data that is no deflate stream is told apart without reading
// outside the bytes.

#include "export/workbook_check.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    kasuberu::WorkbookIsWhole(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
