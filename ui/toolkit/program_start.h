#pragma once
// What the program does before its first window, and every window test as the program does:
// the Japanese gothic mapped to the font we ship, and Qt's own texts in Japanese.

namespace kasuberu {

void SetUpFontAndLanguage();

} // namespace kasuberu
