#pragma once
// Key-down, double-click, resize and show handlers on a control, in the shape the program's
// handlers have: the Enter key (Return or the keypad's Enter) reaches the handler and goes no
// further, and a double-click on a list runs its handler wherever it lands, rows or empty area.

#include <functional>

class QAbstractItemView;
class QWidget;

namespace kasuberu {

// Runs handler on every Enter key press in widget; the key is consumed, so a box never hands
// it on to the dialog's default button.
void OnEnterKey(QWidget* widget, std::function<void()> handler);

// Runs handler on every double-click in view, on a row or below the rows.
void OnDoubleClick(QAbstractItemView* view, std::function<void()> handler);

// Runs handler on every change of widget's size (the widget has its new size by then).
void OnResize(QWidget* widget, std::function<void()> handler);

// Runs handler each time the program shows widget, after the widget's own handling of the show
// and before the window system puts it on the screen.
void OnShow(QWidget* widget, std::function<void()> handler);

} // namespace kasuberu
