#include "check_process.h"

#include "file_bytes.h"
#include "program_run.h"

#include <filesystem>
#include <fstream>

namespace kasuberu::test {
namespace {

using namespace std::string_literals;

constexpr int kSearchCapacityForTest = 10000; // the tickets a table holds

// Messages in UTF-8
const std::string kGroupTooLong = Hex("e7 b5 84 e3 81 8c 38 e3 83 90 e3 82 a4 e3 83 88 e3 82 92 e8 "
                                      "b6 85 e3 81 88 e3 81 a6 e3 81 84 e3 81 be e3 81 99");
// Shift-JISで表せない文字があります
const std::string kNotCp932 = Hex("53 68 69 66 74 2d 4a 49 53 e3 81 a7 e8 a1 a8 e3 81 9b e3 81 aa "
                                  "e3 81 84 e6 96 87 e5 ad 97 e3 81 8c e3 81 82 e3 82 8a e3 81 be "
                                  "e3 81 99");
const std::string kUnclosedQuote =
    Hex("e5 bc 95 e7 94 a8 e7 ac a6 e3 81 8c e9 96 89 e3 81 98 e3 81 "
        "a6 e3 81 84 e3 81 be e3 81 9b e3 82 93");
const std::string kNoSuchColumn =
    Hex("e5 88 97 e3 81 8c e8 a6 8b e3 81 a4 e3 81 8b e3 82 8a e3 81 be e3 81 9b e3 82 93");
const std::string kGiveColumns = Hex("e5 90 8d e5 89 8d e3 83 bb e7 b5 84 e3 83 bb e7 95 aa e5 8f "
                                     "b7 e3 81 ae e5 88 97 e3 82 92 e6 8c 87 e5 ae 9a e3 81 97 e3 "
                                     "81 a6 e3 81 8f e3 81 a0 e3 81 95 e3 81 84");
const std::string kNothingToImport = Hex("e5 8f 96 e3 82 8a e8 be bc e3 82 81 e3 82 8b e8 a1 8c e3 "
                                         "81 8c e3 81 82 e3 82 8a e3 81 be e3 81 9b e3 82 93");
const std::string kNoRoom = Hex("e8 a1 8c e6 95 b0 e3 81 8c e7 a9 ba e3 81 8d e3 82 92 e8 b6 85 e3 "
                                "81 88 e3 81 a6 e3 81 84 e3 81 be e3 81 99");
const std::string kCommaReplaced =
    Hex("e5 90 8d e5 89 8d e3 81 ae e3 82 ab e3 83 b3 e3 83 9e e3 82 92 e3 80 8c e3 80 81 e3 80 "
        "8d e3 81 ab e7 bd ae e3 81 8d e6 8f 9b e3 81 88 e3 81 be e3 81 97 e3 81 9f");
// 組を半角の数字だけにしました
const std::string kGroupDigitsTaken =
    Hex("e7 b5 84 e3 82 92 e5 8d 8a e8 a7 92 e3 81 ae e6 95 b0 e5 ad 97 e3 81 a0 e3 81 91 e3 81 "
        "ab e3 81 97 e3 81 be e3 81 97 e3 81 9f");
// 連番を展開しました
const std::string kRangeExpanded =
    Hex("e9 80 a3 e7 95 aa e3 82 92 e5 b1 95 e9 96 8b e3 81 97 e3 81 be e3 81 97 e3 81 9f");
// 連番の始めと終わりのけた数が違います
const std::string kRangeWidths =
    Hex("e9 80 a3 e7 95 aa e3 81 ae e5 a7 8b e3 82 81 e3 81 a8 e7 b5 82 e3 82 8f e3 82 8a e3 81 "
        "ae e3 81 91 e3 81 9f e6 95 b0 e3 81 8c e9 81 95 e3 81 84 e3 81 be e3 81 99");
const std::string kExpandedCaption = Hex(
    "e9 80 a3 e7 95 aa e3 82 92 e5 b1 95 e9 96 8b e3 81 97 e3 81 9f e8 a1 8c"); // 連番を展開した行
const std::string kBinary = Hex("e3 83 90 e3 82 a4 e3 83 8a e3 83 aa e3 83 95 e3 82 a1 e3 82 a4 e3 "
                                "83 ab e3 81 a7 e3 81 99");
const std::string kEmpty = Hex("e3 83 95 e3 82 a1 e3 82 a4 e3 83 ab e3 81 8c e7 a9 ba e3 81 a7 e3 "
                               "81 99");
// --out か --append のどちらか一つで検索データのファイルを指定してください
const std::string kGiveTicketsFile =
    "--out " + Hex("e3 81 8b") + " --append " +
    Hex("e3 81 ae e3 81 a9 e3 81 a1 e3 82 89 e3 81 8b e4 b8 80 e3 81 a4 e3 81 a7 e6 a4 9c e7 b4 a2 "
        "e3 83 87 e3 83 bc e3 82 bf e3 81 ae e3 83 95 e3 82 a1 e3 82 a4 e3 83 ab e3 82 92 e6 8c 87 "
        "e5 ae 9a e3 81 97 e3 81 a6 e3 81 8f e3 81 a0 e3 81 95 e3 81 84");
const std::string kNotFound = Hex("e3 83 95 e3 82 a1 e3 82 a4 e3 83 ab e3 81 8c e8 a6 8b e3 81 a4 "
                                  "e3 81 8b e3 82 8a e3 81 be e3 81 9b e3 82 93");
const std::string kEncodingCaption =
    Hex("e6 96 87 e5 ad 97 e3 82 b3 e3 83 bc e3 83 89"); // 文字コード
const std::string kTakenCaption = Hex("e5 8f 96 e3 82 8a e8 be bc e3 82 93 e3 81 a0 e8 a1 8c");
const std::string kRefusedCaption =
    Hex("e5 8f 96 e3 82 8a e8 be bc e3 81 be e3 81 aa e3 81 8b e3 81 a3 e3 81 9f e8 a1 8c");

const std::string kHeaderUtf8 =
    Hex("e5 90 8d e5 89 8d 2c e7 b5 84 2c e7 95 aa e5 8f b7"); // 名前,組,番号
const std::string kFamilyUtf8 = Hex("e5 a7 93");               // 姓
const std::string kGivenUtf8 = Hex("e5 90 8d");                // 名
const std::string kYamadaUtf8 = Hex("e5 b1 b1 e7 94 b0");      // 山田
const std::string kShimeiUtf8 = Hex("e6 b0 8f e5 90 8d");      // 氏名
#ifdef _WIN32
const std::string kShimeiTyped = kShimeiUtf8; // Windows hands every argument over as UTF-16
#else
const std::string kShimeiTyped = Hex("8e 81 96 bc"); // as a code page 932 terminal types it
#endif
const std::string kYamadaCp932 = Hex("8e 52 93 63");
const std::string kTaroUtf8 = Hex("e5 a4 aa e9 83 8e"); // 太郎
const std::string kTaroCp932 = Hex("91 be 98 59");
const std::string kOldTickets = "old,9,99\r\n";
const std::string kWriteFailed =
    Hex("e6 9b b8 e3 81 8d e8 be bc e3 81 bf e3 81 8c e3 81 a7 e3 81 8d "
        "e3 81 be e3 81 9b e3 82 93");
const std::string kFileMalformed =
    Hex("e3 83 95 e3 82 a1 e3 82 a4 e3 83 ab e3 81 8c e7 95 b0 e5 b8 b8 e3 81 a7 e3 81 99");
// 取り込む CSV ファイルと同じファイルには書き込めません
const std::string kTicketsFileIsCsv =
    Hex("e5 8f 96 e3 82 8a e8 be bc e3 82 80 20 43 53 56 20 e3 83 95 e3 82 a1 e3 82 a4 e3 83 ab "
        "e3 81 a8 e5 90 8c e3 81 98 e3 83 95 e3 82 a1 e3 82 a4 e3 83 ab e3 81 ab e3 81 af e6 9b b8 "
        "e3 81 8d e8 be bc e3 82 81 e3 81 be e3 81 9b e3 82 93");
// CSV は2回読むため、パイプや端末からは取り込めません（… (the start of the message)
const std::string kReadOnlyOnceStart =
    Hex("43 53 56 20 e3 81 af 32 e5 9b 9e e8 aa ad e3 82 80 e3 81 9f e3 82 81 e3 80 81 e3 83 91 "
        "e3 82 a4 e3 83 97 e3 82 84 e7 ab af e6 9c ab e3 81 8b e3 82 89");
// くじとして読み込まない行があり、… (the start of the message)
const std::string kUnkeptLineStart = Hex("e3 81 8f e3 81 98 e3 81 a8 e3 81 97 e3 81 a6");

struct ImportCase
{
    const char* what;
    std::string csv;
    std::vector<std::string> options; // before --out/--append TICKETS CSV
    bool append;
    int exitCode;
    std::vector<std::string> errors; // stderr lines; "@N" stands for "CSV:N"
    std::string tickets;             // the tickets file afterwards
};

class ImportCommandTest : public CheckProcessTest
{
protected:
    std::string ReadTickets() const
    {
        std::ifstream in(m_dir / "tickets.dat", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(ImportCommandTest, WritesTheTicketsTakenAndReportsTheOthers)
{
    const std::string row = kYamadaCp932 + ",12,345678\r\n";
    const ImportCase cases[] = {
        {"every row taken",
         kHeaderUtf8 + "\r\n" + kYamadaUtf8 + ",12,345678\r\n",
         {},
         false,
         0,
         {},
         row},
        {"a refused row",
         kHeaderUtf8 + "\r\n" + kYamadaUtf8 + ",12,345678\r\nb,123456789,1\r\n",
         {},
         false,
         1,
         {kGroupTooLong + ": @3"},
         row},
        {"a character Shift-JIS cannot hold is named by its code",
         "a,1,2\nb" + Hex("e2 80 8b") + ",1,2\n",
         {},
         false,
         1,
         {kNotCp932 + ": @2 (U+200B)"},
         "a,1,2\r\n"},
        {"a changed row is taken",
         "\"a,b\",1,2\n",
         {},
         false,
         0,
         {kCommaReplaced + ": @1"},
         "a" + Hex("81 41") + "b,1,2\r\n"},
        {"appended", kYamadaUtf8 + ",12,345678", {}, true, 0, {}, kOldTickets + row},
        {"a 組 written with 組 and a range of numbers",
         "a,22" + Hex("e7 b5 84") + ",146500" + Hex("e3 80 9c") + "146501\nb,1,98-102\n",
         {},
         false,
         1,
         {kGroupDigitsTaken + ": @1", kRangeExpanded + ": @1", kRangeWidths + ": @2"},
         "a,22,146500\r\na,22,146501\r\n"},
        {"two name columns by header, the rest by number",
         "memo," + kGivenUtf8 + "," + kFamilyUtf8 + ",g,n\r\nx," + kTaroUtf8 + "," + kYamadaUtf8 +
             ",1,2\r\n",
         {"--name", kFamilyUtf8 + "," + kGivenUtf8, "--group", "4", "--number=5"},
         false,
         0,
         {},
         kYamadaCp932 + " " + kTaroCp932 + ",1,2\r\n"},
        {"a column named in the console's encoding",
         "memo," + kShimeiUtf8 + ",g,n\r\nx," + kYamadaUtf8 + ",1,2\r\n",
         {"--encoding", "cp932", "--name", kShimeiTyped, "--group", "3", "--number", "4"},
         false,
         0,
         {},
         kYamadaCp932 + ",1,2\r\n"},
        {"unclosed quote",
         "a,1,2\r\n\"b,1,2\r\n",
         {},
         false,
         2,
         {kUnclosedQuote + ": @2"},
         kOldTickets},
        {"binary", std::string("a,1\0", 4), {}, false, 2, {kBinary + ": @1"}, kOldTickets},
        {"empty", "", {}, false, 2, {kEmpty + ": CSV"}, kOldTickets},
        {"no such column",
         "a,1,2\n",
         {"--group", "Gruppe"},
         false,
         2,
         {kNoSuchColumn + ": Gruppe"},
         kOldTickets},
        {"a header without a number column",
         kGivenUtf8 + "," + kHeaderUtf8.substr(7, 3) + "\n",
         {},
         false,
         2,
         {kGiveColumns},
         kOldTickets},
        {"every row refused",
         "a,,2\n",
         {},
         false,
         2,
         {Hex("e7 b5 84 e3 81 8c e3 81 82 e3 82 8a e3 81 be e3 81 9b e3 82 93") + ": @1",
          kNothingToImport + ": CSV"},
         kOldTickets},
    };
    for (const ImportCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string csv = WriteFile("book.csv", c.csv);
        const std::string tickets = WriteFile("tickets.dat", kOldTickets);
        std::vector<std::string> args = {"import"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        args.insert(args.end(), {c.append ? "--append" : "--out", tickets, csv});
        const CheckRun run = Run(args);
        EXPECT_EQ(run.exitCode, c.exitCode);
        std::vector<std::string> errors;
        for (std::string line : c.errors) {
            const std::size_t at = line.find('@');
            if (at != std::string::npos) {
                line.replace(at, 1, csv + ":");
            }
            const std::size_t placeholder = line.find("CSV");
            if (placeholder != std::string::npos && at == std::string::npos) {
                line.replace(placeholder, 3, csv);
            }
            errors.push_back(line);
        }
        EXPECT_EQ(Lines(run.err), errors);
        EXPECT_EQ(ToHex(ReadTickets()), ToHex(c.tickets));
    }
}

TEST_F(ImportCommandTest, SaysWhatItReadAndTook)
{
    const std::string csv = WriteFile("book.csv", "\xef\xbb\xbf"
                                                  "a,1,2\nb,,2\nc,3,4\n");
    const CheckRun run = Run({"import", "--out", (m_dir / "tickets.dat").string(), csv});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(Lines(run.out),
              (std::vector<std::string>{kEncodingCaption + "\tUTF-8 (BOM" +
                                            Hex("e4 bb 98 e3 81 8d") + ")",
                                        kTakenCaption + "\t2", kRefusedCaption + "\t1"}));
    EXPECT_EQ(ReadTickets(), "a,1,2\r\nc,3,4\r\n");
}

// The rows whose range became tickets are listed after the counts, which count tickets.
TEST_F(ImportCommandTest, SaysWhichRowsWereRanges)
{
    const std::string csv = WriteFile("book.csv", "a,1,10~19\nb,1,5\nc,1,20~21\n");
    const CheckRun run = Run({"import", "--out", (m_dir / "tickets.dat").string(), csv});
    EXPECT_EQ(run.exitCode, 0);
    const std::vector<std::string> out = Lines(run.out);
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[1], kTakenCaption + "\t13");
    EXPECT_EQ(out[3], kExpandedCaption + "\t1,3");
}

TEST_F(ImportCommandTest, MoreRowsThanFreeSlotsWriteNothing)
{
    std::string full;
    for (int i = 0; i < 9999; ++i) {
        full += "t,1," + std::to_string(i) + "\r\n";
    }
    const std::string tickets = WriteFile("tickets.dat", full);
    const CheckRun run =
        Run({"import", "--append", tickets, WriteFile("book.csv", "a,1,2\nb,1,2\n")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(Lines(run.err), std::vector<std::string>{kNoRoom + ": 2 > 1"});
    EXPECT_EQ(ReadTickets(), full);
}

TEST_F(ImportCommandTest, RefusesAMissingTicketsFileToAppendToAndBadUsage)
{
    const std::string csv = WriteFile("book.csv", "a,1,2\n");
    const std::string missing = (m_dir / "missing.dat").string();
    const CheckRun append = Run({"import", "--append", missing, csv});
    EXPECT_EQ(append.exitCode, 2);
    EXPECT_EQ(Lines(append.err), std::vector<std::string>{kNotFound + ": " + missing});
    EXPECT_FALSE(std::filesystem::exists(missing));

    // No tickets file: the message and the command's usage.
    const CheckRun noTickets = Run({"import", csv});
    EXPECT_EQ(noTickets.exitCode, 2);
    EXPECT_EQ(Lines(noTickets.err).at(0), kGiveTicketsFile);
    EXPECT_NE(noTickets.err.find("kasuberu-check import [--name"), std::string::npos);

    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"import", csv},
          {"import", "--drop-unkept-lines=yes", "--append", missing, csv},
          {"import", "--csv-encoding", "latin1", "--out", missing, csv},
          {"import", "--out", missing, "--append", missing, csv},
          {"import", "--out", missing},
          {"import", "--name", "a,b,c", "--out", missing, csv},
          {"import", "--show", "all", "--out", missing, csv}}) {
        EXPECT_EQ(Run(args).exitCode, 2);
        EXPECT_FALSE(std::filesystem::exists(missing));
    }
}

#ifndef _WIN32
// The CSV is read twice (the columns, then the rows): a pipe would give nothing the second time.
TEST_F(ImportCommandTest, RefusesACsvThatCanBeReadOnlyOnce)
{
    const std::string csv = WriteFile("book.csv", "a,1,2\n");
    const std::string tickets = (m_dir / "tickets.dat").string();
    const std::string command = "cat '" + csv + "' | '" + KASUBERU_CHECK_PATH + "' import --out '" +
                                tickets + "' /dev/stdin";
    const int status = RunProgram("sh", {"-c", command}, m_dir / "stdout", m_dir / "stderr");
    const std::string err = FileBytes(m_dir / "stderr");
    EXPECT_EQ(status, 2);
    EXPECT_EQ(err.substr(0, kReadOnlyOnceStart.size()), kReadOnlyOnceStart);
    EXPECT_EQ(err.substr(err.size() - 13), ": /dev/stdin\n");
    EXPECT_FALSE(std::filesystem::exists(tickets));

    // Given as a file, standard input is read like any file.
    const std::string redirected = "'" + std::string(KASUBERU_CHECK_PATH) + "' import --out '" +
                                   tickets + "' /dev/stdin < '" + csv + "'";
    EXPECT_EQ(RunProgram("sh", {"-c", redirected}, m_dir / "stdout"), 0);
    EXPECT_EQ(ReadTickets(), "a,1,2\r\n");
}
#endif

// The report goes out before the tickets file is written: a report that cannot be written leaves
// the file as it was, and a tickets file that cannot be written is an error after the report.
TEST_F(ImportCommandTest, ExitStatusAgreesWithWhatIsOnDisk)
{
    const std::string csv = WriteFile("book.csv", "a,1,2\n");
    const std::string unwritable = (m_dir / "no-such-folder" / "t.dat").string();
    const CheckRun save = Run({"import", "--out", unwritable, csv});
    EXPECT_EQ(save.exitCode, 2);
    EXPECT_EQ(Lines(save.out).size(), 3u);
    EXPECT_EQ(Lines(save.err), std::vector<std::string>{kWriteFailed + ": " + unwritable});

    const CheckRun append = Run({"import", "--append", unwritable, csv});
    EXPECT_EQ(append.exitCode, 2);
    EXPECT_FALSE(std::filesystem::exists(unwritable));

#ifdef __linux__
    const std::string tickets = WriteFile("tickets.dat", kOldTickets);
    const std::filesystem::path err = m_dir / "err";
    EXPECT_EQ(RunProgram(KASUBERU_CHECK_PATH, {"import", "--out", tickets, csv}, "/dev/full", err),
              2);
    EXPECT_EQ(ReadTickets(), kOldTickets);
    std::ifstream in(err, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), kWriteFailed + "\n");
#endif
}

TEST_F(ImportCommandTest, RefusesToWriteTheTicketsOverTheCsv)
{
    const std::string book = "a,1,2\n";
    const std::string csv = WriteFile("book.csv", book);
    std::filesystem::create_directory(m_dir / "sub");
    std::vector<std::string> spellings = {csv, (m_dir / "." / "book.csv").string(),
                                          (m_dir / "sub" / ".." / "book.csv").string()};
    std::error_code error;
    std::filesystem::create_symlink(csv, m_dir / "link.csv", error);
    if (!error) {
        spellings.push_back((m_dir / "link.csv").string());
    }
    for (const std::string& out : spellings) {
        for (const char* option : {"--out", "--append"}) {
            SCOPED_TRACE(out + " " + option);
            const CheckRun run = Run({"import", option, out, csv});
            EXPECT_EQ(run.exitCode, 2);
            EXPECT_EQ(Lines(run.err), std::vector<std::string>{kTicketsFileIsCsv + ": " + out});
            std::ifstream in(csv, std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), book);
        }
    }
}

// Lines of the tickets file that no ticket keeps would be lost by writing it again.
TEST_F(ImportCommandTest, AppendKeepsEveryLineOfTheTicketsFileOrWritesNothing)
{
    const std::string csv = WriteFile("book.csv", "a,1,2\n");
    const struct
    {
        const char* what;
        std::string tickets;
        int line;
    } cases[] = {
        {"a fourth column", "old,9,99\r\nmemo,1,2,to call\r\n", 2},
        {"a blank line", "old,9,99\r\n\r\nnext,1,3\r\n", 2},
        {"a line without a number", "old,9\r\n", 1},
        {"a NUL byte", "old,9,99\0memo\r\n"s, 1},
        {"lines after an end-of-file mark",
         "old,9,99\r\n\x1a"
         "next,1,3\r\n",
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string tickets = WriteFile("tickets.dat", c.tickets);
        const CheckRun refused = Run({"import", "--append", tickets, csv});
        EXPECT_EQ(refused.exitCode, 2);
        ASSERT_EQ(Lines(refused.err).size(), 1u);
        const std::string tail = ": " + tickets + ":" + std::to_string(c.line);
        EXPECT_EQ(refused.err.substr(0, kUnkeptLineStart.size()), kUnkeptLineStart);
        EXPECT_EQ(refused.err.substr(refused.err.size() - tail.size() - 1), tail + "\n");
        EXPECT_EQ(ReadTickets(), c.tickets);

        const CheckRun dropped = Run({"import", "--drop-unkept-lines", "--append", tickets, csv});
        EXPECT_EQ(dropped.exitCode, 0);
        EXPECT_EQ(ReadTickets().substr(ReadTickets().size() - 7), "a,1,2\r\n");
    }
}

// A header row and 10001 rows want 10001 slots; the header takes none.
TEST_F(ImportCommandTest, FreeSlotsCountTheRowsWantedAfterTheHeader)
{
    for (const int rows : {kSearchCapacityForTest, kSearchCapacityForTest + 1}) {
        SCOPED_TRACE(rows);
        std::string csv = kHeaderUtf8 + "\r\n";
        for (int i = 0; i < rows; ++i) {
            csv += "n,1," + std::to_string(i) + "\r\n";
        }
        const std::string tickets = WriteFile("tickets.dat", kOldTickets);
        const CheckRun run = Run({"import", "--out", tickets, WriteFile("book.csv", csv)});
        if (rows == kSearchCapacityForTest) {
            EXPECT_EQ(run.exitCode, 0);
            EXPECT_EQ(Lines(run.out).at(1), kTakenCaption + "\t10000");
            EXPECT_EQ(Lines(ReadTickets()).size(), 10000u);
        } else {
            EXPECT_EQ(run.exitCode, 2);
            EXPECT_EQ(Lines(run.err), std::vector<std::string>{kNoRoom + ": 10001 > 10000"});
            EXPECT_EQ(ReadTickets(), kOldTickets);
        }
    }
}

// Columns named by their header: the first row names them and is no ticket, though the guess
// knows none of its names.
TEST_F(ImportCommandTest, AColumnChosenByItsHeaderNameMakesRowOneTheHeader)
{
    const std::string csv = WriteFile("book.csv", "who,grp,num\r\nA,1,2\r\n");
    const std::string tickets = (m_dir / "tickets.dat").string();
    const CheckRun run =
        Run({"import", "--name", "who", "--group", "2", "--number", "3", "--out", tickets, csv});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(ReadTickets(), "A,1,2\r\n");
    // By numbers only, the first row is a ticket too.
    Run({"import", "--name", "1", "--group", "2", "--number", "3", "--out", tickets, csv});
    EXPECT_EQ(ReadTickets(), "who,grp,num\r\nA,1,2\r\n");
}

// Code page 932 half-width katakana whose bytes are also UTF-8 Cyrillic.
TEST_F(ImportCommandTest, ReadsTheCsvInTheEncodingChosen)
{
    const std::string csv = WriteFile("book.csv", Hex("d0 b1 d0 b2") + ",1,2\r\n");
    const std::string tickets = (m_dir / "tickets.dat").string();
    EXPECT_EQ(Run({"import", "--out", tickets, csv}).exitCode, 0);
    EXPECT_EQ(ToHex(ReadTickets()), ToHex(Hex("84 71 84 72") + ",1,2\r\n")); // бв
    const CheckRun cp932 = Run({"import", "--csv-encoding", "cp932", "--out", tickets, csv});
    EXPECT_EQ(cp932.exitCode, 0);
    EXPECT_EQ(Lines(cp932.out).at(0), kEncodingCaption + "\tShift-JIS");
    EXPECT_EQ(ToHex(ReadTickets()), ToHex(Hex("d0 b1 d0 b2") + ",1,2\r\n")); // ﾐｱﾐｲ
    // UTF-8 chosen for a file that is not.
    const CheckRun utf8 = Run({"import", "--csv-encoding", "utf-8", "--out", tickets,
                               WriteFile("sjis.csv", "a,1,2\r\n" + kYamadaCp932 + ",1,2\r\n")});
    EXPECT_EQ(utf8.exitCode, 2);
}

} // namespace
} // namespace kasuberu::test
