#include "check_process.h"

#include "program_run.h"
#include <algorithm>

#include <filesystem>
#include <fstream>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace kasuberu::test {
namespace {

using DrawsCommandTest = CheckProcessTest;

// The TAB-separated fields of a line whose last field is never empty.
std::vector<std::string> Fields(std::string line)
{
    std::replace(line.begin(), line.end(), '\t', '\n');
    return Lines(line);
}

TEST_F(DrawsCommandTest, ListsTheShippedDrawsNewestFirst)
{
    const CheckRun run = Run({"draws"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 9u);
    for (const std::string& line : lines) {
        const std::vector<std::string> fields = Fields(line);
        ASSERT_EQ(fields.size(), 4u) << line;
        EXPECT_TRUE(std::filesystem::is_regular_file(fields[3])) << line;
    }
    // Every shipped period is over by now; 2021's is not known.
    EXPECT_EQ(Fields(lines[0]), (std::vector<std::string>{"2026年（令和8年）お年玉付郵便はがき",
                                                          "2026年1月20日～7月21日", "終了しました",
                                                          Fields(lines[0])[3]}));
    EXPECT_EQ(std::filesystem::path(Fields(lines[0])[3]).filename(), "otoshidama-2026.ban");
    EXPECT_EQ(Fields(lines[5]), (std::vector<std::string>{"2021年（令和3年）お年玉付郵便はがき", "",
                                                          "", Fields(lines[5])[3]}));
}

TEST_F(DrawsCommandTest, SearchAndQuickTakeADrawName)
{
    const std::string cards = Example("cards.dat");
    // The shipped 2025 file has the same bytes as the example: the same result by name or by path
    // (no winner among the cards, so no reminder either).
    const CheckRun byPath = Run({"search", cards, Example("otoshidama-2025.ban")});
    const CheckRun byName = Run({"search", cards, "otoshidama-2025"});
    EXPECT_EQ(byName.exitCode, 1);
    EXPECT_EQ(byName.out, byPath.out);
    EXPECT_EQ(Lines(byName.out).size(), 20u);

    const CheckRun quick = Run({"quick", "otoshidama-2025", "A", "332832"});
    EXPECT_EQ(quick.exitCode, 0);
    EXPECT_EQ(quick.out, "A 332832 当たり！ 2等 3等 \n");

    const CheckRun unknown = Run({"quick", "otoshidama-1999", "A", "332832"});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_EQ(unknown.err, "ファイルが見つかりません: otoshidama-1999\n");
}

TEST_F(DrawsCommandTest, ResultOfAShippedDrawAddsTheClaimReminder)
{
    const std::string tickets = WriteFile("t.dat", "X,B,394371\r\n");
    const std::string ended = "この回の引換期間は 2024年7月17日 で終了しています。\n";
    const CheckRun shipped = Run({"search", tickets, "otoshidama-2024"});
    EXPECT_EQ(shipped.exitCode, 0);
    ASSERT_EQ(Lines(shipped.out).size(), 3u);
    EXPECT_EQ(Lines(shipped.out)[2] + "\n", ended);
    // The same numbers from a file of the user's own: no claim period known.
    const CheckRun own = Run({"search", tickets, Example("otoshidama-2024.ban")});
    EXPECT_EQ(Lines(own.out).size(), 2u);
    // No winner, no reminder.
    const std::string loser = WriteFile("l.dat", "X,B,000001\r\n");
    EXPECT_EQ(Lines(Run({"search", loser, "otoshidama-2024"}).out).size(), 2u);
}

// A user's catalogue with a draw of 2027 (invented numbers) and the lines given.
void WriteUserDraws(const std::filesystem::path& folder, const std::string& lines)
{
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "draws.tsv", std::ios::binary) << lines;
    std::ofstream(folder / "otoshidama-2027-own.ban", std::ios::binary)
        << "1\x93\x99,1\r\n*,123456\r\n2\x93\x99,1\r\n*,*4321\r\n";
}

const std::string k2027 = "otoshidama-2027-own.ban\tお年玉付郵便はがき\t2027\t2027年の回\t\t"
                          "2027-01-19\t2027-07-20\t\n";

TEST_F(DrawsCommandTest, TheUsersOwnDrawsAreListedAndTakenByName)
{
    WriteUserDraws(UserDraws(), "# mine\n" + k2027 + "bad line\n");
    // Prizes that cannot be read are reported as well; the draw is listed all the same.
    std::ofstream(UserDraws() / "otoshidama-2027-own.prizes.tsv", std::ios::binary) << "1等\t0\n";
    SetEnvironment("KASUBERU_TEST_TODAY", "2027-06-30");
    const CheckRun run = Run({"draws"});
    const CheckRun quick = Run({"quick", "otoshidama-2027-own", "A", "554321"});
    const std::string tickets = WriteFile("t.dat", "X,B,123456\r\n");
    const CheckRun search = Run({"search", tickets, "otoshidama-2027-own"});
    SetEnvironment("KASUBERU_TEST_TODAY", "");

    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err,
              "draws.tsv の 3 行目: 欄の数が 8 ではありません\n"
              "otoshidama-2027-own.prizes.tsv の 1 行目: 金額は 1 から 10000000000 円までです\n");
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(Fields(lines[0]),
              (std::vector<std::string>{"2027年の回", "2027年1月19日～7月20日", "あと 20 日",
                                        (UserDraws() / "otoshidama-2027-own.ban").string()}));
    EXPECT_EQ(quick.out, "A 554321 当たり！ 2等 \n");
    EXPECT_EQ(search.exitCode, 0);
    EXPECT_EQ(Lines(search.out).back(),
              "引換期間は 2027年7月20日 までです（あと 20 日）。お早めに引き換えてください。");
}

