/*
 * Checks calendar dates and time spans, both counted in ticks of 100 ns. The date tests go from
 * building and splitting a date through arithmetic, offsets and conversion to other date forms, to
 * text; the span tests cover parts, rounding, overflow and text. Many cases sit on the edge of a
 * range, where the code must throw, clamp or round in one definite way. Each test stands alone and
 * shares no state with the others.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/DateTime.h"
#include "engine/core/Exception.h"
#include "engine/core/TimeSpan.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::DayOfWeek;
using engine::TimeSpan;

TEST(DateTimeTest, ComponentsOfKnownDates) {
    struct Case {
        DateTime date;
        int year, month, day, hour, minute, second, millisecond, dayOfYear;
        DayOfWeek dayOfWeek;
    };
    // Leap years decide the day of the year. 29 February 2024 is day 31 + 29 = 60, while 1 March
    // 1900 is also day 60 (31 + 28 + 1) because 1900 has no leap day. The year 2000 has one, so it
    // ends on day 366.
    const Case cases[] = {
        {DateTime::MinValue, 1, 1, 1, 0, 0, 0, 0, 1, DayOfWeek::Monday},
        {DateTime(2024, 2, 29, 13, 45, 30, 123), 2024, 2, 29, 13, 45, 30, 123, 60, DayOfWeek::Thursday},
        {DateTime(2023, 12, 31, 23, 59, 59, 999), 2023, 12, 31, 23, 59, 59, 999, 365, DayOfWeek::Sunday},
        {DateTime(2000, 12, 31), 2000, 12, 31, 0, 0, 0, 0, 366, DayOfWeek::Sunday},
        {DateTime(1900, 3, 1), 1900, 3, 1, 0, 0, 0, 0, 60, DayOfWeek::Thursday},
        {DateTime::MaxValue, 9999, 12, 31, 23, 59, 59, 999, 365, DayOfWeek::Friday},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.ToString("yyyy-MM-dd HH:mm:ss.fff"));
        EXPECT_EQ(c.date.Year(), c.year);
        EXPECT_EQ(c.date.Month(), c.month);
        EXPECT_EQ(c.date.Day(), c.day);
        EXPECT_EQ(c.date.Hour(), c.hour);
        EXPECT_EQ(c.date.Minute(), c.minute);
        EXPECT_EQ(c.date.Second(), c.second);
        EXPECT_EQ(c.date.Millisecond(), c.millisecond);
        EXPECT_EQ(c.date.DayOfYear(), c.dayOfYear);
        EXPECT_EQ(c.date.DayOfWeek(), c.dayOfWeek);
    }
    // 719162 days lie between 0001-01-01 and 1970-01-01, and 719162 * 864000000000 ticks per day
    // gives this number.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621355968000000000);
    EXPECT_EQ(DateTime::MaxValue.Ticks(), 3155378975999999999);
}

TEST(DateTimeTest, DatePartAgreesWithTheConstructorOverTheWholeRange) {
    // The range from year 1 to year 9999 holds 3652059 days. A step of 97 days keeps the loop to
    // 37651 dates and lands on changing months and days of the month.
    for (int64_t day = 0; day < 3652059; day += 97) {
        const DateTime date(day * TimeSpan::TicksPerDay);
        ASSERT_EQ(DateTime(date.Year(), date.Month(), date.Day()).Ticks(), date.Ticks()) << day;
    }
}

TEST(DateTimeTest, InvalidDatesThrow) {
    // Each line breaks one limit, mostly by a single unit: 2023 has no 29 February, hour 24 and
    // millisecond 1000 are one too many.
    EXPECT_THROW(DateTime(2023, 2, 29), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2024, 13, 1), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(0, 1, 1), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2024, 1, 1, 0, 0, 0, 1000), engine::ArgumentOutOfRangeException);
    // The explicit 64-bit type selects the constructor that takes ticks.
    EXPECT_THROW(DateTime(int64_t{-1}), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), engine::ArgumentOutOfRangeException);
}

TEST(DateTimeTest, AddRoundsToMillisecondsAndChecksTheRange) {
    const DateTime start(2024, 1, 1);
    EXPECT_EQ((start.AddSeconds(1.5) - start).Ticks(), 15000000);
    // Seconds are rounded to whole milliseconds, halves away from zero: 0.4 ms gives 0, 0.5 ms
    // gives 1 ms or 10000 ticks, and -0.5 ms gives -10000 ticks.
    EXPECT_EQ((start.AddSeconds(0.0004) - start).Ticks(), 0);
    EXPECT_EQ((start.AddSeconds(0.0005) - start).Ticks(), 10000);
    EXPECT_EQ((start.AddSeconds(-0.0005) - start).Ticks(), -10000);
    EXPECT_EQ(start.AddMinutes(90).ToString("yyyy-MM-dd HH:mm"), "2024-01-01 01:30");
    EXPECT_EQ(start.AddHours(-1).ToString("yyyy-MM-dd HH:mm"), "2023-12-31 23:00");
    // January and February 2024 have 31 + 29 = 60 days, so day 60 after 1 January is 1 March.
    EXPECT_EQ(start.AddDays(60).ToString("yyyy-MM-dd"), "2024-03-01");
    EXPECT_EQ(start.Add(TimeSpan(2, 0, 0)).Hour(), 2);
    EXPECT_EQ(start.AddDays(1).Kind(), DateTimeKind::Unspecified);
    EXPECT_THROW(DateTime::MaxValue.AddSeconds(1), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MinValue.AddTicks(-1), engine::ArgumentOutOfRangeException);
    // A value that is not a number, or far too large for the tick count, must be caught before it
    // is turned into an integer.
    EXPECT_THROW(start.AddDays(std::nan("")), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(start.AddDays(1e300), engine::ArgumentOutOfRangeException);
}

TEST(DateTimeTest, DifferenceAndComparisonIgnoreKind) {
    const DateTime a(2024, 5, 1, 10, 0, 0, 0, DateTimeKind::Utc);
    const DateTime b(2024, 5, 2, 12, 30, 0, 0, DateTimeKind::Local);
    // One day and 2.5 hours make 26.5 hours; the reverse difference is -26.5 * 60 = -1590 minutes.
    EXPECT_DOUBLE_EQ((b - a).TotalHours(), 26.5);
    EXPECT_DOUBLE_EQ((a - b).TotalMinutes(), -1590.0);
    EXPECT_LT(a, b);
    EXPECT_GT(b, a);
    // The same ticks under another kind still compare equal. Cutting off the time of day, by
    // contrast, keeps the kind.
    EXPECT_EQ(DateTime(a.Ticks(), DateTimeKind::Local), a);
    EXPECT_EQ(b.Date(), DateTime(2024, 5, 2));
    EXPECT_EQ(b.Date().Kind(), DateTimeKind::Local);
    EXPECT_EQ(b.TimeOfDay(), TimeSpan(12, 30, 0));
}

TEST(DateTimeTest, ToLocalAndToUtcUseTheGivenOffset) {
    const TimeSpan seoul(9, 0, 0);
    const DateTime utc(2024, 5, 1, 20, 0, 0, 0, DateTimeKind::Utc);
    // 20:00 plus 9 h is 05:00 on the next day, so the date must carry over too.
    const DateTime local = utc.ToLocal(seoul);
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.ToString("yyyy-MM-dd HH"), "2024-05-02 05");
    // A value that is already local comes back unchanged; converting twice does not add the offset
    // twice.
    EXPECT_EQ(local.ToLocal(seoul).Ticks(), local.Ticks());
    EXPECT_EQ(local.ToUtc(seoul).Ticks(), utc.Ticks());
    EXPECT_EQ(local.ToUtc(seoul).Kind(), DateTimeKind::Utc);
    // Unspecified counts as UTC one way and as local the other.
    const DateTime plain(2024, 5, 1, 20, 0, 0);
    // 20:00 read as UTC becomes 05:00 local, and the same 20:00 read as local becomes 11:00 UTC.
    EXPECT_EQ(plain.ToLocal(seoul).Hour(), 5);
    EXPECT_EQ(plain.ToUtc(seoul).Hour(), 11);
    // Conversions stop at the ends of the range, unlike AddTicks and AddSeconds, which throw
    // there. Nine hours before the first instant is still tick 0.
    EXPECT_EQ(DateTime::MinValue.ToUtc(seoul).Ticks(), 0);
    EXPECT_EQ(DateTime::MaxValue.ToLocal(seoul).Ticks(), DateTime::MaxTicks);
}

TEST(DateTimeTest, OleAutomationDates) {
    struct Case {
        DateTime date;
        double oa;
    };
    // Day 0 is 1899-12-30 and the fraction is the part of the day, so noon adds 0.5. Below zero
    // the fraction does not count backward: -1.25 is one day before day 0, then 6 hours forward,
    // which is 06:00 on 29 December.
    const Case cases[] = {
        {DateTime(1899, 12, 30), 0.0},
        {DateTime(1900, 1, 1), 2.0},
        {DateTime(2000, 1, 1, 12, 0, 0), 36526.5},
        {DateTime(2024, 2, 29, 6, 0, 0), 45351.25},
        // Negative dates count days backward, the time of day forward.
        {DateTime(1899, 12, 29, 6, 0, 0), -1.25},
        {DateTime(1800, 1, 1), -36522.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(c.date.ToOADate(), c.oa) << c.date.ToString();
        EXPECT_EQ(DateTime::FromOADate(c.oa), c.date) << c.oa;
    }
    // The very first instant gives 0 instead of a large negative number, and 6 hours on that first
    // day give 6 / 24 = 0.25. Other dates as early as the year 50 throw.
    EXPECT_DOUBLE_EQ(DateTime::MinValue.ToOADate(), 0.0);
    EXPECT_DOUBLE_EQ(DateTime(TimeSpan::TicksPerHour * 6).ToOADate(), 0.25); // a time alone
    EXPECT_THROW(DateTime(50, 1, 1).ToOADate(), engine::OverflowException);
    EXPECT_THROW(DateTime::FromOADate(std::nan("")), engine::ArgumentException);
    // 3000000 days from day 0 lie beyond the year 9999, and -700000 days lie before the year 1.
    EXPECT_THROW(DateTime::FromOADate(3e6), engine::ArgumentException);
    EXPECT_THROW(DateTime::FromOADate(-700000), engine::ArgumentException);
}

TEST(DateTimeTest, FromUnixSeconds) {
    EXPECT_EQ(DateTime::FromUnixSeconds(0), DateTime(1970, 1, 1));
    EXPECT_EQ(DateTime::FromUnixSeconds(1700000000).ToString("yyyy-MM-dd HH:mm:ss"), "2023-11-14 22:13:20");
    EXPECT_EQ(DateTime::FromUnixSeconds(-86400), DateTime(1969, 12, 31));
    EXPECT_EQ(DateTime::FromUnixSeconds(0).Kind(), DateTimeKind::Unspecified);
    // This is the first second of the year 10000; the next line is one second before 0001-01-01.
    EXPECT_THROW(DateTime::FromUnixSeconds(253402300800), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::FromUnixSeconds(-62135596801), engine::ArgumentOutOfRangeException);
}

TEST(DateTimeTest, CustomFormats) {
    // The extra 9999 ticks stay just under one millisecond, to show that shorter fractions are cut
    // and not rounded: "fff" gives 123, not 124.
    const DateTime date = DateTime(2024, 2, 9, 7, 5, 3, 123).AddTicks(9999); // .1239999 s
    struct Case {
        const char* format;
        const char* expected;
    };
    // The number of f letters sets the number of digits. Characters with no meaning are copied as
    // they stand, as is "yyy", and an empty format falls back to month/day/year with the time.
    const Case cases[] = {
        {"yyyy-MM-dd HH:mm:ss", "2024-02-09 07:05:03"},
        {"mm:ss.fff", "05:03.123"},
        {"f|ff|fff|fffffff", "1|12|123|1239999"},
        {"yyyyMMdd", "20240209"},
        {"[HH]h", "[07]h"},
        {"", "02/09/2024 07:05:03"},
        {"yyy", "yyy"},
    };
    for (const Case& c : cases) EXPECT_EQ(date.ToString(c.format), c.expected) << c.format;
    EXPECT_EQ(DateTime(5, 1, 1).ToString("yyyy"), "0005");
}

TEST(TimeSpanTest, ComponentsCarryTheSign) {
    // Five arguments start with days, three start with hours, and a single one counts ticks.
    const TimeSpan span(1, 2, 3, 4, 5);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 5);
    const TimeSpan negative = -span;
    // Every part of a negative span is negative, so the parts still add up to the whole.
    EXPECT_EQ(negative.Days(), -1);
    EXPECT_EQ(negative.Hours(), -2);
    EXPECT_EQ(negative.Minutes(), -3);
    EXPECT_EQ(negative.Seconds(), -4);
    EXPECT_EQ(negative.Milliseconds(), -5);
    // Arguments may exceed their unit and are carried over: 90 s is 1.5 minutes, 36 h is 1.5 days.
    EXPECT_DOUBLE_EQ(TimeSpan(0, 0, 90).TotalMinutes(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan(36, 0, 0).TotalDays(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan(-15000000).TotalSeconds(), -1.5);
    EXPECT_DOUBLE_EQ(TimeSpan(12345).TotalMilliseconds(), 1.2345);
    EXPECT_EQ(TimeSpan(0, 0, -30).Duration(), TimeSpan(0, 0, 30));
    EXPECT_EQ(TimeSpan(0, 90, 0), TimeSpan(1, 30, 0));
}

TEST(TimeSpanTest, FromDoubleRoundsToMilliseconds) {
    // 1.0005 s is 1000.5 ms, which rounds away from zero to 1001 ms, or 10010000 ticks.
    EXPECT_EQ(TimeSpan::FromSeconds(1.0005).Ticks(), 10010000);
    EXPECT_EQ(TimeSpan::FromSeconds(-1.0005).Ticks(), -10010000);
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.4).Ticks(), 0);
    EXPECT_EQ(TimeSpan::FromMinutes(1.5), TimeSpan(0, 1, 30));
    EXPECT_EQ(TimeSpan::FromHours(0.25), TimeSpan(0, 15, 0));
    EXPECT_EQ(TimeSpan::FromDays(0.5), TimeSpan(12, 0, 0));
    // Not-a-number is a bad argument, while values too large, infinity included, count as
    // overflow.
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), engine::ArgumentException);
    EXPECT_THROW(TimeSpan::FromDays(1e20), engine::OverflowException);
    EXPECT_THROW(TimeSpan::FromDays(-std::numeric_limits<double>::infinity()), engine::OverflowException);
}

TEST(TimeSpanTest, ArithmeticOverflowThrows) {
    EXPECT_EQ(TimeSpan(0, 0, 1) + TimeSpan(0, 0, 2), TimeSpan(0, 0, 3));
    EXPECT_EQ(TimeSpan(0, 0, 1) - TimeSpan(0, 0, 2), TimeSpan(0, 0, -1));
    EXPECT_THROW(TimeSpan::MaxValue + TimeSpan(1), engine::OverflowException);
    EXPECT_THROW(TimeSpan::MinValue - TimeSpan(1), engine::OverflowException);
    // The smallest 64-bit value has no positive counterpart, so negating it must throw.
    EXPECT_THROW(-TimeSpan::MinValue, engine::OverflowException);
}

TEST(TimeSpanTest, ConstantTextForm) {
    struct Case {
        TimeSpan span;
        const char* expected;
    };
    // Days and the seven-digit fraction appear only when they are not zero: 5 ms is 50000 ticks,
    // written .0050000. A negative span gets one leading minus. The smallest span is the hard
    // case, since its magnitude does not fit a signed 64-bit number.
    const Case cases[] = {
        {TimeSpan::Zero, "00:00:00"},
        {TimeSpan(1, 2, 3), "01:02:03"},
        {TimeSpan(1, 2, 3, 4, 5), "1.02:03:04.0050000"},
        {TimeSpan(-15000000), "-00:00:01.5000000"},
        {TimeSpan(1), "00:00:00.0000001"},
        {TimeSpan::MinValue, "-10675199.02:48:05.4775808"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.span.ToString(), c.expected);
}

} // namespace
