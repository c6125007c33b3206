#pragma once
// Both lists of draws the programs offer, read in one place for the windows and kasuberu-check
// alike: the catalogue shipped with the program and the user's own, each draw with its prizes.

#include "draws/draw_catalogue.h"
#include "draws/user_draws.h"

#include <filesystem>
#include <string>
#include <vector>

namespace kasuberu {

// How the shipped catalogue was read.
enum class ShippedList
{
    Read,
    Missing,    // no folder of shipped draws was found
    Unreadable, // shippedError tells why
};

struct ListedDraws
{
    DrawCatalogue shipped; // empty unless Read
    ShippedList shippedList = ShippedList::Missing;
    std::string shippedError; // UTF-8
    UserDraws user;           // with the faults of the lines it skipped
    bool userRead = false;    // else userError tells why, and user holds no draws
    std::string userError;    // UTF-8
    // One message per draw of either list whose prizes file could not be read, the shipped
    // list's first; such a draw is listed without prizes.
    std::vector<std::string> prizeFaults;
};

// Reads shippedFolder/draws.tsv (an empty folder: none was found) and the user's draws in
// userFolder, and the prizes kept beside their draws. A list that cannot be read is empty; the
// other is read all the same.
ListedDraws LoadListedDraws(const std::filesystem::path& shippedFolder,
                            const std::filesystem::path& userFolder);

} // namespace kasuberu
