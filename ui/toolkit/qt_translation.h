#pragma once
// The program speaks Japanese whatever the system's locale: Qt's own texts (file dialogs, the
// はい/いいえ buttons, the overwrite question, the print dialog) and the dates and numbers that Qt
// formats.

namespace kasuberu {

// Makes Japanese (Japan) the locale of every QLocale the program does not choose itself, and
// installs Qt's Japanese translation (qtbase_ja from Qt's translations folder) and after it our
// own for the few texts it lacks (built into the program). Returns false when Qt's translation
// is not installed; its texts then stay in English and the program goes on.
bool InstallQtJapanese();

} // namespace kasuberu
