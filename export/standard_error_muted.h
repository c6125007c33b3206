#pragma once
// libxlsxwriter prints its own English "[ERROR] ..." and "[WARNING] ..." lines on standard error
// when a call fails; the program reports the failure itself, in its own words. While an object
// of this class lives, what the process writes to standard error is thrown away.

namespace kasuberu {

class StandardErrorMuted
{
public:
    StandardErrorMuted();
    // Puts standard error back as it was.
    ~StandardErrorMuted();
    StandardErrorMuted(const StandardErrorMuted&) = delete;
    StandardErrorMuted& operator=(const StandardErrorMuted&) = delete;

private:
    int m_saved = -1; // a copy of the descriptor of standard error, or -1 when none was muted
};

} // namespace kasuberu
