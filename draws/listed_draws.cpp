/*
 * Reads the shipped list and the user's list independently, so a failure in one leaves the other
 * usable, and gathers the prize faults of both.
 */
#include "draws/listed_draws.h"

#include "draws/draw_prizes.h"

namespace kasuberu {

ListedDraws LoadListedDraws(const std::filesystem::path& shippedFolder,
                            const std::filesystem::path& userFolder)
{
    ListedDraws draws;
    if (!shippedFolder.empty()) {
        if (LoadDrawCatalogue(shippedFolder, draws.shipped, draws.shippedError)) {
            draws.shippedList = ShippedList::Read;
            // Prizes attach to entries already read, so this must follow the catalogue. Shipped
            // faults go in first and the user's are appended below.
            LoadDrawPrizes(draws.shipped.folder, draws.shipped.entries, draws.prizeFaults);
        } else {
            draws.shippedList = ShippedList::Unreadable;
        }
    }
    draws.userRead = LoadUserDraws(userFolder, draws.user, draws.userError);
    draws.prizeFaults.insert(draws.prizeFaults.end(), draws.user.prizeFaults.begin(),
                             draws.user.prizeFaults.end());
    return draws;
}

} // namespace kasuberu
