/*
 * Checks how text becomes integers, reals and booleans. The Parse functions report malformed text
 * with FormatException and a number too large for its type with OverflowException, while the
 * TryParse forms return false. Most tests run a table of texts through both forms, so the two must
 * agree on what is accepted.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Exception.h"
#include "engine/core/Parse.h"

namespace {

using namespace engine;

TEST(ParseTest, Int32AcceptsSpacesAndSign) {
    struct Case {
        const char* text;
        int32_t expected;
    };
    // Whitespace around the number and one leading sign are allowed. The last row has more digits
    // than an int32 can hold, yet it is 42, so overflow must be judged by value and not by length.
    const Case cases[] = {
        {"0", 0},
        {"42", 42},
        {" -17 ", -17},
        {"+5", 5},
        {"\t12\r\n", 12},
        {"-0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int32_t>::min()},
        {"0000000000000000000000042", 42},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseInt32(c.text), c.expected) << c.text;
        int32_t value = 0;
        EXPECT_TRUE(TryParseInt32(c.text, value));
        EXPECT_EQ(value, c.expected);
    }
}

TEST(ParseTest, MalformedIntegersThrowFormatException) {
    // A sign must touch its digits, so "- 1" fails. "1.0" and "1e3" are refused even though their
    // values are whole.
    const char* cases[] = {"", " ", "-", "+", "1 2", "12a", "0x10", "1.0", "--1", "- 1", "1,000", "\xD9\xA3", "1e3"};
    for (const char* text : cases) {
        EXPECT_THROW(ParseInt32(text), FormatException) << text;
        EXPECT_THROW(ParseByte(text), FormatException) << text;
        int32_t value = 0;
        EXPECT_FALSE(TryParseInt32(text, value)) << text;
    }
}

TEST(ParseTest, OutOfRangeIntegersThrowOverflowException) {
    EXPECT_THROW(ParseInt32("2147483648"), OverflowException);
    EXPECT_THROW(ParseInt32("-2147483649"), OverflowException);
    // Too long even for 64 bits, and still an overflow rather than a format error.
    EXPECT_THROW(ParseInt32("99999999999999999999999"), OverflowException);
    EXPECT_THROW(ParseInt16("32768"), OverflowException);
    EXPECT_THROW(ParseByte("256"), OverflowException);
    // A minus sign is valid syntax for an unsigned type, so "-1" is out of range, not malformed.
    // "-0" is accepted as 0 for the same reason.
    EXPECT_THROW(ParseByte("-1"), OverflowException);
    EXPECT_THROW(ParseUInt16("65536"), OverflowException);
    EXPECT_THROW(ParseUInt32("4294967296"), OverflowException);
    EXPECT_THROW(ParseInt64("9223372036854775808"), OverflowException);
    uint8_t byte = 7;
    EXPECT_FALSE(TryParseByte("300", byte));
}

// These are the last accepted values, next to the first refused ones of the overflow test: 255
// parses as a byte and 256 does not.
TEST(ParseTest, LimitsOfEachWidth) {
    EXPECT_EQ(ParseInt16("-32768"), std::numeric_limits<int16_t>::min());
    EXPECT_EQ(ParseByte("255"), 255);
    EXPECT_EQ(ParseByte("-0"), 0);
    EXPECT_EQ(ParseUInt16("65535"), 65535);
    EXPECT_EQ(ParseUInt32("4294967295"), 4294967295u);
    EXPECT_EQ(ParseInt64("-9223372036854775808"), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(ParseInt64("9223372036854775807"), std::numeric_limits<int64_t>::max());
}

TEST(ParseTest, Doubles) {
    struct Case {
        const char* text;
        double expected;
    };
    // Digits on one side of the point are enough. "1e-400" is too small for a double and becomes 0
    // without an error, and "0e999999" is 0 because its digits are zero, whatever the exponent.
    const Case cases[] = {
        {"3.14", 3.14}, {"-0.5", -0.5},       {".5", 0.5},   {"5.", 5.0},           {"1e3", 1000.0},
        {"1E-3", 0.001}, {" 2.5e+2 ", 250.0}, {"+7", 7.0},   {"1e-400", 0.0},       {"0e999999", 0.0},
        {"Infinity", std::numeric_limits<double>::infinity()}, {"-Infinity", -std::numeric_limits<double>::infinity()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseDouble(c.text), c.expected) << c.text;
        double value = 0;
        EXPECT_TRUE(TryParseDouble(c.text, value)) << c.text;
    }
    // NaN is unequal to itself, so it cannot go through the table's comparison.
    EXPECT_TRUE(std::isnan(ParseDouble("NaN")));
    // -0.0 compares equal to 0.0, so only the sign bit shows that the sign was kept.
    EXPECT_TRUE(std::signbit(ParseDouble("-0")));
}

TEST(ParseTest, FloatsParseInSinglePrecision) {
    EXPECT_EQ(ParseFloat("0.1"), 0.1f);
    EXPECT_EQ(ParseFloat("3.4028235e38"), std::numeric_limits<float>::max());
    EXPECT_EQ(ParseFloat("1e-50"), 0.0f);
    // 3.5e38 fits a double but lies above the largest float, 3.4028235e38, so the limit of the
    // target type decides.
    EXPECT_THROW(ParseFloat("3.5e38"), OverflowException);
    EXPECT_THROW(ParseDouble("1e400"), OverflowException);
    EXPECT_THROW(ParseDouble("-1e400"), OverflowException);
}

TEST(ParseTest, MalformedRealsThrowFormatException) {
    // The special values have fixed spellings: "inf" and "nan" are refused here, while "Infinity"
    // and "NaN" parse.
    const char* cases[] = {"", ".", "e5", "1e", "1e+", "1,000", "0x1p3", "inf", "nan", "1.2.3", "1 .5", "--1", "1e5x"};
    for (const char* text : cases) {
        EXPECT_THROW(ParseDouble(text), FormatException) << text;
        float value = 0;
        EXPECT_FALSE(TryParseFloat(text, value)) << text;
    }
}

TEST(ParseTest, Bools) {
    EXPECT_TRUE(ParseBool("True"));
    EXPECT_TRUE(ParseBool(" TRUE "));
    EXPECT_FALSE(ParseBool("false"));
    EXPECT_FALSE(ParseBool("\tFaLsE\n"));
    // Numbers do not count as booleans, and a partial or extended word is refused.
    for (const char* text : {"", "yes", "1", "Tru", "True!"}) {
        EXPECT_THROW(ParseBool(text), FormatException) << text;
        bool value = false;
        EXPECT_FALSE(TryParseBool(text, value)) << text;
    }
}

} // namespace
