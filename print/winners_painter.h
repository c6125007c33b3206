#pragma once
// Paints the printed list of winners onto any paged device: a printer (the print dialog and its
// preview hand one over), or a PDF writer. The device's page size and margins are used as they
// are.

#include "print/winners_document.h"

class QPagedPaintDevice;

namespace kasuberu {

// Paints every page of document onto device, starting a new page after each but the last:
// the header (list title, draw title, date printed) and the page number "n / total" on every
// page, the claim period and the reminder of what to bring (or for a 宝くじ, where to claim) on
// the first, then the winners class by class, and with prizes each holder's and the whole list's
// totals. Japanese text is set in IPA P Gothic, which a PDF embeds. Returns the number of
// pages, or 0 when painting could not begin on the device.
int PaintWinners(const WinnersDocument& document, QPagedPaintDevice& device);

} // namespace kasuberu
