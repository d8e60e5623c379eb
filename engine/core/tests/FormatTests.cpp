/*
 * Pins the exact text that Format and ToString produce for numbers, enums, dates, optionals and
 * types with their own ToString. Most tests are tables of value, format and expected text passed
 * to ExpectCases, which calls ToString directly; composite strings with braces, indexes and
 * alignment go through Format. Rounding is the thread through the numeric tables: a value is first
 * cut to its type's digits, and the rounded result then decides exponent form, section and sign.
 * The last tests cover rejected formats, the limit on padding, and random input.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/core/Guid.h"

namespace {

using engine::Format;
using engine::ToString;

namespace Match {
// Declared through the macro, so its values print by member name, unlike PlainKind below, which
// prints its number.
ENGINE_ENUM(GameLevel, (VeryEasy, 0), (Easy, 1), (Normal, 2), (Hard, 3))
}

enum class PlainKind { A = 3 };

// Its ToString takes no format, so an item's format text is ignored: "{0,6:F1}" still gives
// "named", padded to six.
struct Named {
    std::string ToString() const { return "named"; }
};

// Receives the item's format text and hands it on to a double, so a format that a double refuses
// throws from inside the argument's own ToString.
struct Precise {
    double value;
    std::string ToString(std::string_view format) const { return "<" + engine::ToString(value, format) + ">"; }
};

// T fixes the argument type under test, so the same literal can be checked as an int, an int64_t,
// a float or a double.
template <class T>
struct Case {
    T value;
    const char* format;
    const char* expected;
};

// Callers must spell out T, because it cannot be deduced from a nested braced list. A mismatch
// prints the value and its format, which identifies the row.
template <class T>
void ExpectCases(const std::vector<Case<T>>& cases) {
    for (const auto& c : cases) EXPECT_EQ(ToString(c.value, c.format), c.expected) << c.value << " as \"" << c.format << '"';
}

TEST(FormatTest, CompositeItemsBracesAndAlignment) {
    EXPECT_EQ(Format("{0}", 42), "42");
    EXPECT_EQ(Format("{1}-{0}-{1}", "a", "b"), "b-a-b");
    // Doubled braces become literal ones, so "{{0}}" is the text "{0}" and not an item.
    EXPECT_EQ(Format("{{0}} is {0}", 7), "{0} is 7");
    EXPECT_EQ(Format("a}}b{{"), "a}b{");
    EXPECT_EQ(Format("[{0,5}]", 42), "[   42]");
    EXPECT_EQ(Format("[{0,-5}]", 42), "[42   ]");
    EXPECT_EQ(Format("[{0,8:n2}]", 1234.5), "[1,234.50]");
    // The width is a minimum: "long" has four characters and is not cut to two.
    EXPECT_EQ(Format("[{0,2}]", "long"), "[long]");
    // Spaces are accepted after the index and around the width, but not before the index: "{ 0}"
    // is among the malformed formats further down.
    EXPECT_EQ(Format("[{0 , -3 }]", 1), "[1  ]");
    // Alignment counts UTF-16 units.
    EXPECT_EQ(Format("[{0,3}]", "한"), "[  한]");
    EXPECT_EQ(Format("[V][{0:f5}]{1} : {2}", 1.5, "Tag", "text"), "[V][1.50000]Tag : text");
    EXPECT_EQ(Format("[{0:X2}{1:X2}{2:X2}]{3}[-]", 255, 128, 0, "hit"), "[FF8000]hit[-]");
    EXPECT_EQ(Format("{0}:{1:00}", 3, 7), "3:07");
    // Arguments that no item names are allowed; only an index past the last argument is an error.
    EXPECT_EQ(Format("{4:000}", 0, 0, 0, 0, 9), "009");
    EXPECT_EQ(Format("no items"), "no items");
}

TEST(FormatTest, RunTimePrecisionFormat) {
    for (int p = 0; p <= 4; ++p) {
        // The format is built at run time, so it cannot be checked as a literal. With p = 2 it is
        // "{0:F2}", and 0.6666... becomes "0.67".
        std::string format = "{0:F" + std::to_string(p) + "}";
        EXPECT_EQ(Format(format, 2.0 / 3.0), std::vector<std::string>({"1", "0.7", "0.67", "0.667", "0.6667"})[p]);
    }
}

TEST(FormatTest, IntegerStandardFormats) {
    // For D and X the precision is a minimum digit count without the sign, so -5 with D3 gives
    // "-005" and 1234 with D2 stays whole. E writes at least three exponent digits and G two:
    // 12345 gives "1.23E+004" and "1.2E+04". The smallest int64_t is listed because its magnitude,
    // 9223372036854775808, does not fit in int64_t, so code that simply negates the value would
    // overflow.
    ExpectCases<int64_t>({
        {5, "D2", "05"},
        {-5, "D3", "-005"},
        {1234, "D2", "1234"},
        {7, "D4", "0007"},
        {0, "D", "0"},
        {255, "X2", "FF"},
        {255, "x", "ff"},
        {10, "X8", "0000000A"},
        {1234567, "n0", "1,234,567"},
        {1234567, "N2", "1,234,567.00"},
        {-1234, "N0", "-1,234"},
        {999, "n0", "999"},
        {1000, "N", "1,000.00"},
        {1000000, "N3", "1,000,000.000"},
        {42, "F2", "42.00"},
        {42, "f", "42.00"},
        {1, "P0", "100%"},
        {12345, "E2", "1.23E+004"},
        {12345, "G2", "1.2E+04"},
        {12345, "G", "12345"},
        {-7, "G", "-7"},
        {0, "N0", "0"},
        {std::numeric_limits<int64_t>::min(), "D", "-9223372036854775808"},
        {std::numeric_limits<int64_t>::min(), "N0", "-9,223,372,036,854,775,808"},
    });
}

// The width of the argument's type sets the digit count for negatives: -1 gives eight F digits as
// a 32-bit int, two as int8_t and sixteen as int64_t. Widening the argument before formatting must
// not lose that size.
TEST(FormatTest, HexadecimalNegativesUseTheArgumentWidth) {
    EXPECT_EQ(ToString(-1, "X"), "FFFFFFFF");
    EXPECT_EQ(ToString(static_cast<int8_t>(-1), "X2"), "FF");
    EXPECT_EQ(ToString(static_cast<int16_t>(-2), "x"), "fffe");
    EXPECT_EQ(ToString(int64_t{-1}, "X"), "FFFFFFFFFFFFFFFF");
    EXPECT_EQ(ToString(static_cast<uint8_t>(200), "X2"), "C8");
    EXPECT_EQ(ToString(std::numeric_limits<uint64_t>::max()), "18446744073709551615");
    // A byte is a number, a char is text.
    EXPECT_EQ(Format("{0}{1}", static_cast<uint8_t>(65), 'A'), "65A");
}

TEST(FormatTest, DoubleStandardFormats) {
    // Ties round away from zero, so 2.5 gives "3" and -2.5 gives "-3". P multiplies by 100 and
    // keeps two decimals by default: 0.12345 becomes 12.345, then "12.35%". F20 pads 0.1 with
    // zeros beyond the 15 digits kept, while R keeps as many digits as are needed to read the same
    // value back.
    ExpectCases<double>({
        {3.14159, "F2", "3.14"},
        {1.23456789, "f5", "1.23457"},
        {2.5, "F0", "3"},
        {-2.5, "F0", "-3"},
        {0.125, "F2", "0.13"},
        // Taken to 15 digits first: 2.67499999999999982 reads 2.675, then rounds up.
        {2.675, "F2", "2.68"},
        {1.005, "F2", "1.01"},
        {0.1, "F20", "0.10000000000000000000"},
        {1234.5678, "N2", "1,234.57"},
        {-1234567.891, "n0", "-1,234,568"},
        {0.5, "N0", "1"},
        {0.953, "P0", "95%"},
        {0.5, "P1", "50.0%"},
        {0.12345, "P", "12.35%"},
        {12.3456, "P0", "1,235%"},
        {-0.25, "P0", "-25%"},
        {1234.5678, "E", "1.234568E+003"},
        {1234.5678, "e2", "1.23e+003"},
        {0.0, "E2", "0.00E+000"},
        {-0.00012, "E1", "-1.2E-004"},
        {12345.678, "G3", "1.23E+04"},
        {0.0001234, "G2", "0.00012"},
        {1e20, "g", "1e+20"},
        {0.1 + 0.2, "R", "0.30000000000000004"},
        {0.1, "R", "0.1"},
        {1e15, "R", "1E+15"},
        {123456789.123, "R", "123456789.123"},
    });
}

TEST(FormatTest, DefaultFormOfNumbers) {
    // With no format a double keeps 15 significant digits, which turns 0.1 + 0.2 into "0.3".
    // 1234567890123456 has 16 digits, so it is rounded and takes exponent form.
    ExpectCases<double>({
        {1.0 / 3.0, "", "0.333333333333333"},
        {0.1 + 0.2, "", "0.3"},
        {100.0, "", "100"},
        {123456789012345.0, "", "123456789012345"},
        {1e15, "", "1E+15"},
        {1234567890123456.0, "", "1.23456789012346E+15"},
        {1e300, "", "1E+300"},
        {1e-5, "", "1E-05"},
        {1e-6, "", "1E-06"},
        {-1.5e-7, "", "-1.5E-07"},
        {0.0, "", "0"},
    });
    // A float keeps 7 digits, so 16777216 shows as "1.677722E+07". An explicit precision above
    // that, as in G9, reveals more of the stored value.
    ExpectCases<float>({
        {0.1f, "", "0.1"},
        {1.0f / 3.0f, "", "0.3333333"},
        {100.0f / 3.0f, "", "33.33333"},
        {1234567.0f, "", "1234567"},
        {16777216.0f, "", "1.677722E+07"},
        {1e-5f, "", "1E-05"},
        {3.14159274f, "F3", "3.142"},
        {0.953f, "P0", "95%"},
        {1.5f, "F0", "2"},
        // Taken to 7 digits first: 2.67499995 reads 2.675000, then rounds up.
        {2.675f, "F2", "2.68"},
        {0.1f, "0.00", "0.10"},
        {0.1f, "R", "0.1"},
        {0.1f, "G9", "0.100000001"},
    });
}

// Exponent form when the exponent is at least the precision or at most -5; the exponent is
// the one of the value rounded to the digits kept.
TEST(FormatTest, DefaultFormSwitchesToExponentAtThePrecisionAndAtMinusFive) {
    // The two rows of nines differ by one digit: sixteen nines round up to 1E-04 at 15 digits and
    // print as "0.0001", while fifteen survive and keep exponent -5. In the same way 999.5 with G3
    // rounds to 1000, whose exponent 3 reaches the precision, so it prints "1E+03" where 999 stays
    // "999".
    ExpectCases<double>({
        {0.0001, "", "0.0001"},
        {-0.0001, "", "-0.0001"},
        {0.00001, "", "1E-05"},
        {-0.00001, "", "-1E-05"},
        {0.00012345, "", "0.00012345"},
        {-0.000015, "", "-1.5E-05"},
        {0.00009999999999999999, "", "0.0001"},  // 1E-04 at 15 digits
        {0.0000999999999999999, "", "9.99999999999999E-05"},
        {999999999999999.0, "", "999999999999999"},
        {-999999999999999.0, "", "-999999999999999"},
        {1e15, "", "1E+15"},
        {-1e15, "", "-1E+15"},
        {999999999999999.9, "", "1E+15"},
        {0.0001, "G3", "0.0001"},
        {0.00001, "G3", "1E-05"},
        {999.0, "G3", "999"},
        {999.5, "G3", "1E+03"},
        {0.00001, "R", "1E-05"},
    });
    // The same switch for float, at 7 digits: 9999999 is the last whole number in plain form and
    // 10000000 has exponent 7.
    ExpectCases<float>({
        {0.0001f, "", "0.0001"},
        {-0.0001f, "", "-0.0001"},
        {0.00001f, "", "1E-05"},
        {-0.00001f, "", "-1E-05"},
        {0.00012f, "", "0.00012"},
        {1.5e-5f, "", "1.5E-05"},
        {9999999.0f, "", "9999999"},
        {-9999999.0f, "", "-9999999"},
        {10000000.0f, "", "1E+07"},
        {-10000000.0f, "", "-1E+07"},
        {0.00001f, "G2", "1E-05"},
    });
}

TEST(FormatTest, RoundsHalfAwayFromZeroAtTheSignificantDigits) {
    // Exact binary ties: half-to-even would give ...566 and ...312.
    EXPECT_EQ(ToString(1234566.5f), "1234567");
    EXPECT_EQ(ToString(-1234566.5f), "-1234567");
    EXPECT_EQ(ToString(562949953421312.5), "562949953421313");
    EXPECT_EQ(ToString(0.9999999999999999), "1");
    // Rounding to 15 digits carries through all the nines and adds a digit, so the result is 1
    // followed by 23 zeros.
    EXPECT_EQ(ToString(9.9999999999999999e22, "F0"), "100000000000000000000000");
}

TEST(FormatTest, NegativeZeroAndResultsThatShowAsZeroHaveNoSign) {
    // The sign is decided after rounding: -0.004 with P0 is -0.4%, which rounds to 0 and prints
    // "0%". Negative zero also uses the first section of "0;(0)", not the negative one.
    ExpectCases<double>({
        {-0.0, "", "0"},
        {-0.0, "F1", "0.0"},
        {-0.001, "F2", "0.00"},
        {-0.001, "0.00", "0.00"},
        {-0.4, "0", "0"},
        {-0.004, "P0", "0%"},
        {-0.0, "0;(0)", "0"},
        {-0.0, "E1", "0.0E+000"},
        {-1e-300, "N0", "0"},
    });
}

TEST(FormatTest, NonFiniteValues) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Non-finite values bypass the format altogether, so "#" or "0.00" leaves no trace in the
    // text.
    ExpectCases<double>({
        {nan, "", "NaN"},
        {nan, "F2", "NaN"},
        {nan, "0.00", "NaN"},
        {inf, "N0", "Infinity"},
        {-inf, "", "-Infinity"},
        {-inf, "#", "-Infinity"},
    });
    EXPECT_EQ(ToString(std::numeric_limits<float>::infinity()), "Infinity");
}

TEST(FormatTest, CustomNumericFormats) {
    // A comma at the end of the digits divides by 1000: 1234567 with "0," is 1234.567, shown as
    // "1235". Sections are positive;negative;zero. The negative section supplies its own sign, so
    // -5 gives "(5)", but an empty one falls back to the first section with a minus. A value that
    // rounds to zero in its section moves to the third, as 0.001 does with "0.0;-0.0;zero". "#"
    // shows no digit for zero, so the whole text can be empty.
    ExpectCases<double>({
        {42.6, "0", "43"},
        {42.4, "00", "42"},
        {5, "00", "05"},
        {5, "000", "005"},
        {1234, "00", "1234"},
        {3.14159, "0.0", "3.1"},
        {3.14159, "0.00", "3.14"},
        {3.14159, "0.000", "3.142"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {42.6, "0.", "43"},
        {0, "#", ""},
        {7.4, "#", "7"},
        {0.5, "#.000", ".500"},
        {1.5, "#.000", "1.500"},
        {0.5, "0.##", "0.5"},
        {2, "0.##", "2"},
        {2, "#.##", "2"},
        {1234567, "#,##0", "1,234,567"},
        {123, "#,##0", "123"},
        {1234567.891, "#,##0.00", "1,234,567.89"},
        {5, "0,000", "0,005"},
        {1234567, "0,", "1235"},
        {0.953, "0%", "95%"},
        {0.5, "0.0%", "50.0%"},
        {-5, "0;(0)", "(5)"},
        {5, "0;(0)", "5"},
        {0, "0;(0);zero", "zero"},
        {0.001, "0.0;-0.0;zero", "zero"},
        {-5, "0;;zero", "-5"},
        {12, "'#'0", "#12"},
        {12, "\"[\"0\"]\"", "[12]"},
        {12, "\\#0", "#12"},
        {12, "0 pts", "12 pts"},
        {-1.5, "0.0", "-1.5"},
        {-1.5, "'$'0.0", "-$1.5"},
        {42, "0000", "0042"},
        {7, "#.00", "7.00"},
    });
    ExpectCases<int>({
        {42, "000", "042"},
        {-42, "000", "-042"},
        {1234567, "#,#", "1,234,567"},
        {0, "#", ""},
        {0, "0", "0"},
    });
}

TEST(FormatTest, OtherArgumentKinds) {
    EXPECT_EQ(Format("{0} {1}", true, false), "True False");
    EXPECT_EQ(Format("{0}{1}{2}", 'x', std::string("yz"), std::string_view("!")), "xyz!");
    const char* none = nullptr;
    // A null C string, nullptr, nullopt and an empty optional each print as nothing, and none of
    // them throws.
    EXPECT_EQ(Format("[{0}{1}{2}{3}]", none, nullptr, std::nullopt, std::optional<int>()), "[]");
    // A filled optional is unwrapped first, so the format applies to the value inside.
    EXPECT_EQ(Format("{0:00}", std::optional<int>(5)), "05");
    EXPECT_EQ(Format("{0,6:F1}", Named()), " named");
    EXPECT_EQ(Format("{0:F1}", Precise{2.25}), "<2.3>");
    EXPECT_EQ(Format("{0}", engine::DateTime(2024, 2, 29, 13, 45, 30)), "02/29/2024 13:45:30");
    EXPECT_EQ(Format("{0:yyyy-MM-dd}", engine::DateTime(2024, 2, 29)), "2024-02-29");
    EXPECT_EQ(Format("{0}", engine::TimeSpan(1, 2, 3)), "01:02:03");
    EXPECT_EQ(Format("{0}", engine::Guid::Parse("00112233-4455-6677-8899-AABBCCDDEEFF")),
              "00112233-4455-6677-8899-aabbccddeeff");
}

TEST(FormatTest, EnumsFormatByMemberName) {
    EXPECT_EQ(Format("{0}", Match::GameLevel::Hard), "Hard");
    EXPECT_EQ(Format("{0:G}", Match::GameLevel::Easy), "Easy");
    // A value without a member name falls back to its number.
    EXPECT_EQ(Format("{0}", static_cast<Match::GameLevel>(9)), "9");
    EXPECT_EQ(Format("{0:D}", Match::GameLevel::Hard), "3");
    // X pads an enum to eight digits, whereas a plain integer gets no padding unless a precision
    // asks for it.
    EXPECT_EQ(Format("{0:X}", Match::GameLevel::Hard), "00000003");
    EXPECT_EQ(Format("{0}", PlainKind::A), "3");
    // An enum without names takes custom numeric formats as its number would; the named enum below
    // rejects F2.
    EXPECT_EQ(Format("{0:00}", PlainKind::A), "03");
    EXPECT_THROW(Format("{0:F2}", Match::GameLevel::Hard), engine::FormatException);
}

TEST(FormatTest, MalformedFormatsThrowAndTryFormatGivesNone) {
    // One argument is supplied, so "{1}" and "{0}{1}" fail on the index alone. "{0,9999999}" fails
    // on its seven-digit width, while the six-digit 999999 is accepted in the alignment test
    // below. "{0:Z}" parses as an item but names no numeric format.
    const char* cases[] = {"{",     "}",     "{0",    "{a}",    "{0,}",   "{0,-}",     "{1}",  "{0:{}",
                           "{-1}",  "{ 0}",  "{0:}}", "x{0}}y", "{0,a}",  "{9999999}", "{0,9999999}",
                           "{0:Z}", "{0 x}", "{0:D",  "a{",     "{0}{1}"};
    for (const char* format : cases) {
        EXPECT_THROW(Format(format, 5), engine::FormatException) << format;
        EXPECT_FALSE(engine::TryFormat(format, 5).has_value()) << format;
    }
    // An empty optional never equals a string, so this also proves that formatting succeeded.
    EXPECT_EQ(engine::TryFormat("{0:D3}", 5), "005");
    EXPECT_FALSE(engine::TryFormat("{0:D3}", Precise{1.5}).has_value()); // thrown inside the argument
}

TEST(FormatTest, FormattingIntoAKeptTextReplacesItAndFailsWhereTryFormatDoes) {
    std::string out = "an earlier, longer text";
    // The values are named locals that outlive the arguments made from them.
    const int value = 5;
    const std::array<engine::FormatArg, 1> five{engine::MakeFormatArg(value)};
    EXPECT_TRUE(engine::TryFormatArgsInto(out, "{0:D3}", five));
    EXPECT_EQ(out, "005");
    for (const char* format : {"{", "{1}", "{0:Z}", "x{0}}y"}) EXPECT_FALSE(engine::TryFormatArgsInto(out, format, five)) << format;
    const Precise half{1.5};
    const std::array<engine::FormatArg, 1> precise{engine::MakeFormatArg(half)};
    EXPECT_FALSE(engine::TryFormatArgsInto(out, "{0:D3}", precise));
    // An empty format is a success with empty text. It follows several failed calls on the same
    // string, so nothing they left behind may show.
    EXPECT_TRUE(engine::TryFormatArgsInto(out, "", five));
    EXPECT_EQ(out, "");
}

TEST(FormatTest, AlignmentsPadToABoundedLength) {
    EXPECT_EQ(Format("{0,999999}", 1).size(), 999999u);
    // The limit applies to the whole result, not to one item: two paddings totalling 1999998
    // characters pass, while the three below would need 2999997 and throw.
    EXPECT_EQ(Format("{0,-999999}{0,999999}", 1).size(), 1999998u);
    // Many short items each asking for a million spaces would take gigabytes.
    std::string many;
    for (int i = 0; i < 3; ++i) many += "{0,999999}";
    EXPECT_THROW(Format(many, 1), engine::FormatException);
    EXPECT_FALSE(engine::TryFormat(many, 1).has_value());
}

// D and X belong to integers and R to floating point, so each is refused on the other kind; Q is
// refused on an integer.
TEST(FormatTest, NumericFormatTheArgumentDoesNotTakeThrows) {
    EXPECT_THROW(ToString(1.5, "D2"), engine::FormatException);
    EXPECT_THROW(ToString(1.5f, "X"), engine::FormatException);
    EXPECT_THROW(ToString(3, "R"), engine::FormatException);
    EXPECT_THROW(ToString(3, "Q1"), engine::FormatException);
    EXPECT_FALSE(engine::TryFormat("{0:D}", 2.0).has_value());
}

// Random formats must end in text or a FormatException, never a crash, hang or sanitizer report.
TEST(FormatTest, RandomFormatsNeverCrash) {
    // The fixed seed gives the same formats on every run, so a failure can be reproduced.
    std::mt19937 random(12345);
    const std::string alphabet = "{}0123456789,:-#.;%'\"\\EeXDNFPGRn x";
    // Even rounds draw from characters that mean something in formats and so get deep into the
    // parser; odd rounds use any byte value, including zero. Lengths run from 0 to 23.
    for (int round = 0; round < 4000; ++round) {
        std::string format;
        const int length = static_cast<int>(random() % 24);
        for (int i = 0; i < length; ++i)
            format += round % 2 == 0 ? alphabet[random() % alphabet.size()] : static_cast<char>(random() % 256);
        (void)engine::TryFormat(format, -1234.5678, 42, "text", 0.5f, Match::GameLevel::Easy);
        // Keeps the part before the first brace, or the whole text when there is none, because
        // ToString takes a bare numeric format.
        const std::string numeric = format.substr(0, format.find_first_of("{}"));
        try {
            for (double value : {-1234.5678, 0.0, 1e300, 5e-324}) (void)ToString(value, numeric);
        } catch (const engine::FormatException&) {
        }
        // A separate try block, so a format that the doubles refuse is still run on the integers.
        try {
            for (int64_t value : {int64_t{-987654321}, int64_t{0}, std::numeric_limits<int64_t>::min()})
                (void)ToString(value, numeric);
        } catch (const engine::FormatException&) {
        }
    }
}

} // namespace
