/*
 * Holds the global pointers to the program's windows and creates and destroys them together.
 */
#include "ui/forms.h"

#include "ui/about_box.h"
#include "ui/main_window.h"
#include "ui/quick_check_dialog.h"
#include "ui/search_entry_dialog.h"
#include "ui/tally_dialog.h"
#include "ui/winning_entry_dialog.h"

namespace kasuberu {

TForm1* Form1 = nullptr;
TForm2* Form2 = nullptr;
TForm3* Form3 = nullptr;
TForm4* Form4 = nullptr;
TForm5* Form5 = nullptr;
TForm6* Form6 = nullptr;

void CreateForms()
{
    Form1 = new TForm1();
    // Each dialog takes Form1 as its parent, so Form1 has to exist first.
    Form2 = new TForm2(Form1);
    Form3 = new TForm3(Form1);
    Form4 = new TForm4(Form1);
    Form5 = new TForm5(Form1);
    Form6 = new TForm6(Form1);
}

void DestroyForms()
{
    // Qt deletes the children with their parent, so the dialogs' pointers are only cleared below;
    // deleting them as well would free them twice.
    delete Form1;
    Form1 = nullptr;
    Form2 = nullptr;
    Form3 = nullptr;
    Form4 = nullptr;
    Form5 = nullptr;
    Form6 = nullptr;
}

} // namespace kasuberu
