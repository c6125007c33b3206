#pragma once
// The directory that is current at start-up, and the help file's place in it.

#include <QString>

namespace kasuberu {

// path without its trailing separators ('/' or '\\'): "" for the POSIX root "/", "C:" for the
// drive root "C:\\". The help file path then always gets exactly one separator.
QString StartDirectoryOf(const QString& path);
// The current directory at the call in the platform's native form, as StartDirectoryOf gives it.
QString StartDirectory();
// startDirectory + the native separator + "kasuberu.hlp".
QString HelpFilePath(const QString& startDirectory);

} // namespace kasuberu
