// The codec against a table made once from glibc's iconv (make_cp932_table.py): every platform's
// converter must give the same bytes for every character, lone byte and refused character.

#include "hex_bytes.h"

#include "report/cp932_codec.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace kasuberu::test {
namespace {

constexpr std::string_view kReplacement = "\xef\xbf\xbd";

struct Cp932Table
{
    struct Decoded
    {
        std::string utf8;
        std::string again; // what utf8 encodes back to; empty when it is refused
    };
    std::map<std::string, Decoded> decoded; // code page 932 bytes -> their character
    std::set<std::string> refused;          // UTF-8 characters without a code page 932 form
};

std::string HexOrNone(const std::string& field)
{
    return field == "-" ? std::string() : Hex(field);
}

Cp932Table ReadTable()
{
    Cp932Table table;
    std::ifstream in(KASUBERU_CP932_TABLE);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string kind, first, second, third;
        fields >> kind >> first >> second >> third;
        if (kind == "D") {
            table.decoded[Hex(first)] = {HexOrNone(second), HexOrNone(third)};
        } else if (kind == "R") {
            table.refused.insert(Hex(first));
        }
    }
    return table;
}

bool IsLeadByte(int byte)
{
    return (byte >= 0x81 && byte <= 0x9f) || (byte >= 0xe0 && byte <= 0xfc);
}

TEST(Cp932Table, EveryByteAndCharacterConvertsAsIconvDoes)
{
    const Cp932Table table = ReadTable();
    ASSERT_GT(table.decoded.size(), 7000u) << "table not found: " << KASUBERU_CP932_TABLE;

    // Single bytes and every lead byte pair: a pair not in the table is no character.
    for (int lead = 0; lead < 0x100; ++lead) {
        const std::string single(1, static_cast<char>(lead));
        EXPECT_EQ(ToHex(Cp932ToUtf8(single)), ToHex(table.decoded.at(single).utf8))
            << "byte " << ToHex(single);
        if (!IsLeadByte(lead)) {
            continue;
        }
        for (int trail = 0; trail < 0x100; ++trail) {
            const std::string pair = single + static_cast<char>(trail);
            const auto found = table.decoded.find(pair);
            const std::string expected =
                found != table.decoded.end()
                    ? found->second.utf8
                    : std::string(kReplacement) + table.decoded.at(pair.substr(1)).utf8;
            EXPECT_EQ(ToHex(Cp932ToUtf8(pair)), ToHex(expected)) << "bytes " << ToHex(pair);
        }
    }

    for (const auto& [cp932, entry] : table.decoded) {
        if (entry.utf8 == kReplacement) {
            continue;
        }
        std::string out;
        EXPECT_EQ(Utf8ToCp932(entry.utf8, out), !entry.again.empty()) << ToHex(entry.utf8);
        EXPECT_EQ(ToHex(out), ToHex(entry.again)) << "character " << ToHex(entry.utf8);
    }

    for (const std::string& utf8 : table.refused) {
        std::string out = "kept";
        std::size_t offset = 99;
        EXPECT_FALSE(Utf8ToCp932("A" + utf8, out, &offset)) << ToHex(utf8);
        EXPECT_EQ(out, "kept");
        EXPECT_EQ(offset, 1u) << ToHex(utf8);
    }
}

} // namespace
} // namespace kasuberu::test
