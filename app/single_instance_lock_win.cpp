// The single-instance lock on Windows: the named mutex "kasuberu" of this session.

#include "app/single_instance_lock.h"

#include <windows.h>

namespace kasuberu {
namespace {

HANDLE AsHandle(std::intptr_t held)
{
    return reinterpret_cast<HANDLE>(held);
}

} // namespace

SingleInstanceLock::SingleInstanceLock(std::filesystem::path lockDirectory)
    : m_directory(std::move(lockDirectory))
{
}

SingleInstanceLock::~SingleInstanceLock()
{
    if (m_held != kNotHeld) {
        ReleaseMutex(AsHandle(m_held));
        CloseHandle(AsHandle(m_held));
    }
}

bool SingleInstanceLock::TryLock()
{
    if (m_held != kNotHeld) {
        return true;
    }
    HANDLE mutex = CreateMutexW(nullptr, TRUE, L"kasuberu");
    // Any error, the mutex existing already included, means another copy runs.
    if (mutex == nullptr || GetLastError() != ERROR_SUCCESS) {
        if (mutex != nullptr) {
            CloseHandle(mutex);
        }
        return false;
    }
    m_held = reinterpret_cast<std::intptr_t>(mutex);
    return true;
}

std::filesystem::path SingleInstanceLock::DefaultDirectory()
{
    return {};
}

} // namespace kasuberu
