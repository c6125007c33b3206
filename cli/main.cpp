// kasuberu-check: the search, the quick check and the tallies of カスベル from the command line.

#include "cli/check_main.h"

int main(int argc, char** argv)
{
    // search --pdf runs the PDF program (the table's search does it).
    return kasuberu::CheckMain(argc, argv, nullptr);
}
