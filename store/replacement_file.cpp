#include "store/replacement_file.h"

#include "store/disk_sync.h"

#include <cerrno>
#include <cstdarg>
#include <string>

#if !defined(_WIN32)
#include <unistd.h>
#endif

namespace kasuberu {
namespace fs = std::filesystem;
namespace {

constexpr int kMaxLinkHops = 40;
constexpr int kMaxNameTries = 100;

// Follows symbolic links to the file they end at, which may not exist yet.
fs::path FollowLinks(fs::path path)
{
    std::error_code error;
    for (int hop = 0; hop < kMaxLinkHops && fs::is_symlink(path, error); ++hop) {
        const fs::path link = fs::read_symlink(path, error);
        if (error) {
            break;
        }
        path = link.is_absolute() ? link : path.parent_path() / link;
    }
    return path;
}

// Looks at the mode bits as well as at access(): the superuser may write any file, but a file
// that nobody may write was made read-only on purpose.
bool IsReadOnly(const fs::path& path, fs::perms permissions)
{
    constexpr fs::perms writeBits =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    if ((permissions & writeBits) == fs::perms::none) {
        return true;
    }
#if defined(_WIN32)
    return false;
#else
    return access(path.c_str(), W_OK) != 0;
#endif
}

} // namespace

ReplacementFile::ReplacementFile(const char* target) : m_target(FollowLinks(target))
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
    if (!m_target.has_filename()) {
        return -1;
    }
    std::error_code error;
    const fs::file_status status = fs::status(m_target, error);
    if (fs::exists(status)) {
        if (!fs::is_regular_file(status) || IsReadOnly(m_target, status.permissions())) {
            return -1;
        }
        m_permissions = status.permissions();
    }
    for (int attempt = 0; attempt < kMaxNameTries; ++attempt) {
        const fs::path candidate =
            m_target.parent_path() / (".kasuberu-" + std::to_string(attempt) + ".tmp");
        errno = 0;
        // "x": never take over a file that exists, such as another save's new file.
        m_file = std::fopen(candidate.string().c_str(), "wbx");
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

int ReplacementFile::Commit()
{
    bool written = !m_failed && SyncFile(m_file);
    written = std::fclose(m_file) == 0 && written;
    m_file = nullptr;
    std::error_code error;
    if (written && m_permissions != fs::perms::unknown) {
        fs::permissions(m_temporary, m_permissions, fs::perm_options::replace, error);
    }
    if (!written || error) {
        return -2;
    }
    fs::rename(m_temporary, m_target, error);
    if (error) {
        return -2;
    }
    m_temporary.clear();
    SyncDirectory(m_target.parent_path());
    return 0;
}

} // namespace kasuberu
