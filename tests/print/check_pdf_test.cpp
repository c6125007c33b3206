// kasuberu-check search --pdf as a real process.

#include "print_fixture.h"

#include "hex_bytes.h"
#include "print/winners_texts.h"
#include "report/cp932_codec.h"
#include "report/messages.h"
#include "report/prize_texts.h"

#include <fstream>

namespace kasuberu::test {
namespace {

std::string Example(const std::string& name)
{
    return std::string(KASUBERU_EXAMPLES_DIR) + "/" + name;
}

std::string ReadFile(const std::filesystem::path& path)
{
    // Binary mode keeps the bytes as they are on disk; a file that cannot be opened reads as
    // empty.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs kasuberu-check with args, after the shell lines in prefix.
ToolRun Check(const std::vector<std::string>& args, const std::string& prefix = "")
{
    // The prefix is either variable assignments or commands ending in a semicolon, so it must
    // bring its own separator. With exec the tool takes the shell's place: it inherits the limits
    // and ignored signals set there, and the exit code is its own.
    std::string command = prefix + "exec " + Quoted(KASUBERU_CHECK_PATH);
    for (const std::string& arg : args) {
        command += " " + Quoted(arg);
    }
    return RunShell(command);
}

const std::string kSato = Hex("e4 bd 90 e8 97 a4 20 e8 8a b1 e5 ad 90"); // 佐藤 花子
// "書き込みができません: "
const std::string kWriteFailedUtf8 =
    Hex("e6 9b b8 e3 81 8d e8 be bc e3 81 bf e3 81 8c e3 81 a7 e3 81 8d e3 81 be e3 81 9b e3 82 "
        "93 3a 20");

using CheckPdfTest = PdfToolTest;

TEST_F(CheckPdfTest, WritesTheWinnersOfTheExampleCards)
{
    const std::filesystem::path pdf = m_dir / "cards.pdf";
    const ToolRun run = Check(
        {"search", "--pdf", pdf.string(), Example("cards.dat"), Example("otoshidama-2026.ban")});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    const std::string text = PdfText(pdf);
    // Class headings with their counts, a holder's name, card numbers and the closing reminders.
    // Filling the marker of kPrintedOnText with nothing leaves its fixed words to look for.
    for (const std::string& part :
         {std::string("2等（1本）"), std::string("3等（3本）"), kSato, std::string("B1246"),
          std::string("205037"), std::string("E0213"), std::string("770144"),
          Utf8(kReminderIdentification), Utf8(kPrintedOnText.arg(QString()))}) {
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    }
}

// The 2026 numbers kept as a draw of the user's with prizes: in yen (as a ジャンボ's), each class
// says where to claim it; in kind (as an お年玉's), the post office stays. Either way the holders'
// and overall totals end the list.
TEST_F(CheckPdfTest, AUsersDrawWithPrizesListsThemWithTheirTotals)
{
    struct Case
    {
        const char* what;
        std::string prizes; // the draw's prizes file
        std::vector<std::string> parts;
    };
    // The yen total follows from the winners: one 2等 at 100,000 and three 3等 at 300 make 100,900
    // over 4 wins. The 1等 prize has no winner among the cards and must not add to it. In kind
    // there is nothing to sum, so the prizes are counted by name.
    const Case cases[] = {
        {"in yen",
         "1等\t700000000\n2等\t100000\n3等\t300\n",
         {"2等（1本）　100,000円", "3等（3本）　300円", "受け取り場所　" + ClaimPlaceText(100'000),
          "受け取り場所　" + ClaimPlaceText(300), Utf8(kLotteryReminderIdentification),
          Utf8(kHoldersHeading), "当せん金の合計　100,900円（4本）"}},
        {"in kind",
         "2等\tカタログギフト\n3等\t切手シート\n",
         {"2等（1本）　カタログギフト", "3等（3本）　切手シート", Utf8(kReminderCard),
          Utf8(kHoldersHeading), "賞品　カタログギフト 1本、切手シート 3本"}},
    };
    const std::filesystem::path data = m_dir / "data";
    const std::filesystem::path draws = data / "kasuberu" / "draws";
    std::filesystem::create_directories(draws);
    // The draw is kept the way the tool looks for it: the numbers file in the draws folder, a row
    // in draws.tsv that names it, and a prizes file with the same stem beside it.
    std::filesystem::copy_file(Example("otoshidama-2026.ban"), draws / "own.ban");
    std::ofstream(draws / "draws.tsv", std::ios::binary)
        << "own.ban\tお年玉付郵便はがき\t2026\town\t\t\t\t\n";
    // Both variables point into the test's own folder, so that the user's real draws are neither
    // read nor changed. The space at the end separates the assignments from exec.
    const std::string environment =
        "XDG_DATA_HOME=" + Quoted(data.string()) + " APPDATA=" + Quoted(data.string()) + " ";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Opening truncates the file, so the prizes of the case before are gone. The unnamed
        // stream closes at the end of the statement, which gets the text to disk before the tool
        // starts.
        std::ofstream(draws / "own.prizes.tsv", std::ios::binary) << c.prizes;
        const std::filesystem::path pdf = m_dir / "own.pdf";
        const ToolRun run = Check(
            {"search", "--pdf", pdf.string(), Example("cards.dat"), (draws / "own.ban").string()},
            environment);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        // Spaces are taken out of both the PDF's text and the expected part, so the spacing of the
        // extracted text does not matter. Exactly one occurrence is asked for: a total printed
        // twice fails as well as a missing one.
        const std::string text = WithoutSpaces(PdfText(pdf));
        for (const std::string& part : c.parts) {
            EXPECT_EQ(Occurrences(text, WithoutSpaces(part)), 1) << part << "\n" << text;
        }
    }
}

TEST_F(CheckPdfTest, OneClassAlone)
{
    const std::filesystem::path pdf = m_dir / "third.pdf";
    const ToolRun run = Check({"search", "--pdf", pdf.string(), "--show", "class=3",
                               Example("cards.dat"), Example("otoshidama-2026.ban")});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::string text = PdfText(pdf);
    EXPECT_NE(text.find("3等（3本）"), std::string::npos) << text;
    // The example cards do win in 2等, so its absence shows that the class filter worked.
    EXPECT_EQ(text.find("2等"), std::string::npos) << text;
}

TEST_F(CheckPdfTest, NoWinnerStillWritesTheListAndExitsOne)
{
    const std::filesystem::path tickets = m_dir / "one.dat";
    // One ticket whose number wins nothing in the example draw. Exit code 1 then means no winner,
    // not an error, and the PDF carries the message for zero hits.
    std::ofstream(tickets, std::ios::binary) << "a,01,111111\r\n";
    const std::filesystem::path pdf = m_dir / "none.pdf";
    const ToolRun run =
        Check({"search", "--pdf", pdf.string(), tickets.string(), Example("otoshidama-2026.ban")});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(PdfText(pdf).find(Cp932ToUtf8(SearchOutcomeMessage(0))), std::string::npos);
}

// A file that cannot be written is an error, exit 2, and whatever was under the name before
// stays as it was: nothing half-written is reported as written.
TEST_F(CheckPdfTest, AWriteFailureLeavesNoFileAndExitsTwo)
{
    // An ordinary file, so that a path below it cannot be created.
    std::ofstream(m_dir / "plain-file") << "x";
    const std::string old = "an older list";
    std::ofstream(m_dir / "old.pdf") << old;
    struct Case
    {
        const char* what;
        std::filesystem::path pdf;
        std::string prefix;
    };
    // In the last case 8 blocks of 512 bytes make the 4 KiB. Going past the limit would normally
    // kill the process with SIGXFSZ; the trap ignores that signal, also after exec, so the write
    // fails with an error that the tool can report.
    const Case cases[] = {
        {"missing folder", m_dir / "missing" / "out.pdf", ""},
        {"a file as folder", m_dir / "plain-file" / "out.pdf", ""},
        {"a folder", m_dir, ""},
        // The disk full partway: files may grow to 4 KiB, and the PDF is larger.
        {"file size limit", m_dir / "old.pdf", "trap '' XFSZ; ulimit -f 8; "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ToolRun run = Check({"search", "--pdf", c.pdf.string(), Example("cards.dat"),
                                   Example("otoshidama-2026.ban")},
                                  c.prefix);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, kWriteFailedUtf8 + c.pdf.string() + "\n");
    }
    EXPECT_FALSE(std::filesystem::exists(m_dir / "missing"));
    EXPECT_EQ(ReadFile(m_dir / "old.pdf"), old);
    // The two entries are plain-file and old.pdf; a temporary file left by a failed write would
    // raise the count.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_dir), {}), 2); // no leftovers
}

TEST_F(CheckPdfTest, ALoadFailureWritesNothing)
{
    const std::filesystem::path pdf = m_dir / "out.pdf";
    const ToolRun run = Check({"search", "--pdf", pdf.string(), (m_dir / "absent.dat").string(),
                               Example("otoshidama-2026.ban")});
    // The same code as a failed write, but here the message must name the ticket file that could
    // not be loaded.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("absent.dat"), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

} // namespace
} // namespace kasuberu::test
