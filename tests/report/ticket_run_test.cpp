#include "hex_bytes.h"
#include "report/ticket_run.h"
#include "store/records.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace kasuberu {
namespace {

using F = TicketRunField;

// A run's numbers as one text, "000098 000099 000100".
std::string Joined(const std::vector<std::string>& numbers)
{
    std::string joined;
    for (const std::string& number : numbers) {
        joined += (joined.empty() ? "" : " ") + number;
    }
    return joined;
}

TEST(TicketRunTest, RunsKeepTheirWidthAndStayInTheirRange)
{
    const struct
    {
        const char* what;
        const char* first;
        const char* count;
        int freeSlots;
        std::string numbers;      // the run, or empty when refused
        F field = F::Name;        // of the refusal
        std::string message = {}; // of the refusal
    } cases[] = {
        {"a pack", "146500", "10", 10000,
         "146500 146501 146502 146503 146504 146505 146506 146507 146508 146509"},
        {"leading zeros carry", "000098", "3", 10000, "000098 000099 000100"},
        {"across a hundred", "0199", "2", 10000, "0199 0200"},
        {"one ticket", "7", "1", 10000, "7"},
        {"full-width digits", "１４６５０８", "２", 10000, "146508 146509"},
        {"as many as the free slots", "146500", "3", 3, "146500 146501 146502"},
        {"a ジャンボ run up to its last number", "199998", "2", 10000, "199998 199999"},
        {"a ジャンボ run past its last number", "199998", "3", 10000, "", F::Count,
         "連番が番号の終わり（199999）を超えます。"},
        {"six digits below the ジャンボ range run to 999999", "099999", "2", 10000,
         "099999 100000"},
        {"six digits above the ジャンボ range", "999999", "2", 10000, "", F::Count,
         "連番が番号の終わり（999999）を超えます。"},
        {"a run never grows a digit", "98", "3", 10000, "", F::Count,
         "連番が番号の終わり（99）を超えます。"},
        {"the widest number", "9999999999999998", "2", 10000, "9999999999999998 9999999999999999"},
        {"past the widest number", "9999999999999999", "2", 10000, "", F::Count,
         "連番が番号の終わり（9999999999999999）を超えます。"},
        {"more than the free slots", "146500", "11", 10, "", F::Count,
         "枚数が空きの10枚を超えています。"},
        {"no free slot", "146500", "1", 0, "", F::Count, "空きがないため連番を追加できません。"},
        {"a count too long to read", "1", "99999999999999999999", 10000, "", F::Count,
         "枚数が空きの10000枚を超えています。"},
        {"no ticket", "146500", "0", 10000, "", F::Count, "枚数は1枚からです。"},
        {"zeros", "146500", "000", 10000, "", F::Count, "枚数は1枚からです。"},
        {"a negative count", "146500", "-1", 10000, "", F::Count, "枚数は数字で入力してください。"},
        {"an empty count", "146500", "", 10000, "", F::Count, "枚数は数字で入力してください。"},
        {"letters in the count", "146500", "10枚", 10000, "", F::Count,
         "枚数は数字で入力してください。"},
        {"an empty number", "", "10", 10000, "", F::First, "最初の番号を入力してください。"},
        {"letters in the number", "14650A", "10", 10000, "", F::First,
         "番号は数字だけで入力してください。"},
        {"a space in the number", " 146500", "10", 10000, "", F::First,
         "番号は数字だけで入力してください。"},
        {"a number too long", "12345678901234567", "1", 10000, "", F::First,
         "番号は16けたまでです。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto made = MakeTicketRun({"name", "22", c.first, c.count}, c.freeSlots);
        if (c.numbers.empty()) {
            ASSERT_TRUE(std::holds_alternative<TicketRunFault>(made));
            EXPECT_EQ(std::get<TicketRunFault>(made).field, c.field);
            EXPECT_EQ(std::get<TicketRunFault>(made).message, c.message);
        } else {
            ASSERT_TRUE(std::holds_alternative<TicketRun>(made));
            EXPECT_EQ(Joined(std::get<TicketRun>(made).numbers), c.numbers);
        }
    }
}

TEST(TicketRunTest, NameAndGroupAreCheckedAsTheBoxesCheckThem)
{
    const std::string name250 = std::string(248, 'x') + "山"; // 250 bytes in code page 932
    const struct
    {
        const char* what;
        std::string name;
        std::string group;
        F field;
        std::string message; // empty: taken
    } cases[] = {
        {"at the limits", name250, "12345678", F::Name, ""},
        {"an empty name", "", "22", F::Name, "名前を入力してください。"},
        {"an empty group", "name", "", F::Group, "組を入力してください。"},
        {"a name too long", name250 + "x", "22", F::Name, "名前が250バイトを超えています。"},
        {"a group too long", "name", "１２３４５", F::Group, "組が8バイトを超えています。"},
        {"a character Shift-JIS cannot hold", "a\xf0\x9f\x98\x80", "22", F::Name,
         "名前にShift-JISで表せない文字があります：「\xf0\x9f\x98\x80」(U+1F600)"},
        {"in the group", "name", "2\xe2\x80\x8b", F::Group,
         "組にShift-JISで表せない文字があります：「\xe2\x80\x8b」(U+200B)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto made = MakeTicketRun({c.name, c.group, "146500", "10"}, kSearchCapacity);
        if (c.message.empty()) {
            ASSERT_TRUE(std::holds_alternative<TicketRun>(made));
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<TicketRunFault>(made));
        EXPECT_EQ(std::get<TicketRunFault>(made).field, c.field);
        EXPECT_EQ(std::get<TicketRunFault>(made).message, c.message);
    }
}

TEST(TicketRunTest, TheRunIsInCodePage932)
{
    const auto made = MakeTicketRun({"山田", "０６", "１００１０８", "2"}, kSearchCapacity);
    ASSERT_TRUE(std::holds_alternative<TicketRun>(made));
    const TicketRun& run = std::get<TicketRun>(made);
    EXPECT_EQ(test::ToHex(run.name), "8e 52 93 63");
    // The 組 is kept as typed, full-width digits and all: the box takes it that way for one
    // ticket too.
    EXPECT_EQ(test::ToHex(run.group), "82 4f 82 55");
    EXPECT_EQ(Joined(run.numbers), "100108 100109");
}

} // namespace
} // namespace kasuberu
