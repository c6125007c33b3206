/*
 * Runs kasuberu-check search as a separate process on a tickets file and a winning file, and
 * checks what a caller can see of it: standard output, standard error, the exit status and the
 * files left behind. Status 0 means that some ticket won, 1 that none did, 2 that the search was
 * refused or its result could not be written. The plain list is covered first, then refused input,
 * then CSV and workbook output, then failing writes and terminals. Inputs are the shipped examples
 * or small files written into m_dir by the test that needs them.
 */
#include "check_process.h"
#include "export/result_xlsx.h"
#include "file_bytes.h"
#include "program_run.h"
#ifndef _WIN32
#include "file_size_limit.h"
#endif

#include <fstream>
#include <iterator>

namespace kasuberu::test {
namespace {

// "4本、当たっています！(^o^)丿" in UTF-8 and in code page 932
const std::string kFourWonUtf8 =
    Hex("34 e6 9c ac e3 80 81 e5 bd 93 e3 81 9f e3 81 a3 e3 81 a6 e3 81 "
        "84 e3 81 be e3 81 99 ef bc 81 28 5e 6f 5e 29 e4 b8 bf");
const std::string kFourWonCp932 =
    Hex("34 96 7b 81 41 93 96 82 bd 82 c1 82 c4 82 a2 82 dc 82 b7 81 49 28 5e 6f 5e 29 98 a6");
// "残念！全部はずれです。(T_T)"
const std::string kNoneWonUtf8 = Hex("e6 ae 8b e5 bf b5 ef bc 81 e5 85 a8 e9 83 a8 e3 81 af e3 81 "
                                     "9a e3 82 8c e3 81 a7 e3 81 99 e3 80 82 28 54 5f 54 29");
const std::string kSatoUtf8 = Hex("e4 bd 90 e8 97 a4 20 e8 8a b1 e5 ad 90"); // 佐藤 花子
const std::string kSatoCp932 = Hex("8d b2 93 a1 20 89 d4 8e 71");
const std::string kTakahashiUtf8 = Hex("e9 ab 98 e6 a9 8b 20 e7 94 b1 e7 be 8e"); // 高橋 由美
// Class names are kept without a trailing space. The plain list puts a space after each class a
// ticket won, so tests of it add one; the CSV and a list of a single class give the name alone.
const std::string kSecondUtf8 = Hex("32 e7 ad 89");                               // 2等
const std::string kThirdUtf8 = Hex("33 e7 ad 89");                                // 3等
const std::string kThirdCp932 = Hex("33 93 99");
// This text and the next end in a colon and a space, as the path follows them. The two "enter the
// data" texts below name no file and carry their own newline.
const std::string kNotFoundUtf8 = Hex("e3 83 95 e3 82 a1 e3 82 a4 e3 83 ab e3 81 8c e8 a6 8b e3 81 "
                                      "a4 e3 81 8b e3 82 8a e3 81 be e3 81 9b e3 82 93 3a 20");
const std::string kMalformedUtf8 =
    Hex("e3 83 95 e3 82 a1 e3 82 a4 e3 83 ab e3 81 8c e7 95 b0 e5 b8 b8 e3 81 a7 e3 81 99 3a 20");
const std::string kEnterSearchDataUtf8 = Hex("e6 a4 9c e7 b4 a2 e3 83 87 e3 83 bc e3 82 bf e3 82 "
                                             "92 e5 85 a5 e5 8a 9b e3 81 97 e3 81 a6 e3 81 8f e3 "
                                             "81 a0 e3 81 95 e3 81 84") +
                                         "\n";
const std::string kEnterWinningUtf8 =
    Hex("e5 bd 93 e3 81 9f e3 82 8a e7 95 aa e5 8f b7 e3 82 92 e5 "
        "85 a5 e5 8a 9b e3 81 97 e3 81 a6 e3 81 8f e3 81 a0 e3 "
        "81 95 e3 81 84") +
    "\n";

using SearchCommandTest = CheckProcessTest;

TEST_F(SearchCommandTest, AllTicketsWithClassesThenTheOutcome)
{
    const CheckRun run = Run({"search", Example("cards.dat"), Example("otoshidama-2026.ban")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = Lines(run.out);
    // Nineteen tickets and the outcome line. The assertion stops the test here if the count is
    // off, since the indexes below would otherwise read past the end.
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[0].substr(0, 2), "1\t");
    EXPECT_EQ(lines[0].back(), '\t'); // a ticket that won nothing: empty class text
    EXPECT_EQ(lines[1], "2\t" + kSatoUtf8 + "\tB1246\t205037\t" + kSecondUtf8 + " ");
    EXPECT_EQ(lines[6], "7\t" + kTakahashiUtf8 + "\tE0213\t770144\t" + kThirdUtf8 + " ");
    EXPECT_EQ(lines[19], kFourWonUtf8);
    // The plain list ends its lines in LF alone, unlike the CSV, which uses CR LF.
    EXPECT_EQ(run.out.find('\r'), std::string::npos);
}

TEST_F(SearchCommandTest, Cp932WritesTheFilesBytesUnchanged)
{
    const CheckRun run = Run(
        {"search", "--encoding", "cp932", Example("cards.dat"), Example("otoshidama-2026.ban")});
    EXPECT_EQ(run.exitCode, 0);
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 20u);
    // The last field is 2等 and its trailing space: 32, then 93 99 for the one wide character, then
    // 20.
    EXPECT_EQ(lines[1], "2\t" + kSatoCp932 + "\tB1246\t205037\t" + Hex("32 93 99 20"));
    EXPECT_EQ(lines[19], kFourWonCp932);
}

TEST_F(SearchCommandTest, WinnersAndOneClass)
{
    const std::string cards = Example("cards.dat");
    const std::string winning = Example("otoshidama-2026.ban");
    // The first column counts the lines shown and is not the ticket's place in the file: 佐藤 花子 is
    // number 2 in the full list and number 1 here.
    const CheckRun winners = Run({"search", "--show", "winners", cards, winning});
    EXPECT_EQ(winners.exitCode, 0);
    const std::vector<std::string> winnerLines = Lines(winners.out);
    ASSERT_EQ(winnerLines.size(), 4u); // no outcome line
    EXPECT_EQ(winnerLines[0], "1\t" + kSatoUtf8 + "\tB1246\t205037\t" + kSecondUtf8 + " ");
    EXPECT_EQ(winnerLines[3].substr(0, 2), "4\t");

    // Both options are joined to their values by "=" here, and the value class=3 holds another
    // "=", so the option has to be split at the first one. The next run passes the same kind of
    // value as a separate argument.
    const CheckRun third = Run({"search", "--show=class=3", "--encoding=cp932", cards, winning});
    EXPECT_EQ(third.exitCode, 0);
    const std::vector<std::string> thirdLines = Lines(third.out);
    ASSERT_EQ(thirdLines.size(), 3u);
    for (const std::string& line : thirdLines) {
        // Four bytes are compared: the TAB and the three bytes of 3等 in code page 932.
        EXPECT_EQ(line.substr(line.size() - 4), "\t" + kThirdCp932); // the name alone
    }

    // Nobody won class 1, but tickets did win: still a win.
    const CheckRun first = Run({"search", "--show", "class=1", cards, winning});
    EXPECT_EQ(first.exitCode, 0);
    EXPECT_EQ(first.out, "");
}

TEST_F(SearchCommandTest, NoWinnerExitsOne)
{
    const std::string cards = Example("cards.dat");
    const CheckRun all = Run({"search", cards, Example("otoshidama-2025.ban")});
    EXPECT_EQ(all.exitCode, 1);
    EXPECT_EQ(Lines(all.out).back(), kNoneWonUtf8);
    // Showing winners alone leaves out the outcome line, so the exit status has to carry the
    // answer by itself.
    EXPECT_EQ(Run({"search", "--show", "winners", cards, Example("otoshidama-2024.ban")}).exitCode,
              1);
}

TEST_F(SearchCommandTest, ClassPastTheLastIsAUsageError)
{
    // The same winning file accepts class=3, which makes 4 the first number past its last class.
    const CheckRun run =
        Run({"search", "--show", "class=4", Example("cards.dat"), Example("otoshidama-2026.ban")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    // 当たり種別の番号が範囲外です: class=4, then the usage
    EXPECT_EQ(
        run.err.substr(0, 52),
        Hex("e5 bd 93 e3 81 9f e3 82 8a e7 a8 ae e5 88 a5 e3 81 ae e7 95 aa e5 8f b7 e3 81 8c e7 "
            "af 84 e5 9b b2 e5 a4 96 e3 81 a7 e3 81 99") +
            ": class=4\n");
    // The 52 bytes compared above are the 14 characters of the message at three bytes each, and
    // the ten bytes of ": class=4" with its newline. The usage after them is recognised by one
    // phrase, so that rewording the rest of it does not break this test.
    EXPECT_NE(run.err.find("kasuberu-check search"), std::string::npos);
}

TEST_F(SearchCommandTest, FileErrorsNameThePath)
{
    const std::string missing = (m_dir / "missing.dat").string();
    // The first field of the second line is nine bytes long, one more than a group may have.
    const std::string malformed = WriteFile("bad.ban", "1\x93\x99,1\r\n123456789,1\r\n");
    const std::string cards = Example("cards.dat");
    struct Case
    {
        std::string tickets;
        std::string winning;
        std::string err;
    };
    // In the first case both files are bad, and the message names the tickets file: it is the one
    // reported first. The second pairs good tickets with a missing winning file, and the third
    // with a malformed one.
    const Case cases[] = {
        {missing, malformed, kNotFoundUtf8 + missing + "\n"},
        {cards, missing, kNotFoundUtf8 + missing + "\n"},
        {cards, malformed, kMalformedUtf8 + malformed + "\n"},
    };
    for (const Case& c : cases) {
        const CheckRun run = Run({"search", c.tickets, c.winning});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.err);
    }
}

TEST_F(SearchCommandTest, EmptyCollectionsAreRefusedInOrder)
{
    const std::string noTickets = WriteFile("empty.dat", "");
    // A blank line is not a prize class, so this file counts as empty although it has bytes in it.
    const std::string noClasses = WriteFile("empty.ban", "\r\n");
    const std::string cards = Example("cards.dat");
    const std::string winning = Example("otoshidama-2026.ban");
    // With both files empty the message asks for the search data, so the tickets are checked
    // before the classes. The next line gets the same message with a good winning file.
    EXPECT_EQ(Run({"search", noTickets, noClasses}).err, kEnterSearchDataUtf8);
    EXPECT_EQ(Run({"search", noTickets, winning}).err, kEnterSearchDataUtf8);
    const CheckRun run = Run({"search", cards, noClasses});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, kEnterWinningUtf8);
}

TEST_F(SearchCommandTest, BytesThatAreNotCp932BecomeReplacementCharacters)
{
    // A lead byte cut off by the comma, and 0xFF: the rest of each field survives.
    const std::string tickets = WriteFile("odd.dat", "A\x81,12,1\r\n\xff"
                                                     "B,12,2\r\n");
    // The entry *,* matches any group and number, so both odd tickets are listed and their bytes
    // can be compared.
    const std::string winning = WriteFile("any.ban", "X,1\r\n*,*\r\n");
    const CheckRun utf8 = Run({"search", "--show", "winners", tickets, winning});
    // Each bad byte becomes one U+FFFD, which is ef bf bd in UTF-8. The comma after 0x81 still
    // ends the field: it is not taken as the second byte of a character.
    EXPECT_EQ(utf8.out, "1\tA\xef\xbf\xbd\t12\t1\tX \n2\t\xef\xbf\xbd"
                        "B\t12\t2\tX \n");
    const CheckRun raw =
        Run({"search", "--show", "winners", "--encoding", "cp932", tickets, winning});
    // The string literals are split before the B because a hex escape takes in every hex digit
    // after it, and B is one.
    EXPECT_EQ(raw.out, "1\tA\x81\t12\t1\tX \n2\t\xff"
                       "B\t12\t2\tX \n");
}

TEST_F(SearchCommandTest, CsvWritesTheListAsShownInUtf8WithBom)
{
    // Ｎｏ．,名前,組,番号,当たり種別
    const std::string header =
        Hex("ef bc ae ef bd 8f ef bc 8e 2c e5 90 8d e5 89 8d 2c e7 b5 84 2c e7 95 aa e5 8f b7 2c "
            "e5 bd 93 e3 81 9f e3 82 8a e7 a8 ae e5 88 a5 0d 0a");
    // The three tickets of the class are numbered 1 to 3, as in the plain list with the same
    // --show.
    const CheckRun run = Run({"search", "--csv", "--show", "class=3", Example("cards.dat"),
                              Example("otoshidama-2026.ban")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    // Groups and numbers as ="…", which spreadsheets keep as text with its leading zeros.
    EXPECT_EQ(ToHex(run.out),
              ToHex("\xef\xbb\xbf" + header + "1," + Hex("e9 88 b4 e6 9c a8 e5 95 86 e5 ba 97") +
                    ",\"=\"\"C0087\"\"\",\"=\"\"318473\"\"\"," + kThirdUtf8 + "\r\n2," +
                    kTakahashiUtf8 + ",\"=\"\"E0213\"\"\",\"=\"\"770144\"\"\"," + kThirdUtf8 +
                    "\r\n3," + Hex("e5 90 89 e7 94 b0 20 e7 9b b4 e5 ad 90") +
                    ",\"=\"\"B0398\"\"\",\"=\"\"093884\"\"\"," + kThirdUtf8 + "\r\n"));

    // Every ticket, without the outcome line, whatever --encoding says; the classes without the
    // list's trailing space.
    const CheckRun all = Run({"search", "--encoding", "cp932", "--csv", Example("cards.dat"),
                              Example("otoshidama-2026.ban")});
    const std::vector<std::string> lines = Lines(all.out);
    // Twenty again, but made up differently from the plain list: a header and nineteen tickets,
    // with no outcome line.
    ASSERT_EQ(lines.size(), 20u);
    // The lines are split at LF, which leaves the CR on each. The header constant ends in CR LF,
    // so its last byte alone is dropped for the comparison.
    EXPECT_EQ(lines[0], "\xef\xbb\xbf" + header.substr(0, header.size() - 1));
    EXPECT_EQ(lines[2],
              "2," + kSatoUtf8 + ",\"=\"\"B1246\"\"\",\"=\"\"205037\"\"\"," + kSecondUtf8 + "\r");
}

TEST_F(SearchCommandTest, XlsxWritesAWorkbookInsteadOfTheList)
{
    const std::filesystem::path xlsx = m_dir / "winners.xlsx";
    const CheckRun run = Run({"search", "--xlsx", xlsx.string(), "--show", "winners",
                              Example("cards.dat"), Example("otoshidama-2026.ban")});
    // Whether workbooks can be written depends on the build. Without that support the option has
    // to fail with 2, and there is nothing further to check.
    if (!ResultXlsxAvailable()) {
        EXPECT_EQ(run.exitCode, 2);
        return;
    }
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    // A zip archive; its cells are read back by another reader in tests/export.
    EXPECT_EQ(FileBytes(xlsx).substr(0, 2), "PK");

    // The path already holds the first run's workbook, which is no obstacle, and writing a
    // workbook does not hide the result of the search: no ticket won, so the status is 1.
    const CheckRun noWinner = Run({"search", "--xlsx", xlsx.string(), Example("cards.dat"),
                                   WriteFile("none.ban", "X,1\r\n*,999999\r\n")});
    EXPECT_EQ(noWinner.exitCode, 1);
    // The parent folder does not exist. The run has to report that and, as the last line checks,
    // must not create the folder to get its way.
    const CheckRun unwritable = Run({"search", "--xlsx", (m_dir / "missing" / "w.xlsx").string(),
                                     Example("cards.dat"), Example("otoshidama-2026.ban")});
    EXPECT_EQ(unwritable.exitCode, 2);
    EXPECT_NE(unwritable.err, "");
    EXPECT_FALSE(std::filesystem::exists(m_dir / "missing"));
}
// An output named like an input, by any spelling or link, would replace it: refused before
// anything is written.
TEST_F(SearchCommandTest, RefusesToWriteOverTheFilesItReads)
{
    // The contents are kept in memory so that each run can be followed by a byte-for-byte
    // comparison with the files on disk.
    const std::string tickets = FileBytes(Example("cards.dat"));
    const std::string winning = FileBytes(Example("otoshidama-2026.ban"));
    const std::string ticketsPath = WriteFile("t.dat", tickets);
    const std::string winningPath = WriteFile("w.ban", winning);
    // The user's own draw, named by its name.
    std::filesystem::create_directories(UserDraws());
    // The stream is a temporary, closed at the end of the statement, so the whole row is on disk
    // before the program starts. The row lists the winning file written next, which the last case
    // then names without its .ban ending.
    std::ofstream(UserDraws() / "draws.tsv", std::ios::binary)
        << "otoshidama-2027-own.ban\tお年玉付郵便はがき\t2027\t2027年の回\t\t2027-01-19\t"
           "2027-07-20\t\n";
    const std::filesystem::path own = UserDraws() / "otoshidama-2027-own.ban";
    std::ofstream(own, std::ios::binary) << winning;
    // The folder has to exist for the spelling sub/../t.dat to lead anywhere on POSIX systems.
    std::filesystem::create_directory(m_dir / "sub");
    std::error_code linkError;
    // Making a link can fail, for instance on Windows without the needed privilege. The error code
    // keeps that from throwing, and the case below then falls back to the plain path.
    std::filesystem::create_symlink(ticketsPath, m_dir / "link.dat", linkError);
    // The tickets operand is ticketsPath throughout. The first four cases aim the output at the
    // tickets file by different spellings, the fifth at the winning file, and the last at the file
    // behind a draw that is given by name and not by path.
    const struct
    {
        std::string output;
        std::string winningOperand;
    } cases[] = {
        {ticketsPath, winningPath},
        {(m_dir / "." / "t.dat").string(), winningPath},
        {(m_dir / "sub" / ".." / "t.dat").string(), winningPath},
        {linkError ? ticketsPath : (m_dir / "link.dat").string(), winningPath},
        {winningPath, winningPath},
        {own.string(), "otoshidama-2027-own"},
    };
    // 読み込むファイルと同じファイルには書き込めません
    const std::string refused =
        Hex("e8 aa ad e3 81 bf e8 be bc e3 82 80 e3 83 95 e3 82 a1 e3 82 a4 "
            "e3 83 ab e3 81 a8 e5 90 8c e3 81 98 e3 83 95 e3 82 a1 e3 82 a4 "
            "e3 83 ab e3 81 ab e3 81 af e6 9b b8 e3 81 8d e8 be bc e3 82 81 "
            "e3 81 be e3 81 9b e3 82 93");
    for (const auto& c : cases) {
        for (const char* option : {"--xlsx", "--pdf"}) {
            SCOPED_TRACE(c.output + " " + option);
            const CheckRun run = Run({"search", option, c.output, ticketsPath, c.winningOperand});
            EXPECT_EQ(run.exitCode, 2);
            EXPECT_EQ(run.out, "");
            // Without the PDF program, --pdf is refused as unavailable before any file is read.
            if (std::string(option) == "--xlsx") {
                EXPECT_EQ(run.err, refused + ": " + c.output + "\n");
            }
            // All three files are compared after every run, whichever of them was the target, so
            // damage done by one case is noticed before the next one reuses them.
            EXPECT_EQ(FileBytes(ticketsPath), tickets);
            EXPECT_EQ(FileBytes(winningPath), winning);
            EXPECT_EQ(FileBytes(own), winning);
        }
    }
}

// A workbook that cannot be written whole (here a limit on file sizes cuts the library's
// temporary parts short, then the archive too) leaves the old file and says so in our words only.
TEST_F(SearchCommandTest, XlsxThatCannotBeWrittenWholeKeepsTheOldFile)
{
#ifdef _WIN32
    GTEST_SKIP() << "needs a limit on the size of files, as POSIX systems have";
#else
    if (!ResultXlsxAvailable()) {
        GTEST_SKIP() << "built without libxlsxwriter";
    }
    std::string lines;
    // Ten thousand tickets with numbers from 100000 to 109999, all of them winners through *,*
    // below, make a workbook too large for the limits used here.
    for (int n = 0; n < 10000; ++n) {
        lines += "name " + std::to_string(n) + ",01," + std::to_string(100000 + n) + "\r\n";
    }
    const std::string tickets = WriteFile("many.dat", lines);
    const std::string winning = WriteFile("all.ban", "X,1\r\n*,*\r\n");
    // The three bytes "old" stand in for an earlier workbook. The second pass of the loop also
    // relies on the first having left them in place.
    const std::string xlsx = WriteFile("winners.xlsx", "old");
    for (const std::uint64_t bytes : {100 * 1024, 3 * 1024}) {
        SCOPED_TRACE(bytes);
        CheckRun run{};
        {
            // The inner block ends the limit's life as soon as the run is over, so it does not
            // reach the checks below or the next size. The result is declared outside the block to
            // outlast it.
            const FileSizeLimit limit(bytes);
            run = Run({"search", "--xlsx", xlsx, tickets, winning});
        }
        EXPECT_EQ(run.exitCode, 2);
        // 書き込みができません: the file
        EXPECT_EQ(run.err, Hex("e6 9b b8 e3 81 8d e8 be bc e3 81 bf e3 81 8c e3 81 a7 e3 81 8d "
                               "e3 81 be e3 81 9b e3 82 93") +
                               ": " + xlsx + "\n");
        EXPECT_EQ(FileBytes(xlsx), "old");
    }
#endif
}

#if defined(__linux__) && defined(KASUBERU_XLSXWRITER_SONAME)
// Debian's libxlsxwriter brings OpenSSL's libcrypto along; a run loads them only to write a
// workbook. The dynamic loader names every library it loads (LD_DEBUG=files).
TEST_F(SearchCommandTest, OnlyAWorkbookLoadsTheWorkbookWriter)
{
    const std::string cards = Example("cards.dat");
    const std::string winning = Example("otoshidama-2026.ban");
    // The variable is set in this process, for the programs it starts to inherit, and is emptied
    // again before any check, so that later tests do not get the loader's log mixed into their
    // standard error.
    SetEnvironment("LD_DEBUG", "files");
    const CheckRun list = Run({"search", cards, winning});
    const CheckRun workbook =
        Run({"search", "--xlsx", (m_dir / "w.xlsx").string(), cards, winning});
    SetEnvironment("LD_DEBUG", "");
    EXPECT_EQ(list.exitCode, 0);
    EXPECT_EQ(list.err.find(KASUBERU_XLSXWRITER_SONAME), std::string::npos);
    EXPECT_EQ(workbook.exitCode, 0);
    // This also shows that the log works at all: without a run that does name the library, its
    // absence from the plain search would prove nothing.
    EXPECT_NE(workbook.err.find(KASUBERU_XLSXWRITER_SONAME), std::string::npos);
}
#endif

// The list as CSV keeps the exit statuses of the search: 0 with a winner, 1 without.
TEST_F(SearchCommandTest, CsvKeepsTheExitStatusOfTheSearch)
{
    // The number is text that no card carries, so a search against this file has no winner.
    const std::string none = WriteFile("none.ban", "X,1\r\n*,no such number\r\n");
    const std::string cards = Example("cards.dat");
    const struct
    {
        std::string winning;
        const char* show;
        int exitCode;
    } cases[] = {
        {Example("otoshidama-2026.ban"), "all", 0},
        {Example("otoshidama-2026.ban"), "winners", 0},
        {none, "all", 1},
        {none, "winners", 1},
    };
    for (const auto& c : cases) {
        const CheckRun run = Run({"search", "--csv", "--show", c.show, cards, c.winning});
        EXPECT_EQ(run.exitCode, c.exitCode) << c.winning << " " << c.show;
        EXPECT_EQ(run.err, "");
        // The byte order mark is there even when no ticket won and the list of winners has no
        // rows.
        EXPECT_EQ(run.out.substr(0, 3), "\xef\xbb\xbf");
    }
}

TEST_F(SearchCommandTest, OutputThatCannotBeWrittenIsAnError)
{
#ifndef __linux__
    // Skipping returns from the test, so the rest is still compiled on other systems but not run
    // there.
    GTEST_SKIP() << "needs a file that refuses every write, as Linux's /dev/full does";
#endif
    const std::filesystem::path err = m_dir / "err";
    // The program is started directly because its output has to go to /dev/full, where every write
    // fails for lack of space. The same search ends with 0 when its output can be written, so the
    // failure has to override the result. Buffered output may fail only when it is flushed, so
    // that must be checked as well.
    EXPECT_EQ(RunProgram(KASUBERU_CHECK_PATH,
                         {"search", Example("cards.dat"), Example("otoshidama-2026.ban")},
                         "/dev/full", err),
              2);
    std::ifstream in(err, std::ios::binary);
    // The whole of standard error is compared: the one message and nothing else. It names no path,
    // as standard output has none, whereas the workbook's message does.
    const std::string message((std::istreambuf_iterator<char>(in)), {});
    // 書き込みができません
    EXPECT_EQ(message,
              Hex("e6 9b b8 e3 81 8d e8 be bc e3 81 bf e3 81 8c e3 81 a7 e3 81 8d e3 81 be "
                  "e3 81 9b e3 82 93") +
                  "\n");
}

#ifndef _WIN32
// A tickets file or a winning file from someone else may hold escape sequences, which would
// recolour the user's terminal or set its title. A terminal is shown them as replacements; a file
// or a pipe gets the bytes the files hold, for scripts.
TEST_F(SearchCommandTest, ControlCharactersReachATerminalAsReplacements)
{
    const std::string tickets = WriteFile("t.dat", "a\x1b[31mRED,A,123456\r\n");
    // The class name holds three control characters: ESC, which starts a sequence that sets the
    // title, BEL, which ends it, and DEL. With the ESC in the holder's name, both input files are
    // covered.
    const std::string winning = WriteFile("w.ban", "X\x1b]0;owned\x07\x7f,1\r\n*,123456\r\n");
    const std::string utf8 = "1\ta\x1b[31mRED\tA\t123456\tX\x1b]0;owned\x07\x7f \n";
    const CheckRun piped = Run({"search", "--show", "winners", tickets, winning});
    EXPECT_EQ(piped.exitCode, 0);
    EXPECT_EQ(piped.out, utf8);

    // U+FFFD does not exist in code page 932, so the cases below expect a question mark in its
    // place there. The TABs and the line end are control characters too, but stay as they are
    // because they give the list its shape.
    const std::string r = "\uFFFD";
    struct Case
    {
        const char* encoding;
        std::string line;
    };
    for (const Case& c :
         {Case{"utf-8", "1\ta" + r + "[31mRED\tA\t123456\tX" + r + "]0;owned" + r + r + " \n"},
          Case{"cp932", "1\ta?[31mRED\tA\t123456\tX?]0;owned?? \n"}}) {
        // The program's path and arguments are passed on through the python3 script, and what
        // comes back is collected in a file for the comparison.
        const int status =
            RunProgram("python3",
                       {KASUBERU_ON_TERMINAL, KASUBERU_CHECK_PATH, "search", "--encoding",
                        c.encoding, "--show", "winners", tickets, winning},
                       m_dir / "terminal");
        EXPECT_EQ(status, 0) << c.encoding;
        EXPECT_EQ(FileBytes(m_dir / "terminal"), c.line) << c.encoding;
    }

    // The CSV, UTF-8 whatever --encoding says, keeps its CR LF line ends on a terminal.
    const CheckRun pipedCsv = Run({"search", "--csv", "--show", "winners", tickets, winning});
    EXPECT_EQ(pipedCsv.exitCode, 0);
    const std::string row =
        "1,a\x1b[31mRED,\"=\"\"A\"\"\",\"=\"\"123456\"\"\",X\x1b]0;owned\x07\x7f\r\n";
    // The size of the row is subtracted from the size of the output below. Both are unsigned, so
    // an output that is too short would wrap around to a huge offset.
    ASSERT_GT(pipedCsv.out.size(), row.size());
    EXPECT_EQ(pipedCsv.out.substr(pipedCsv.out.size() - row.size()), row);
    // The three control characters of the class and the one of the name are replaced; the quotes,
    // the commas and the closing CR LF are not.
    const std::string shownRow = "1,a" + r + "[31mRED,\"=\"\"A\"\"\",\"=\"\"123456\"\"\",X" + r +
                                 "]0;owned" + r + r + "\r\n";
    // Both encodings expect the same bytes, U+FFFD and not a question mark, since the CSV is UTF-8
    // in either case.
    for (const char* encoding : {"utf-8", "cp932"}) {
        const int status =
            RunProgram("python3",
                       {KASUBERU_ON_TERMINAL, KASUBERU_CHECK_PATH, "search", "--csv", "--encoding",
                        encoding, "--show", "winners", tickets, winning},
                       m_dir / "terminal");
        EXPECT_EQ(status, 0) << encoding;
        // All that comes before the row, the byte order mark and the header, has to reach the
        // terminal exactly as it reaches the pipe.
        EXPECT_EQ(FileBytes(m_dir / "terminal"),
                  pipedCsv.out.substr(0, pipedCsv.out.size() - row.size()) + shownRow)
            << encoding;
    }
}
#endif

} // namespace
} // namespace kasuberu::test