#ifndef _WIN32
// A catalogue or a draw's file that is a FIFO would hold a command up until some program wrote
// to it: it is reported and skipped, and the command goes on.
TEST_F(DrawsCommandTest, AFifoInTheUsersFolderNeverHoldsACommandUp)
{
    const std::filesystem::path catalogue = UserDraws() / "draws.tsv";
    std::filesystem::create_directories(UserDraws());
    ASSERT_EQ(mkfifo(catalogue.c_str(), 0600), 0);
    const CheckRun listed = Run({"draws"});
    EXPECT_EQ(listed.exitCode, 0);
    EXPECT_EQ(listed.err, "draws.tsv を読み込めません\n");
    EXPECT_EQ(Lines(listed.out).size(), 9u);
    // A winner: the reminder looks the file up in the catalogues.
    const std::string tickets = WriteFile("t.dat", "X,B,394371\r\n");
    EXPECT_EQ(Run({"search", tickets, Example("otoshidama-2024.ban")}).exitCode, 0);

    std::filesystem::remove(catalogue);
    WriteUserDraws(UserDraws(), k2027);
    const std::filesystem::path draw = UserDraws() / "otoshidama-2027-own.ban";
    std::filesystem::remove(draw);
    ASSERT_EQ(mkfifo(draw.c_str(), 0600), 0);
    EXPECT_EQ(Run({"draws"}).err, "draws.tsv の 1 行目: ファイルが通常のファイルではありません\n");
    const CheckRun quick = Run({"quick", "otoshidama-2027-own", "A", "554321"});
    EXPECT_EQ(quick.exitCode, 2);
    EXPECT_EQ(quick.err, "ファイルが見つかりません: otoshidama-2027-own\n");
}
#endif

TEST_F(DrawsCommandTest, TitlesReachTheTerminalWithoutControlCharacters)
{
    // An escape sequence that would clear the screen, a bell, DEL and C1 controls, an emoji and
    // an accented letter that code page 932 cannot hold, and bytes that are not UTF-8: a stray
    // byte, an overlong "/" and a surrogate, each byte replaced. The wave dash, which code page
    // 932 holds as the full-width tilde, is that tilde in both encodings.
    const std::string title = "\x1b[2Jタイトル\x07\x7f\xc2\x9b😀é\xff終〜\xc0\xaf\xed\xa0\x80";
    WriteUserDraws(UserDraws(), "otoshidama-2027-own.ban\tL\t2027\t" + title + "\t\t\t\t\n");
    const std::string r = "\uFFFD";
    const CheckRun utf8 = Run({"draws"});
    EXPECT_EQ(Fields(Lines(utf8.out)[0])[0],
              r + "[2Jタイトル" + r + r + r + "😀é" + r + "終～" + r + r + r + r + r);
    const CheckRun cp932 = Run({"draws", "--encoding", "cp932"});
    EXPECT_EQ(Fields(Lines(cp932.out)[0])[0], "?[2J\x83\x5e\x83\x43\x83\x67\x83\x8b???"
                                              "??"
                                              "?\x8f\x49\x81\x60?????");
    for (const CheckRun* run : {&utf8, &cp932}) {
        EXPECT_EQ(run->out.find('\x1b'), std::string::npos);
        EXPECT_EQ(run->out.find('\x07'), std::string::npos);
    }
}

// A folder name that code page 932 cannot hold (an accented letter) reaches a cp932 terminal as
// a visible replacement, and a UTF-8 terminal unchanged.
TEST_F(DrawsCommandTest, PathsReachTheTerminalAsItsEncodingCanShowThem)
{
#ifdef _WIN32
    GTEST_SKIP() << "the test names the data folder through a narrow environment variable, which "
                    "Windows reads in its ANSI code page";
#else
    const std::filesystem::path data = UserDraws().parent_path().parent_path() / "donnée";
    SetEnvironment("XDG_DATA_HOME", data.string());
    WriteUserDraws(data / "kasuberu" / "draws", k2027);
    const CheckRun utf8 = Run({"draws"});
    const CheckRun cp932 = Run({"draws", "--encoding", "cp932"});
    const std::string file = "/kasuberu/draws/otoshidama-2027-own.ban";
    const std::string folder = data.parent_path().string();
    EXPECT_EQ(Fields(Lines(utf8.out)[0])[3], folder + "/donnée" + file);
    EXPECT_EQ(Fields(Lines(cp932.out)[0])[3], folder + "/donn?e" + file);
#endif
}

} // namespace
} // namespace kasuberu::test
