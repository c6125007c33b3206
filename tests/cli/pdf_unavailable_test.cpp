// A kasuberu-check built without Qt Gui refuses search --pdf rather than ignoring it.

#include "check_process.h"

namespace kasuberu::test {
namespace {

using PdfUnavailableTest = CheckProcessTest;

// Both operands are example files that the search tests read with success, so status 2 has to come
// from --pdf and not from the data.
TEST_F(PdfUnavailableTest, SaysSoAndExitsTwo)
{
    const std::string pdf = (m_dir / "out.pdf").string();
    const CheckRun run =
        Run({"search", "--pdf", pdf, Example("cards.dat"), Example("otoshidama-2026.ban")});
    EXPECT_EQ(run.exitCode, 2);
    // Nothing is listed either: the refusal takes the place of the search and does not fall back
    // to the plain list.
    EXPECT_EQ(run.out, "");
    // このkasuberu-checkはPDFを書き出せません（Qt 6 Guiなしでビルドされています）
    EXPECT_EQ(run.err, Hex("e3 81 93 e3 81 ae") + "kasuberu-check" + Hex("e3 81 af") + "PDF" +
                           Hex("e3 82 92 e6 9b b8 e3 81 8d e5 87 ba e3 81 9b e3 81 be e3 81 9b e3 "
                               "82 93 ef bc 88") +
                           "Qt 6 Gui" +
                           Hex("e3 81 aa e3 81 97 e3 81 a7 e3 83 93 e3 83 ab e3 83 89 e3 81 95 e3 "
                               "82 8c e3 81 a6 e3 81 84 e3 81 be e3 81 99 ef bc 89") +
                           "\n");
    // Not even an empty file may be left at the refused path.
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

} // namespace
} // namespace kasuberu::test
