#include "app/single_instance_lock.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace kasuberu {

SingleInstanceLock::SingleInstanceLock(QString lockDirectory)
    : m_directory(std::move(lockDirectory))
{
}

#ifdef _WIN32

SingleInstanceLock::~SingleInstanceLock()
{
    if (m_mutex != nullptr) {
        ReleaseMutex(m_mutex);
        CloseHandle(m_mutex);
    }
}

bool SingleInstanceLock::TryLock()
{
    HANDLE mutex = CreateMutexW(nullptr, TRUE, L"kasuberu");
    // Any error, the mutex existing already included, means another copy runs.
    if (mutex == nullptr || GetLastError() != ERROR_SUCCESS) {
        if (mutex != nullptr) {
            CloseHandle(mutex);
        }
        return false;
    }
    m_mutex = mutex;
    return true;
}

QString SingleInstanceLock::DefaultDirectory()
{
    return QString();
}

#else

SingleInstanceLock::~SingleInstanceLock()
{
    if (m_fd >= 0) {
        close(m_fd);
    }
}

bool SingleInstanceLock::TryLock()
{
    if (m_fd >= 0) {
        return true;
    }
    const QByteArray path =
        QFile::encodeName(QDir(m_directory).filePath(QStringLiteral("kasuberu")));
    const int fd = open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        return false;
    }
    m_fd = fd;
    return true;
}

QString SingleInstanceLock::DefaultDirectory()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty() && QDir().mkpath(runtime)) {
        return runtime;
    }
    const QString own =
        QDir::temp().filePath(QStringLiteral("kasuberu-%1").arg(static_cast<qulonglong>(getuid())));
    QDir().mkpath(own);
    QFile::setPermissions(own, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return own;
}

#endif

} // namespace kasuberu
