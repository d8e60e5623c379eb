/*
 * Checks the text helpers: UTF-8 and UTF-16 conversion, case, trimming, splitting, searching,
 * ordering, hashing, character classes, hex and Base64. Strings are held as UTF-8, but lengths and
 * substrings count UTF-16 units, while `IndexOf` counts bytes. Malformed text decodes to U+FFFD,
 * whereas bad arguments and bad Base64 throw. Many inputs are written as byte escapes so that the
 * exact encoding is visible.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Exception.h"
#include "engine/core/Text.h"

namespace {

using namespace engine;

// Collects the code points in order, so a test can compare the whole decoding at once,
// replacements included.
std::u32string Decode(std::string_view text) {
    std::u32string codePoints;
    for (char32_t c : CodePoints(text)) codePoints += c;
    return codePoints;
}

TEST(TextTest, Utf16RoundTrips) {
    const char* cases[] = {"", "abc", "한글 이름", "ñandú é", "\xF0\x9F\x98\x80 smile", "\xE2\x82\xAC\xF4\x8F\xBF\xBF"};
    for (const char* text : cases) EXPECT_EQ(FromUtf16LE(ToUtf16LE(text)), text) << text;
    // U+1F600 lies beyond 16 bits: 0x1F600 - 0x10000 = 0xF600, which splits into the pair D83D
    // DE00. With the low byte first that is 3D D8 00 DE, and U+D55C becomes 5C D5.
    const std::vector<uint8_t> bytes = {0x41, 0x00, 0x3D, 0xD8, 0x00, 0xDE, 0x5C, 0xD5};
    EXPECT_EQ(ToUtf16LE("A\xF0\x9F\x98\x80\xED\x95\x9C"), bytes); // "A😀한"
}

TEST(TextTest, BrokenUtf16DecodesToReplacementCharacters) {
    const std::vector<uint8_t> loneHigh = {0x3D, 0xD8, 0x41, 0x00};
    // The unit after the lone high half must survive as "A". The literal is split because A is a
    // hex digit and would otherwise be read as part of the `\xBD` escape.
    EXPECT_EQ(FromUtf16LE(loneHigh), "\xEF\xBF\xBD" "A");
    const std::vector<uint8_t> loneLow = {0x00, 0xDE};
    EXPECT_EQ(FromUtf16LE(loneLow), "\xEF\xBF\xBD");
    // The last byte has no partner, so it turns into one replacement instead of being dropped.
    const std::vector<uint8_t> oddLength = {0x41, 0x00, 0x42};
    EXPECT_EQ(FromUtf16LE(oddLength), "A\xEF\xBF\xBD");
}

TEST(TextTest, InvalidUtf8DecodesEachMaximalBadPartToOneReplacement) {
    struct Case {
        const char* text;
        std::u32string expected;
    };
    // A cut-off but so far valid start counts as one bad part: E2 82 gives one replacement. In E0
    // 80 80 the second byte can never follow E0, so each of the three bytes is replaced
    // separately.
    const Case cases[] = {
        {"a\x80" "b", U"a\uFFFDb"},
        {"\xC3", U"\uFFFD"},
        {"\xC3(", U"\uFFFD("},
        {"\xC0\xAF", U"\uFFFD\uFFFD"},             // overlong '/'
        {"\xE0\x80\x80", U"\uFFFD\uFFFD\uFFFD"},     // overlong
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},     // a surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"}, // beyond U+10FFFF
        {"\xE2\x82", U"\uFFFD"},                     // truncated euro sign
        {"\xE2\x82" "x", U"\uFFFDx"},
        {"\xFF\xFE", U"\uFFFD\uFFFD"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
    };
    for (const Case& c : cases) EXPECT_EQ(Decode(c.text), c.expected) << c.text;
}

TEST(TextTest, Utf16LengthAndSubstring) {
    EXPECT_EQ(Utf16Length(""), 0);
    EXPECT_EQ(Utf16Length("abc"), 3);
    EXPECT_EQ(Utf16Length("한글"), 2);
    // 1 + 2 + 1: the emoji takes a surrogate pair.
    EXPECT_EQ(Utf16Length("a\xF0\x9F\x98\x80" "b"), 4);
    EXPECT_EQ(Utf16Substring("한글테스트", 1, 3), "글테스");
    EXPECT_EQ(Utf16Substring("한글테스트", 3), "스트");
    // A start equal to the length is allowed and gives an empty string; one further throws.
    EXPECT_EQ(Utf16Substring("abc", 3), "");
    EXPECT_EQ(Utf16Substring("a\xF0\x9F\x98\x80" "b", 1, 2), "\xF0\x9F\x98\x80");
    // A cut through the surrogate pair keeps a replacement for the half.
    EXPECT_EQ(Utf16Substring("a\xF0\x9F\x98\x80" "b", 0, 2), "a\xEF\xBF\xBD");
    EXPECT_EQ(Utf16Substring("a\xF0\x9F\x98\x80" "b", 2, 2), "\xEF\xBF\xBD" "b");
    EXPECT_THROW(Utf16Substring("abc", 4), ArgumentOutOfRangeException);
    // 1 + 3 passes the end at 3, and the length is not shortened to fit.
    EXPECT_THROW(Utf16Substring("abc", 1, 3), ArgumentOutOfRangeException);
    EXPECT_THROW(Utf16Substring("abc", -1, 1), ArgumentOutOfRangeException);
}

TEST(TextTest, AsciiAndInvariantCase) {
    // One question mark per code point, not per byte: the four-byte emoji gives a single one.
    EXPECT_EQ(ToAscii("h\xC3\xA9llo \xF0\x9F\x98\x80 한"), "h?llo ? ?");
    struct Case {
        const char* text;
        const char* lower;
        const char* upper;
    };
    // Accented Latin letters change case, but × and ÷ must not, although they lie 0x20 apart just
    // like the letter pairs around them. ß, ÿ, Greek and Cyrillic stay as they are.
    const Case cases[] = {
        {"Hello World 42", "hello world 42", "HELLO WORLD 42"},
        {"ÀÉÎÕÜ àéîõü", "àéîõü àéîõü", "ÀÉÎÕÜ ÀÉÎÕÜ"},
        {"Ññ ×÷ ß ÿ", "ññ ×÷ ß ÿ", "ÑÑ ×÷ ß ÿ"},
        {"Ωω Жж 한글", "Ωω Жж 한글", "Ωω Жж 한글"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToLowerInvariant(c.text), c.lower);
        EXPECT_EQ(ToUpperInvariant(c.text), c.upper);
    }
}

TEST(TextTest, TrimSplitReplaceJoin) {
    EXPECT_EQ(Trim("  a b \t\r\n"), "a b");
    EXPECT_EQ(Trim("\xE3\x80\x80x\xC2\xA0"), "x"); // ideographic and no-break spaces
    EXPECT_EQ(Trim("   "), "");
    EXPECT_EQ(Trim(""), "");
    EXPECT_EQ(Split("a,,b", ','), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(Split(",a,", ','), (std::vector<std::string>{"", "a", ""}));
    // Splitting gives one part more than there are separators, so empty text yields one empty
    // part, not an empty list.
    EXPECT_EQ(Split("", ','), (std::vector<std::string>{""}));
    EXPECT_EQ(Split("abc", ','), (std::vector<std::string>{"abc"}));
    // Inserted text is not searched again, or the new dashes would be replaced without end.
    EXPECT_EQ(Replace("a-b-c", "-", "--"), "a--b--c");
    EXPECT_EQ(Replace("aaaa", "aa", "b"), "bb");
    EXPECT_EQ(Replace("abc", "x", "y"), "abc");
    EXPECT_THROW(Replace("abc", "", "y"), ArgumentException);
    const std::vector<std::string> parts = {"a", "b", "c"};
    EXPECT_EQ(Join(", ", parts), "a, b, c");
    EXPECT_EQ(Join(",", std::vector<std::string>{}), "");
}

TEST(TextTest, OrdinalSearches) {
    EXPECT_TRUE(Contains("baseball", "seb"));
    EXPECT_FALSE(Contains("baseball", "Base"));
    EXPECT_TRUE(Contains("x", ""));
    EXPECT_TRUE(StartsWith("Sound/hit", "Sound/"));
    EXPECT_FALSE(StartsWith("So", "Sound"));
    EXPECT_TRUE(EndsWith("card.png", ".png"));
    EXPECT_EQ(IndexOf("baseball", "ball"), 4);
    // The search starts at byte 2, which skips the "a" at 1, but the result still counts from the
    // start of the text.
    EXPECT_EQ(IndexOf("baseball", "a", 2), 5);
    EXPECT_EQ(IndexOf("baseball", "x"), -1);
    EXPECT_EQ(IndexOf("a:b", ':'), 1);
    EXPECT_EQ(IndexOf("한:b", ':'), 3); // byte offset
}

TEST(TextTest, CultureOrder) {
    std::vector<std::string> words = {"나", "B", "é", "Ab", "_", "A", "가", "ab", "b", "Z", "aB", "a", "각", "É"};
    std::sort(words.begin(), words.end(), [](const std::string& x, const std::string& y) { return CompareCulture(x, y) < 0; });
    // Case decides only between words that are otherwise equal, with lower case first: "ab", "aB",
    // "Ab". Accented letters come after Z, and Hangul after those. No two words compare equal, so
    // the unstable `std::sort` has just one valid result.
    const std::vector<std::string> expected = {"_", "a", "A", "ab", "aB", "Ab", "b", "B", "Z", "é", "É", "가", "각", "나"};
    EXPECT_EQ(words, expected);
    EXPECT_EQ(CompareCulture("abc", "abc"), 0);
    EXPECT_LT(CompareCulture("abc", "ABD"), 0);
    EXPECT_GT(CompareCulture("Straße", "STRASSE"), 0);
    EXPECT_LT(CompareCulture("ñ", "Ñ"), 0);
    EXPECT_EQ(CompareCulture("ΑΒΓ", "αβγ") > 0, true);
}

TEST(TextTest, StableHashIsFnv1a) {
    // With no bytes to mix in, the result is the FNV-1a starting value itself.
    EXPECT_EQ(StableHash32(""), 0x811C9DC5u);
    EXPECT_EQ(StableHash32("a"), 0xE40C292Cu);
    EXPECT_EQ(StableHash32("foobar"), 0xBF9CF968u);
}

TEST(TextTest, CharacterClasses) {
    EXPECT_TRUE(IsAsciiLetterOrDigit('a'));
    EXPECT_TRUE(IsAsciiLetterOrDigit('Z'));
    EXPECT_TRUE(IsAsciiLetterOrDigit('7'));
    EXPECT_FALSE(IsAsciiLetterOrDigit('_'));
    EXPECT_FALSE(IsAsciiLetterOrDigit(U'é'));
    EXPECT_TRUE(IsHangulSyllable(0xAC00));
    EXPECT_TRUE(IsHangulSyllable(0xD7A3));
    // One past the last syllable, so the upper bound is tested from both sides.
    EXPECT_FALSE(IsHangulSyllable(0xD7A4));
    EXPECT_FALSE(IsHangulSyllable(0x3131)); // a compatibility jamo, not a syllable
    EXPECT_TRUE(IsDigit('0'));
    EXPECT_TRUE(IsDigit(0x0663)); // Arabic-Indic three
    EXPECT_TRUE(IsDigit(0xFF19)); // fullwidth nine
    EXPECT_FALSE(IsDigit('a'));
    EXPECT_FALSE(IsDigit(0x00B2)); // superscript two
}

TEST(TextTest, HexAndBase64) {
    const std::vector<uint8_t> bytes = {0x00, 0xAB, 0xFF, 0x10};
    EXPECT_EQ(HexUpper(bytes), "00ABFF10");
    // Where `char` is signed, `\xfe` is negative, so it must be read as an unsigned byte to give
    // just two digits.
    EXPECT_EQ(HexUpper(std::string_view("\x01\xfe", 2)), "01FE");
    struct Case {
        const char* plain;
        const char* encoded;
    };
    // Every three bytes give four characters. One byte left over ends in "==", as in "f", and two
    // end in "=", as in "fo".
    const Case cases[] = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},     {"foo", "Zm9v"},
                          {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}};
    for (const Case& c : cases) {
        EXPECT_EQ(Base64Encode(std::string_view(c.plain)), c.encoded);
        const std::vector<uint8_t> decoded = Base64Decode(c.encoded);
        EXPECT_EQ(std::string(decoded.begin(), decoded.end()), c.plain);
    }
    // Whitespace is skipped at the ends and between groups.
    const std::vector<uint8_t> spaced = Base64Decode(" Zm9v\r\nYmFy\t");
    EXPECT_EQ(std::string(spaced.begin(), spaced.end()), "foobar");
    // Covers wrong padding, a foreign character, data after the padding, a length that is not a
    // multiple of four, and padding inside a group.
    for (const char* bad : {"Zg=", "Z===", "Zm9v!A==", "=Zg=", "Zg==Zg==", "Zm9", "Zm=v"})
        EXPECT_THROW(Base64Decode(bad), FormatException) << bad;
}

} // namespace
