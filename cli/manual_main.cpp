// Writes the manual page of kasuberu-check to the file given; run by the build.

#include "cli/check_manual.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: kasuberu-check-manual OUTPUT\n", stderr);
        return 2;
    }
    const std::string page = kasuberu::CheckManualPage();
    std::FILE* file = std::fopen(argv[1], "wb");
    const bool written =
        file != nullptr && std::fwrite(page.data(), 1, page.size(), file) == page.size();
    const bool closed = file != nullptr && std::fclose(file) == 0;
    return written && closed ? 0 : 1;
}
