#pragma once
// The application's help file, set once at start-up and opened by the Help menu.

#include <QString>

namespace kasuberu {

void SetApplicationHelpFile(const QString& path);
QString ApplicationHelpFile();

} // namespace kasuberu
