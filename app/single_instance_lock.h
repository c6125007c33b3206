#pragma once
// Keeps a second copy of the program from starting. On Linux and macOS an exclusive flock() on
// the file "kasuberu" in a per-user directory: the kernel releases it when the process ends,
// however it ends. On Windows the named mutex "kasuberu".

#include <QString>

namespace kasuberu {

class SingleInstanceLock
{
public:
    // lockDirectory holds the lock file; Windows uses the named mutex instead.
    explicit SingleInstanceLock(QString lockDirectory);
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    // Takes the lock for the life of this object; false when another holder has it or it
    // cannot be taken.
    bool TryLock();

    // The per-user runtime directory, or a per-user directory under the temporary directory.
    static QString DefaultDirectory();

private:
    QString m_directory;
#ifdef _WIN32
    void* m_mutex = nullptr;
#else
    int m_fd = -1;
#endif
};

} // namespace kasuberu
