// kasuberu-check-pdf: kasuberu-check that writes search --pdf itself, with Qt Gui. kasuberu-check
// runs it with its own arguments when --pdf is given.

#include "cli/check_main.h"
#include "cli/pdf/pdf_search.h"

int main(int argc, char** argv)
{
    return kasuberu::CheckMain(argc, argv, kasuberu::RunSearchPdf);
}
