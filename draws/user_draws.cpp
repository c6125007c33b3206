#include "draws/user_draws.h"

#include "draws/draw_prizes.h"
#include "draws/draw_text.h"

#include "store/file_lock.h"
#include "store/replacement_file.h"

#include <algorithm>
#include <chrono>
#include <set>

#include <system_error>

namespace kasuberu {
namespace {

// Long enough for another writer's save of the catalogue, so that the user rarely sees a refusal.
constexpr std::chrono::milliseconds kLockPatience(2000);

// The catalogue's bytes now (nothing: there is none); false when it is there but unreadable.
bool CurrentBytes(const std::filesystem::path& folder, std::optional<std::string>& bytes,
                  std::string& error)
{
    std::error_code ec;
    const std::filesystem::file_status status =
        std::filesystem::status(folder / kCatalogueFileName, ec);
    if (status.type() == std::filesystem::file_type::not_found) {
        bytes.reset();
        return true;
    }
    std::string read;
    if (!ReadCatalogueBytes(folder, read, error)) {
        return false;
    }
    bytes = std::move(read);
    return true;
}

bool NameTaken(const DrawCatalogue& catalogue, std::string_view file)
{
    for (const DrawEntry& entry : catalogue.entries) {
        if (entry.file == file) {
            return true;
        }
    }
    return false;
}

// The names in folder that are there but are no regular file (or a link to one), found in one
// pass over the folder rather than one look at the disk per draw.
std::set<std::filesystem::path> IrregularFiles(const std::filesystem::path& folder)
{
    std::set<std::filesystem::path> names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) {
            names.insert(it->path().filename());
        }
    }
    return names;
}

// The name of a new draw, as SaveNewUserDraw tells; its file is the name and ".ban".
std::string NewUserDrawName(const UserDraws& draws, const DrawCatalogue& shipped,
                            std::string_view stem, int year)
{
    const std::string base = std::string(stem) + "-" + std::to_string(year) + "-own";
    for (int n = 1;; ++n) {
        const std::string name = base + (n == 1 ? std::string() : std::to_string(n));
        const std::string file = name + ".ban";
        std::error_code ec;
        if (!NameTaken(draws.catalogue, file) && !NameTaken(shipped, file) &&
            !std::filesystem::exists(draws.catalogue.folder / file, ec) && !ec &&
            !std::filesystem::exists(DrawPrizesPath(draws.catalogue.folder, name), ec) && !ec) {
            return name;
        }
    }
}

// False with error when the platform gave no folder for the user's draws.
bool KnownFolder(const std::filesystem::path& folder, std::string& error)
{
    if (folder.empty()) {
        error = "当選番号を保存するフォルダーがわかりません";
    }
    return !folder.empty();
}

// Takes the lock every writer of the catalogue in folder holds while it writes, creating the
// folder when needed; false with error when another writer keeps it or it cannot be had.
bool LockCatalogue(FileLock& lock, const std::filesystem::path& folder, std::string& error)
{
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const FileLock::Outcome locked = ec ? FileLock::Outcome::Failed : lock.Lock(kLockPatience);
    if (locked == FileLock::Outcome::Busy) {
        error = std::string(kCatalogueFileName) +
                " はほかのプログラムが書き込み中です。しばらくしてからやり直してください";
    } else if (locked != FileLock::Outcome::Held) {
        error = std::string(kCatalogueFileName) + " に書き込めません";
    }
    return locked == FileLock::Outcome::Held;
}

std::filesystem::path LockPath(const std::filesystem::path& folder)
{
    return folder / (std::string(kCatalogueFileName) + ".lock");
}

// Writes the catalogue as SaveUserDraws does, the caller holding the lock.
bool WriteCatalogue(UserDraws& draws, std::string& error)
{
    const std::filesystem::path& folder = draws.catalogue.folder;
    std::string text = DrawCatalogueText(draws.catalogue.entries);
    for (const std::string& line : draws.skippedLines) {
        text += line + '\n';
    }
    const std::string cannotWrite = std::string(kCatalogueFileName) + " に書き込めません";
    // The lock is held from the check below to the replace, so that two writers cannot both
    // find the catalogue unchanged and the later one silently undo the other. It is taken
    // before the new file is made, since making it clears what other saves left beside the
    // catalogue. The text is written as it is: a line kept unread may hold any byte.
    ReplacementFile file(folder / kCatalogueFileName);
    if (file.Create() != 0 || !file.Write(text)) {
        error = cannotWrite;
        return false;
    }
    // Checked once the new text is written, right before it takes the old one's place, so that
    // a write by another program in the meantime is seen and never overwritten.
    std::optional<std::string> now;
    if (!CurrentBytes(folder, now, error) || now != draws.readBytes) {
        error = std::string(kCatalogueFileName) +
                " はほかのプログラムが書き換えました。読み込み直してからやり直してください";
        return false;
    }
    if (file.Commit() != 0) {
        error = cannotWrite;
        return false;
    }
    draws.readBytes = std::move(text);
    return true;
}

} // namespace

