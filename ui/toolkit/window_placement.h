#pragma once
// Where the program's dialogs open: centred on the window they belong to, frames included, on
// every showing. Qt centres a dialog on its first showing by a guess at a frame that the window
// manager has not drawn yet, and lands a title bar's height off; the parent's frame, which is
// drawn, is the better guess.

class QWidget;

namespace kasuberu {

// Centres window's outer rectangle on its parent window's, kept inside the screen's work area.
// A window without a parent stays where it is.
void CentreOnParent(QWidget* window);

// Centres window on its parent each time the program shows it.
void CentreOnParentWhenShown(QWidget* window);

} // namespace kasuberu
