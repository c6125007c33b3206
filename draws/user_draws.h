#pragma once
// The user's own draws: winning-number files the user typed in, kept in the per-user data folder
// with a catalogue in the shipped format (draws.tsv). Unlike the shipped catalogue, a bad line
// is skipped and reported rather than refusing the whole list, and it is kept as it is when the
// catalogue is written again, so a line from a newer version or a slip of a hand edit is never
// lost. Every write replaces the whole catalogue safely, and only when nobody else changed it
// since it was read.

#include "draws/draw_catalogue.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kasuberu {

// The folder of the user's draws: $XDG_DATA_HOME/kasuberu/draws (an absolute XDG_DATA_HOME),
// else ~/.local/share/kasuberu/draws; %APPDATA%\kasuberu\draws on Windows. Empty when the
// platform gives no such place. The folder need not exist yet.
std::filesystem::path UserDrawsFolder();

struct UserDraws
{
    DrawCatalogue catalogue;               // entries marked own, in the file's order
    std::vector<std::string> faults;       // one message per skipped line, naming the line (UTF-8)
    std::vector<std::string> skippedLines; // those lines as they are, written back unchanged
    // One message per draw whose prizes file could not be read (the draw is listed without
    // prizes), naming the file and the line (UTF-8).
    std::vector<std::string> prizeFaults;
    // The catalogue's bytes when it was read (nothing: there was none), to tell whether another
    // program wrote it since.
    std::optional<std::string> readBytes;
};

// Reads folder/draws.tsv, and the prizes kept beside each draw. A missing catalogue is an empty
// list. False with error (UTF-8) only
// when the file is there but cannot be read or is far too large.
bool LoadUserDraws(const std::filesystem::path& folder, UserDraws& draws, std::string& error);

// Writes draws.catalogue.entries (then the skipped lines) as the catalogue, creating the folder
// when needed. Refused, with nothing written, when the catalogue on disk is no longer the one
// read (another program wrote it): the caller reads it again and retries. Also refused when
// another program goes on writing it for a couple of seconds: every writer holds a lock
// (draws.tsv.lock beside it) while it writes, which readers need not take. On success readBytes
// holds the new text.
bool SaveUserDraws(UserDraws& draws, std::string& error);

// Writes a winning-number file at the path given; false when it cannot.
using DrawFileWriter = std::function<bool(const std::filesystem::path& path)>;

// Keeps a new draw in the user's folder: gives it a file name (stem-year-own.ban, then -own2,
// -own3...) used neither by the user's catalogue, nor the shipped one, nor any file in the
// folder (its prizes file's name too), so that a user's draw never takes a shipped draw's name;
// writes its file through writeFile, and its prizes file when entry has prizes, and adds entry,
// named for that file, at the top of the catalogue read afresh (draws added meanwhile by another
// program are kept). Prizes with a fault (DrawPrizesFault) are refused before anything is
// written. All of it is done holding the catalogue's lock,
// so that two programs adding a draw at once never choose one name. On success entry holds its
// file and name; else false with error, nothing changed, and no file left behind.
bool SaveNewUserDraw(const std::filesystem::path& folder, const DrawCatalogue& shipped,
                     std::string_view stem, DrawEntry& entry, const DrawFileWriter& writeFile,
                     std::string& error);

// The writer of a winning-number file of these bytes.
DrawFileWriter DrawFileBytes(std::string bytes);

// Gives the user's draw called name a new title and claim period (its prizes stay), or removes
// it (its file and prizes file too, once the catalogue no longer names it), and writes the
// catalogue as SaveUserDraws does. False with error, the catalogue on disk unchanged, when the draw
// is not the user's or the write is refused.
bool ChangeUserDraw(UserDraws& draws, std::string_view name, const std::string& title,
                    const std::optional<ClaimPeriod>& claim, std::string& error);
bool RemoveUserDraw(UserDraws& draws, std::string_view name, std::string& error);

// What is wrong with a title the user typed (UTF-8): empty, or holding a control character
// (which the catalogue's TAB-separated lines and a terminal cannot take); empty when it is
// sound. Characters that Shift-JIS cannot hold are refused by the box already.
std::string DrawTitleFault(std::string_view title);

// The draw of either list whose winning-number file is path, the shipped list first (a user's
// draw never stands over a shipped one), or nullptr.
const DrawEntry* FindListedDrawByFile(const DrawCatalogue& shipped, const DrawCatalogue& own,
                                      const std::filesystem::path& path);

// The full path of the winning-number file of entry, a draw of the shipped list or of the
// user's own.
std::filesystem::path ListedDrawFilePath(const DrawCatalogue& shipped, const DrawCatalogue& own,
                                         const DrawEntry& entry);

} // namespace kasuberu
