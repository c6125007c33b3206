#include "cli/pdf_program.h"

#include "cli/check_arguments.h"
#include "cli/check_commands.h"
#include "cli/console.h"
#include "cli/program_exec.h"
#include "draws/draws_folder.h"
#include "report/cp932_literal.h"

#include <filesystem>
#include <system_error>

namespace kasuberu {
namespace {

#ifdef _WIN32
constexpr const char* kPdfProgramName = "kasuberu-check-pdf.exe";
#else
constexpr const char* kPdfProgramName = "kasuberu-check-pdf";
#endif

} // namespace

int RunPdfProgram(const CheckArguments& arguments, Console& console)
{
    // Looked for beside this program only: never on PATH, never through a shell.
    const std::filesystem::path folder = ProgramFolder();
    const std::filesystem::path program = folder / kPdfProgramName;
    std::error_code error;
    if (!folder.empty() && std::filesystem::is_regular_file(program, error)) {
        const int status = RunProgramInPlace(program, arguments.words);
        if (status >= 0) {
            return status;
        }
    }
    console.Error(Cp932Literal(
        "このkasuberu-checkはPDFを書き出せません（Qt 6 Guiなしでビルドされています）"));
    return kExitError;
}

} // namespace kasuberu
