#pragma once
// Start-up timing hook for the benchmark: with KASUBERU_EXIT_AFTER_FIRST_PAINT=1 in the
// environment the program quits as soon as the main window has been painted once. Nothing
// else reads that variable, and without it this does nothing.

class QWidget;

namespace kasuberu {

// Installs the hook on window when the environment asks for it.
void ExitAfterFirstPaintIfAsked(QWidget* window);

} // namespace kasuberu
