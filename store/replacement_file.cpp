#include "store/replacement_file.h"

#include "store/disk_sync.h"
#include "store/file_access.h"
#include "store/replacement_names.h"

#include <cerrno>
#include <cstdarg>
#include <optional>
#include <random>

namespace kasuberu {
namespace fs = std::filesystem;
namespace {

constexpr int kMaxLinkHops = 40;
// Random names of 64 bits collide only by design, such as a name planted on purpose.
constexpr int kMaxNameTries = 16;

// Follows symbolic links to the file they end at, which may not exist yet; nothing when the
// links form a loop or cannot be read.
std::optional<fs::path> FollowLinks(fs::path path)
{
    std::error_code error;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        if (!fs::is_symlink(path, error)) {
            return path;
        }
        const fs::path link = fs::read_symlink(path, error);
        if (error) {
            return std::nullopt;
        }
        path = link.is_absolute() ? link : path.parent_path() / link;
    }
    return std::nullopt;
}

// Looks at the mode bits as well as at the system's access test: the superuser may write any
// file, but a file that nobody may write was made read-only on purpose.
bool IsReadOnly(const fs::path& path, fs::perms permissions)
{
    constexpr fs::perms writeBits =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    return (permissions & writeBits) == fs::perms::none || !MayWrite(path);
}

// Removes the new files of earlier saves of target that were interrupted before their rename.
// Only regular files with a name only we give are taken; links and folders stay.
void RemoveLeftovers(const fs::path& target)
{
    std::error_code error;
    const fs::path directory = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    for (fs::directory_iterator it(directory, error), end; !error && it != end;
         it.increment(error)) {
        std::error_code statusError;
        if (IsReplacementName(it->path().filename(), target) &&
            fs::is_regular_file(fs::symlink_status(it->path(), statusError))) {
            fs::remove(it->path(), statusError);
        }
    }
}

std::uint64_t RandomNumber()
{
    // A fresh device per name: a forked process never repeats its parent's names.
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

} // namespace

ReplacementFile::ReplacementFile(fs::path target) : m_target(std::move(target))
{
}

ReplacementFile::~ReplacementFile()
{
    if (m_file != nullptr) {
        std::fclose(m_file);
    }
    if (!m_temporary.empty()) {
        std::error_code error;
        fs::remove(m_temporary, error);
    }
}

int ReplacementFile::Create()
{
    const std::optional<fs::path> target = FollowLinks(m_target);
    if (!target || !target->has_filename()) {
        return -1;
    }
    m_target = *target;
    std::error_code error;
    const fs::file_status status = fs::status(m_target, error);
    if (status.type() == fs::file_type::none) {
        return -1; // neither there nor missing: the system could not tell
    }
    if (fs::exists(status)) {
        if (!fs::is_regular_file(status) || IsReadOnly(m_target, status.permissions())) {
            return -1;
        }
    }
    RemoveLeftovers(m_target);
    for (int attempt = 0; attempt < kMaxNameTries; ++attempt) {
        const fs::path candidate =
            m_target.parent_path() / ReplacementName(m_target, RandomNumber());
        errno = 0;
        // The new file is as private as the one it replaces from the start: a save that never
        // gets to its rename leaves it behind until the next save of the target.
        m_file = CreateExclusively(candidate, fs::exists(status) ? m_target : fs::path());
        if (m_file != nullptr) {
            m_temporary = candidate;
            return 0;
        }
        if (errno != EEXIST) {
            break;
        }
    }
    return -1;
}

bool ReplacementFile::Print(const char* format, ...)
{
    if (!m_failed) {
        va_list args;
        va_start(args, format);
        m_failed = std::vfprintf(m_file, format, args) < 0;
        va_end(args);
    }
    return !m_failed;
}

bool ReplacementFile::Write(std::string_view bytes)
{
    if (!m_failed) {
        m_failed = std::fwrite(bytes.data(), 1, bytes.size(), m_file) != bytes.size();
    }
    return !m_failed;
}

const fs::path& ReplacementFile::HandOver()
{
    if (m_file != nullptr) {
        m_failed = std::fclose(m_file) != 0 || m_failed;
        m_file = nullptr;
    }
    return m_temporary;
}

int ReplacementFile::Commit()
{
    bool written = !m_failed;
    if (m_file != nullptr) {
        written = written && SyncFile(m_file);
        written = std::fclose(m_file) == 0 && written;
        m_file = nullptr;
    } else {
        written = written && SyncFileAt(m_temporary);
    }
    if (!written || !ReplaceDurably(m_temporary, m_target)) {
        return -2;
    }
    m_temporary.clear();
    return 0;
}

} // namespace kasuberu
