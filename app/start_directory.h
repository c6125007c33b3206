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
// Where an installation puts the help file, relative to the installed program.
QString InstalledHelpFilePath();
// The help file in the start directory; when it has none, the installed one if that exists,
// so that a program started from the desktop menu (in the home folder) still finds its help.
QString ChooseHelpFile(const QString& startDirectory, const QString& installedHelpFile);

} // namespace kasuberu
