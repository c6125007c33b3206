#pragma once
// Qt's own texts (file dialogs, the はい/いいえ buttons, the overwrite question) in Japanese.

namespace kasuberu {

// Installs Qt's Japanese translation (qtbase_ja from Qt's translations folder) in the running
// application, whatever the locale: the program speaks Japanese only. Returns false when the
// translation is not installed; Qt's texts then stay in English and the program goes on.
bool InstallQtJapanese();

} // namespace kasuberu
