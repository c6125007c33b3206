/*
 * Pins the code page 932 converter in both directions to hand-written byte strings. Decoding has
 * no failure result: bytes that form no character come out as U+FFFD (ef bf bd). Encoding is all
 * or nothing: it returns false, leaves the output alone and reports the byte offset of the first
 * character it cannot hold. The decode and encode tables are not mirror images, because several
 * codes can stand for one character.
 */
#include "hex_bytes.h"

#include "report/cp932_codec.h"

#include <gtest/gtest.h>

namespace kasuberu::test {
namespace {

struct CodecCase
{
    const char* what;
    const char* cp932;
    const char* utf8;
};

TEST(Cp932Codec, IsAvailable)
{
    EXPECT_TRUE(Cp932Available());
}

TEST(Cp932Codec, DecodesKnownBytes)
{
    // Trail bytes may equal ASCII codes, so the converter has to step pair by pair. 41 83 5c 5c 83
    // 7e 7e 31 splits into 41, 83 5c, 5c, 83 7e, 7e, 31: each of 5c and 7e is once a trail byte
    // and once a character.
    const CodecCase cases[] = {
        {"control bytes stay", "1a 7f 09", "1a 7f 09"},
        {"backslash and tilde stay ASCII", "5c 7e", "5c 7e"},
        {"half-width katakana", "b1 df", "ef bd b1 ef be 9f"},
        {"hiragana", "82 a0", "e3 81 82"},
        {"trail bytes that look like ASCII", "41 83 5c 5c 83 7e 7e 31",
         "41 e3 82 bd 5c e3 83 9f 7e 31"},
        {"NEC row 13 circled one", "87 40", "e2 91 a0"},
        {"NEC row 13 because, a duplicate of 81 e6", "87 9a", "e2 88 b5"},
        {"IBM extension small roman one", "fa 40", "e2 85 b0"},
        {"NEC-selected IBM extension", "ed 40", "e7 ba 8a"},
        {"wave dash", "81 60", "ef bd 9e"},
        {"minus sign", "81 7c", "ef bc 8d"},
        {"parallel", "81 61", "e2 88 a5"},
        {"bad trail byte: the lead is replaced, the ASCII byte kept", "81 39", "ef bf bd 39"},
        {"byte that starts nothing", "41 ff 42", "41 ef bf bd 42"},
        {"0x80 is no character: never copied raw into UTF-8", "41 80 42", "41 ef bf bd 42"},
        {"lead byte cut off at the end", "41 81", "41 ef bf bd"},
        {"empty", "", ""},
    };
    for (const CodecCase& c : cases) {
        EXPECT_EQ(ToHex(Cp932ToUtf8(Hex(c.cp932))), ToHex(Hex(c.utf8))) << c.what;
    }
}

TEST(Cp932Codec, EncodesKnownCharacters)
{
    // A round trip may change the bytes: 87 9a and 81 e6 both decode to e2 88 b5, which encodes to
    // 81 e6 alone, and ed 40 comes back as fa 5c.
    const CodecCase cases[] = {
        {"ASCII with backslash and tilde", "41 5c 7e", "41 5c 7e"},
        {"half-width katakana", "b1", "ef bd b1"},
        {"circled one", "87 40", "e2 91 a0"},
        {"IBM extension, IBM code preferred", "fa 40", "e2 85 b0"},
        {"NEC-selected IBM extension, IBM code preferred", "fa 5c", "e7 ba 8a"},
        {"because, JIS code preferred", "81 e6", "e2 88 b5"},
        {"wave dash U+FF5E", "81 60", "ef bd 9e"},
        {"minus sign U+FF0D", "81 7c", "ef bc 8d"},
        {"empty", "", ""},
    };
    for (const CodecCase& c : cases) {
        // Success replaces the old content instead of appending to it; the empty case shows that
        // even no output clears it.
        std::string out = "old";
        EXPECT_TRUE(Utf8ToCp932(Hex(c.utf8), out)) << c.what;
        EXPECT_EQ(ToHex(out), ToHex(Hex(c.cp932))) << c.what;
    }
}

TEST(Cp932Codec, RefusesWhatCodePage932CannotHold)
{
    struct RefusedCase
    {
        const char* what;
        const char* utf8;
        std::size_t offset;
    };
    // The offset counts UTF-8 bytes, not characters: in e3 81 82 e3 80 9c the first character
    // fills bytes 0 to 2, so the refused one starts at 3. A cut-off sequence is reported at its
    // first byte.
    const RefusedCase cases[] = {
        {"yen sign, only a look-alike of 5c", "41 c2 a5", 1},
        {"U+2212 minus, only a look-alike of 81 7c", "e2 88 92", 0},
        {"U+301C wave dash, only a look-alike of 81 60", "e3 81 82 e3 80 9c", 3},
        {"double vertical line, only a look-alike of 81 61", "41 42 e2 80 96", 2},
        {"emoji after a kanji", "e4 ba 9c f0 9f 98 80", 3},
        {"broken UTF-8", "41 ff", 1},
        {"UTF-8 cut off", "41 e3 81", 1},
    };
    for (const RefusedCase& c : cases) {
        std::string out = "old";
        std::size_t offset = 99;
        EXPECT_FALSE(Utf8ToCp932(Hex(c.utf8), out, &offset)) << c.what;
        EXPECT_EQ(out, "old") << c.what;
        EXPECT_EQ(offset, c.offset) << c.what;
    }
}

} // namespace
} // namespace kasuberu::test
