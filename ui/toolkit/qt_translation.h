#pragma once
// The program speaks Japanese whatever the system's locale: Qt's own texts (file dialogs, the
// はい/いいえ buttons, the overwrite question, the print dialog) and the dates and numbers that Qt
// formats.

namespace kasuberu {

// Qt's file dialog writes dates by the system's locale, which Qt reads from the environment
// (LC_ALL before LC_TIME) once: called before the application object is made, this makes its
// dates and numbers Japanese. What LC_ALL set for the other categories, LANG sets instead.
void UseJapaneseSystemDates();

// Makes Japanese (Japan) the locale of every QLocale the program does not choose itself, and
// installs Qt's Japanese translation (qtbase_ja from Qt's translations folder) and after it our
// own for the few texts it lacks (built into the program). Returns false when Qt's translation
// is not installed; its texts then stay in English and the program goes on.
bool InstallQtJapanese();

} // namespace kasuberu
