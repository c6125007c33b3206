// The main window's commands that open the entry, quick check and tally dialogs, and the
// double-click on the result list.

#include "ui/main_window.h"

#include "ui/forms.h"

namespace kasuberu {

void TForm1::D4Click()
{
}

void TForm1::N5Click()
{
}

void TForm1::E1Click()
{
}

void TForm1::O1Click()
{
}

void TForm1::T1Click()
{
}

void TForm1::ListView1DblClick()
{
}

} // namespace kasuberu
