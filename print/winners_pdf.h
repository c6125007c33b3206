#pragma once
// The printed list of winners as a PDF file, written without a display.

#include "print/winners_document.h"

#include <QString>

namespace kasuberu {

// Writes document to path as an A4 PDF with IPA P Gothic embedded. The file at path is replaced
// only once the whole document has been written; on any failure it is left as it was and false
// is returned.
bool WriteWinnersPdf(const WinnersDocument& document, const QString& path);

} // namespace kasuberu
