#include "cli/pdf_search.h"

#include "cli/check_commands.h"

namespace kasuberu {
namespace {

// このkasuberu-checkはPDFを書き出せません（Qt 6 Guiなしでビルドされています）
constexpr const char* kPdfUnavailable = "\x82\xb1\x82\xcc"
                                        "kasuberu-check"
                                        "\x82\xcd"
                                        "PDF"
                                        "\x82\xf0\x8f\x91\x82\xab\x8f\x6f\x82\xb9\x82\xdc\x82\xb9"
                                        "\x82\xf1\x81\x69"
                                        "Qt 6 Gui"
                                        "\x82\xc8\x82\xb5\x82\xc5\x83\x72\x83\x8b\x83\x68\x82\xb3"
                                        "\x82\xea\x82\xc4\x82\xa2\x82\xdc\x82\xb7\x81\x6a";

} // namespace

int RunSearchPdf(const CheckArguments& /*arguments*/, Console& console)
{
    console.Error(kPdfUnavailable);
    return kExitError;
}

} // namespace kasuberu
