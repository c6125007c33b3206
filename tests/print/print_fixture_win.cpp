// Windows has neither /bin/sh nor poppler's tools: the tests that need them skip, and the PDF
// they check is read back by the Linux run of the same tests.

#include "print_fixture.h"

namespace kasuberu::test {

ToolRun RunShell(const std::string& command)
{
    return ToolRun{-1, {}, "no /bin/sh to run: " + command};
}

std::string ShellToolsMissing()
{
    return "needs /bin/sh and poppler's pdftotext, which Windows does not have; the Linux run "
           "reads the same PDF back";
}

} // namespace kasuberu::test