bool LoadUserDraws(const std::filesystem::path& folder, UserDraws& draws, std::string& error)
{
    draws = UserDraws();
    draws.catalogue.folder = folder;
    if (!KnownFolder(folder, error) || !CurrentBytes(folder, draws.readBytes, error)) {
        return false;
    }
    if (draws.readBytes) {
        // A draw's file that is there but no regular file (a FIFO, a device) would hold up
        // whoever opens it: its line is skipped, as a line that cannot be read is.
        const std::set<std::filesystem::path> irregular = IrregularFiles(folder);
        const auto regularFile = [&irregular](const DrawEntry& entry) -> const char* {
            return irregular.count(entry.file) != 0 ? "ファイルが通常のファイルではありません"
                                                    : nullptr;
        };
        ReadDrawLines(*draws.readBytes, draws.catalogue.entries, draws.faults, &draws.skippedLines,
                      regularFile);
        LoadDrawPrizes(folder, draws.catalogue.entries, draws.prizeFaults);
    }
    for (DrawEntry& entry : draws.catalogue.entries) {
        entry.own = true;
    }
    return true;
}

bool SaveUserDraws(UserDraws& draws, std::string& error)
{
    FileLock lock(LockPath(draws.catalogue.folder));
    return LockCatalogue(lock, draws.catalogue.folder, error) && WriteCatalogue(draws, error);
}

bool SaveNewUserDraw(const std::filesystem::path& folder, const DrawCatalogue& shipped,
                     std::string_view stem, DrawEntry& entry, const DrawFileWriter& writeFile,
                     std::string& error)
{
    error = DrawPrizesFault(entry.prizes);
    if (!error.empty()) {
        return false;
    }
    FileLock lock(LockPath(folder));
    UserDraws draws;
    if (!KnownFolder(folder, error) || !LockCatalogue(lock, folder, error) ||
        !LoadUserDraws(folder, draws, error)) {
        return false;
    }
    DrawEntry added = entry;
    added.name = NewUserDrawName(draws, shipped, stem, entry.year);
    added.file = added.name + ".ban";
    added.own = true;
    // The names were free and the lock is held until the end: the files are this call's own,
    // removed again when the draw cannot be kept whole.
    const std::filesystem::path path = folder / added.file;
    const std::filesystem::path prizesPath = DrawPrizesPath(folder, added.name);
    const auto removeFiles = [&] {
        std::error_code ec;
        std::filesystem::remove(path, ec);
        std::filesystem::remove(prizesPath, ec);
    };
    if (!writeFile(path)) {
        error = added.file + " に書き込めません";
        removeFiles();
        return false;
    }
    if (!added.prizes.empty() && !DrawFileBytes(DrawPrizesText(added.prizes))(prizesPath)) {
        error = prizesPath.filename().string() + " に書き込めません";
        removeFiles();
        return false;
    }
    draws.catalogue.entries.insert(draws.catalogue.entries.begin(), added);
    if (!WriteCatalogue(draws, error)) {
        removeFiles();
        return false;
    }
    entry = std::move(added);
    return true;
}

bool ChangeUserDraw(UserDraws& draws, std::string_view name, const std::string& title,
                    const std::optional<ClaimPeriod>& claim, std::string& error)
{
    const std::vector<DrawEntry> before = draws.catalogue.entries;
    for (DrawEntry& entry : draws.catalogue.entries) {
        if (entry.name == name) {
            entry.title = title;
            entry.claim = claim;
            if (SaveUserDraws(draws, error)) {
                return true;
            }
            draws.catalogue.entries = before;
            return false;
        }
    }
    error = std::string(name) + " は自分で入力した回ではありません";
    return false;
}

bool RemoveUserDraw(UserDraws& draws, std::string_view name, std::string& error)
{
    const std::vector<DrawEntry> before = draws.catalogue.entries;
    std::vector<DrawEntry>& entries = draws.catalogue.entries;
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const DrawEntry& entry) { return entry.name == name; });
    if (found == entries.end()) {
        error = std::string(name) + " は自分で入力した回ではありません";
        return false;
    }
    const std::filesystem::path file = DrawFilePath(draws.catalogue, *found);
    const std::filesystem::path prizesFile = DrawPrizesPath(draws.catalogue.folder, found->name);
    entries.erase(found);
    if (!SaveUserDraws(draws, error)) {
        entries = before;
        return false;
    }
    std::error_code ec;
    std::filesystem::remove(file, ec);
    std::filesystem::remove(prizesFile, ec);
    return true;
}

std::string DrawTitleFault(std::string_view title)
{
    if (title.empty()) {
        return "表題を入力してください。";
    }
    if (HoldsControlCharacter(title)) {
        return "表題に制御文字は使えません。";
    }
    return {};
}

DrawFileWriter DrawFileBytes(std::string bytes)
{
    return [bytes = std::move(bytes)](const std::filesystem::path& path) {
        ReplacementFile file(path);
        return file.Create() == 0 && file.Write(bytes) && file.Commit() == 0;
    };
}

const DrawEntry* FindListedDrawByFile(const DrawCatalogue& shipped, const DrawCatalogue& own,
                                      const std::filesystem::path& path)
{
    const DrawEntry* entry = FindDrawByFile(shipped, path);
    return entry != nullptr ? entry : FindDrawByFile(own, path);
}

std::filesystem::path ListedDrawFilePath(const DrawCatalogue& shipped, const DrawCatalogue& own,
                                         const DrawEntry& entry)
{
    return DrawFilePath(entry.own ? own : shipped, entry);
}

} // namespace kasuberu
