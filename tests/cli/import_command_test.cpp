#include "check_process.h"

#include <filesystem>
#include <fstream>

namespace kasuberu::test {
namespace {

// Messages in UTF-8
const std::string kGroupTooLong = Hex("e7 b5 84 e3 81 8c 38 e3 83 90 e3 82 a4 e3 83 88 e3 82 92 e8 "
                                      "b6 85 e3 81 88 e3 81 a6 e3 81 84 e3 81 be e3 81 99");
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
const std::string kBinary = Hex("e3 83 90 e3 82 a4 e3 83 8a e3 83 aa e3 83 95 e3 82 a1 e3 82 a4 e3 "
                                "83 ab e3 81 a7 e3 81 99");
const std::string kEmpty = Hex("e3 83 95 e3 82 a1 e3 82 a4 e3 83 ab e3 81 8c e7 a9 ba e3 81 a7 e3 "
                               "81 99");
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
const std::string kYamadaCp932 = Hex("8e 52 93 63");
const std::string kTaroUtf8 = Hex("e5 a4 aa e9 83 8e"); // 太郎
const std::string kTaroCp932 = Hex("91 be 98 59");
const std::string kOldTickets = "old,9,99\r\n";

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
        {"a changed row is taken",
         "\"a,b\",1,2\n",
         {},
         false,
         0,
         {kCommaReplaced + ": @1"},
         "a" + Hex("81 41") + "b,1,2\r\n"},
        {"appended", kYamadaUtf8 + ",12,345678", {}, true, 0, {}, kOldTickets + row},
        {"two name columns by header, the rest by number",
         "memo," + kGivenUtf8 + "," + kFamilyUtf8 + ",g,n\r\nx," + kTaroUtf8 + "," + kYamadaUtf8 +
             ",1,2\r\n",
         {"--name", kFamilyUtf8 + "," + kGivenUtf8, "--group", "4", "--number=5"},
         false,
         0,
         {},
         kYamadaCp932 + " " + kTaroCp932 + ",1,2\r\n"},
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

    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"import", csv},
          {"import", "--out", missing, "--append", missing, csv},
          {"import", "--out", missing},
          {"import", "--name", "a,b,c", "--out", missing, csv},
          {"import", "--show", "all", "--out", missing, csv}}) {
        EXPECT_EQ(Run(args).exitCode, 2);
        EXPECT_FALSE(std::filesystem::exists(missing));
    }
}

} // namespace
} // namespace kasuberu::test
