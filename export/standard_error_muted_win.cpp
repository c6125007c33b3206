#include "export/standard_error_muted.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>

namespace kasuberu {

StandardErrorMuted::StandardErrorMuted()
{
    // A program without a console has no standard error to mute: _fileno gives no descriptor.
    const int error = _fileno(stderr);
    if (error < 0) {
        return;
    }
    // What the program wrote before stays in order ahead of the muted part.
    std::fflush(stderr);
    const int nowhere = _open("NUL", _O_WRONLY);
    if (nowhere < 0) {
        return;
    }
    m_saved = _dup(error);
    if (m_saved >= 0 && _dup2(nowhere, error) != 0) {
        _close(m_saved);
        m_saved = -1;
    }
    _close(nowhere);
}

StandardErrorMuted::~StandardErrorMuted()
{
    if (m_saved >= 0) {
        std::fflush(stderr);
        _dup2(m_saved, _fileno(stderr));
        _close(m_saved);
    }
}

} // namespace kasuberu
