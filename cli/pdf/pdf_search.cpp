#include "cli/pdf/pdf_search.h"

#include "cli/check_commands.h"
#include "cli/cli_texts.h"
#include "cli/search_prizes.h"
#include "print/winners_document.h"
#include "print/winners_pdf.h"

#include <QFile>
#include <QGuiApplication>

#include <cstdio>

namespace kasuberu {
namespace {

// The offscreen platform always: the checker never shows a window, and the PDF writer needs
// Qt's fonts but no display, so a desktop, a server and CI give the same file.
char kProgramName[] = "kasuberu-check";
char kPlatformOption[] = "-platform";
char kOffscreen[] = "offscreen";

// Qt's warnings (a missing runtime directory and the like) are not the checker's to report;
// its own messages say what went wrong. Only a fatal one, which ends the process, is shown.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
}

} // namespace

int RunSearchPdf(const CheckArguments& arguments, Console& console)
{
    if (!LoadAndSearch(arguments, console)) {
        return kExitError;
    }
    qInstallMessageHandler(QuietMessages);
    int argc = 3;
    char* argv[] = {kProgramName, kPlatformOption, kOffscreen, nullptr};
    const QGuiApplication application(argc, argv);
    WinnersHeading heading;
    heading.printedOn = QDate::currentDate();
    if (!WriteWinnersPdf(CollectWinners(heading, arguments.show, SearchPrizes(arguments)),
                         QFile::decodeName(arguments.pdfPath.c_str()))) {
        console.Error(kWriteFailed, arguments.pdfPath);
        return kExitError;
    }
    return SearchOutcomeStatus();
}

} // namespace kasuberu
