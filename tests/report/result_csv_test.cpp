#include "hex_bytes.h"
#include "match/winning_search.h"
#include "report/result_csv.h"
#include "store/entry_tables.h"
#include "store_file_test.h"
#include "table_fixture.h"

#include <cstdio>
#include <filesystem>

namespace kasuberu::test {
namespace {

// Ｎｏ．,名前,組,番号,当たり種別 in code page 932 and in UTF-8
const std::string kHeaderCp932 =
    Hex("82 6d 82 8f 81 44 2c 96 bc 91 4f 2c 91 67 2c 94 d4 8d 86 2c 93 96 82 bd 82 e8 8e ed 95 ca"
        "0d 0a");
const std::string kHeaderUtf8 =
    Hex("ef bc ae ef bd 8f ef bc 8e 2c e5 90 8d e5 89 8d 2c e7 b5 84 2c e7 95 aa e5 8f b7 2c e5 "
        "bd 93 e3 81 9f e3 82 8a e7 a8 ae e5 88 a5 0d 0a");

class ResultCsvTest : public TableFixture
{
protected:
    // The second ticket wins both classes and its name holds quotes; the third wins the second
    // class, whose name holds a comma.
    void SetUp() override
    {
        TableFixture::SetUp();
        SetTickets({{"a", "01", "111111"},
                    {"say \"hi\"", "02", "222222"},
                    {Hex("8e 52 93 63"), "03", "333333"}}); // 山田
        AddClass("one", {{"02", "*"}});
        AddClass("two,three", {{"*", "*2"}, {"03", "*"}});
        RunWinningSearch();
    }
};

TEST_F(ResultCsvTest, EachModeWritesTheListAsShown)
{
    struct Case
    {
        int mode;
        int argument;
        std::string body;
    } const cases[] = {
        {0, 1,
         "1,a,01,111111,\r\n"
         "2,\"say \"\"hi\"\"\",02,222222,\"one two,three \"\r\n"
         "3," +
             Hex("8e 52 93 63") + ",03,333333,\"two,three \"\r\n"},
        {1, 0,
         "1,\"say \"\"hi\"\"\",02,222222,\"one two,three \"\r\n"
         "2," +
             Hex("8e 52 93 63") + ",03,333333,\"two,three \"\r\n"},
        {2, 0, "1,\"say \"\"hi\"\"\",02,222222,one\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(ToHex(ResultCsv(c.mode, c.argument, ResultCsvEncoding::Cp932)),
                  ToHex(kHeaderCp932 + c.body));
    }
}

TEST_F(ResultCsvTest, Utf8StartsWithTheByteOrderMark)
{
    EXPECT_EQ(ToHex(ResultCsv(2, 1, ResultCsvEncoding::Utf8WithBom)),
              ToHex("\xef\xbb\xbf" + kHeaderUtf8 +
                    "1,\"say \"\"hi\"\"\",02,222222,\"two,three\"\r\n" + "2," +
                    Hex("e5 b1 b1 e7 94 b0") + ",03,333333,\"two,three\"\r\n"));
}

using ResultCsvFileTest = StoreFileTest;

TEST_F(ResultCsvFileTest, SavesWhatItBuildsAndCreatesNothingWhereItCannot)
{
    SearchEntry entry{};
    std::snprintf(entry.name, sizeof entry.name, "%s", "a,b");
    std::snprintf(entry.group, sizeof entry.group, "%s", "01");
    std::snprintf(entry.number, sizeof entry.number, "%s", "111111");
    PutSearchEntry(1, entry);
    SetSearchCount(1);
    ASSERT_EQ(SaveResultCsv(PathOf("results.csv"), 0, 0, ResultCsvEncoding::Cp932), 0);
    EXPECT_EQ(ToHex(ReadBytes("results.csv")), ToHex(kHeaderCp932 + "1,\"a,b\",01,111111,\r\n"));
    EXPECT_EQ(SaveResultCsv(PathOf("missing/results.csv"), 0, 0, ResultCsvEncoding::Utf8WithBom),
              -1);
    EXPECT_FALSE(std::filesystem::exists(PathOf("missing")));
}

} // namespace
} // namespace kasuberu::test
