#pragma once
// The program's six windows, each created once at start-up and kept until the program ends.
// The dialogs are children of the main window, hidden until a command shows one modally.

namespace kasuberu {

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;

extern TForm1* Form1; // main window
extern TForm2* Form2; // about box
extern TForm3* Form3; // search-data entry dialog
extern TForm4* Form4; // winning-number entry dialog
extern TForm5* Form5; // quick check dialog
extern TForm6* Form6; // last-digit tally dialog

// Creates the windows in the order Form1 (so that it is the main window), Form2 ... Form6.
void CreateForms();
// Destroys the main window and with it every dialog; every pointer becomes null.
void DestroyForms();

} // namespace kasuberu
