/*
 * Converts between one count of 100-ns ticks and calendar fields, Unix seconds, OLE automation
 * dates and text. The date constructor turns a date into a day number through cumulative month
 * tables, and DatePart undoes that for the year, month and day. The private three-argument
 * constructor checks nothing, so its callers pass ticks they have already checked or clamped.
 * Arithmetic and conversions return new values and leave the object unchanged.
 */
#include "engine/core/DateTime.h"

#include <charconv>
#include <cmath>

#include "engine/core/Exception.h"

namespace engine {
namespace {

// Gregorian cycle lengths: 1461 days in 4 years, 36524 in 100 because a century year is normally
// no leap year, 146097 in 400 because every fourth century year is one.
constexpr int kDaysPerYear = 365;
constexpr int kDaysPer4Years = kDaysPerYear * 4 + 1;
constexpr int kDaysPer100Years = kDaysPer4Years * 25 - 1;
constexpr int kDaysPer400Years = kDaysPer100Years * 4 + 1;
constexpr int64_t kDaysTo1899 = 693593; // 0001-01-01 to 1899-12-30, the OLE date zero
constexpr int64_t kDaysTo10000 = 3652059;
constexpr int64_t kMillisecondsPerDay = 86400000;
constexpr int64_t kMaxMilliseconds = kDaysTo10000 * kMillisecondsPerDay;
constexpr int64_t kUnixEpochTicks = 621355968000000000;
constexpr int64_t kOADateOffsetTicks = kDaysTo1899 * TimeSpan::TicksPerDay;
constexpr int64_t kOADateMinTicks = (kDaysPer100Years - kDaysPerYear) * TimeSpan::TicksPerDay; // 0100-01-01

// Entry m - 1 holds the days before month m. The thirteenth entry, the year's length, lets
// December be treated like the other months in DaysInMonth and ends the search in DatePart.
constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

[[noreturn]] void ThrowUnrepresentable() {
    throw ArgumentOutOfRangeException("The added or subtracted value results in an un-representable DateTime.");
}

int64_t CheckedTicks(int64_t ticks) {
    if (ticks < 0 || ticks > DateTime::MaxTicks)
        throw ArgumentOutOfRangeException("Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
    return ticks;
}

int64_t Clamp(int64_t ticks) {
    return ticks < 0 ? 0 : ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks;
}

void AppendPadded(std::string& out, int64_t value, int width) {
    char digits[24];
    auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    // Zeros go in front up to the width, so 7 at width 2 gives 07; a longer value is not cut.
    for (int n = static_cast<int>(end - digits); n < width; ++n) out += '0';
    out.append(digits, end);
}

} // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(CheckedTicks(ticks)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : kind_(kind) {
    // The month is tested before DaysInMonth is called, which would otherwise throw its own
    // message.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        throw ArgumentOutOfRangeException("Year, Month, and Day parameters describe an un-representable DateTime.");
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        throw ArgumentOutOfRangeException("Hour, Minute, and Second parameters describe an un-representable DateTime.");
    if (millisecond < 0 || millisecond > 999)
        throw ArgumentOutOfRangeException("Valid values are between 0 and 999, inclusive.");
    const int64_t y = year - 1;
    const int* daysToMonth = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    // Full years at 365 days, plus their leap days, plus the days of the current year. For
    // 2000-03-01, y is 1999: 729635 + 499 - 19 + 4 = 730119, and 60 + 1 - 1 more gives 730179.
    const int64_t days = y * 365 + y / 4 - y / 100 + y / 400 + daysToMonth[month - 1] + day - 1;
    ticks_ = days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
             second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    constexpr int64_t minSeconds = -kUnixEpochTicks / TimeSpan::TicksPerSecond;
    constexpr int64_t maxSeconds = MaxTicks / TimeSpan::TicksPerSecond - kUnixEpochTicks / TimeSpan::TicksPerSecond;
    if (seconds < minSeconds || seconds > maxSeconds)
        throw ArgumentOutOfRangeException("Valid values are between -62135596800 and 253402300799, inclusive.");
    return DateTime(seconds * TimeSpan::TicksPerSecond + kUnixEpochTicks);
}

DateTime DateTime::FromOADate(double days) {
    // The negated comparisons also reject NaN, for which every ordering test is false.
    if (!(days < 2958466.0) || !(days > -657435.0)) throw ArgumentException("Not a legal OleAut date.");
    // The half millisecond makes the final truncating cast round to the nearest one. For -1.25 the
    // product is -108000000 ms; turning the quarter day forward gives -64800000 ms, which is
    // 1899-12-29 06:00.
    double milliseconds = days * kMillisecondsPerDay + (days >= 0 ? 0.5 : -0.5);
    // A negative date counts its days backward but its time of day forward.
    if (milliseconds < 0) milliseconds -= std::fmod(milliseconds, static_cast<double>(kMillisecondsPerDay)) * 2;
    milliseconds += static_cast<double>(kOADateOffsetTicks / TimeSpan::TicksPerMillisecond);
    if (milliseconds < 0 || milliseconds >= static_cast<double>(kMaxMilliseconds))
        throw ArgumentException("Not a legal OleAut date.");
    return DateTime(static_cast<int64_t>(milliseconds) * TimeSpan::TicksPerMillisecond);
}

bool DateTime::IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) throw ArgumentOutOfRangeException("Month must be between one and twelve.");
    const int* daysToMonth = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    return daysToMonth[month] - daysToMonth[month - 1];
}

// Peels 400-, 100-, 4- and 1-year cycles off the day number, leaving the zero-based day of the
// year in n. Day 730179 gives the quotients 4, 3, 24 and 3 with n = 60: the year is 1600 + 300 +
// 96 + 3 + 1 = 2000.
void DateTime::DatePart(int& year, int& month, int& day) const {
    int n = static_cast<int>(ticks_ / TimeSpan::TicksPerDay);
    const int y400 = n / kDaysPer400Years;
    n -= y400 * kDaysPer400Years;
    int y100 = n / kDaysPer100Years;
    if (y100 == 4) y100 = 3; // the last day of a 400-year cycle
    n -= y100 * kDaysPer100Years;
    const int y4 = n / kDaysPer4Years;
    n -= y4 * kDaysPer4Years;
    int y1 = n / kDaysPerYear;
    if (y1 == 4) y1 = 3; // the last day of a leap year
    n -= y1 * kDaysPerYear;
    year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
    // The fourth year of a group is a leap year, except in a century's last group (y4 is 24),
    // where only the last century of the 400-year cycle has one.
    const bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
    const int* daysToMonth = leap ? kDaysToMonth366 : kDaysToMonth365;
    // No month exceeds 31 days, so n / 32 never overshoots and the loop only moves forward. With n
    // = 60 in a leap year the guess is 2, and 60 >= 60 moves it to 3, March.
    int m = (n >> 5) + 1;
    while (n >= daysToMonth[m]) ++m;
    month = m;
    day = n - daysToMonth[m - 1] + 1;
}

int DateTime::Year() const {
    int year, month, day;
    DatePart(year, month, day);
    return year;
}

int DateTime::Month() const {
    int year, month, day;
    DatePart(year, month, day);
    return month;
}

int DateTime::Day() const {
    int year, month, day;
    DatePart(year, month, day);
    return day;
}

int DateTime::DayOfYear() const {
    int year, month, day;
    DatePart(year, month, day);
    return (IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365)[month - 1] + day;
}

engine::DayOfWeek DateTime::DayOfWeek() const {
    // Day 0, 0001-01-01, is a Monday, which the enum numbers 1.
    return static_cast<engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const {
    return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_, 0);
}

DateTime DateTime::AddMilliseconds(double value) const {
    // With the truncating cast below, halves round away from zero: 1.5 becomes 2, -1.5 becomes -2.
    // The limit test must precede the cast and the multiplication to keep both in range; its
    // negated form also refuses NaN.
    const double milliseconds = value + (value >= 0 ? 0.5 : -0.5);
    if (!(std::fabs(milliseconds) < static_cast<double>(kMaxMilliseconds))) ThrowUnrepresentable();
    return AddTicks(static_cast<int64_t>(milliseconds) * TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::AddSeconds(double value) const { return AddMilliseconds(value * 1000); }
DateTime DateTime::AddMinutes(double value) const { return AddMilliseconds(value * 60000); }
DateTime DateTime::AddHours(double value) const { return AddMilliseconds(value * 3600000); }
DateTime DateTime::AddDays(double value) const { return AddMilliseconds(value * 86400000); }

DateTime DateTime::AddTicks(int64_t value) const {
    int64_t ticks = 0;
    // Tests for 64-bit overflow as well as the valid range, because the constructor used below
    // checks neither.
    if (__builtin_add_overflow(ticks_, value, &ticks) || ticks < 0 || ticks > MaxTicks) ThrowUnrepresentable();
    return DateTime(ticks, kind_, 0);
}

DateTime DateTime::ToLocal(TimeSpan utcOffset) const {
    if (kind_ == DateTimeKind::Local) return *this;
    return DateTime(Clamp(ticks_ + utcOffset.Ticks()), DateTimeKind::Local, 0);
}

DateTime DateTime::ToUtc(TimeSpan utcOffset) const {
    if (kind_ == DateTimeKind::Utc) return *this;
    return DateTime(Clamp(ticks_ - utcOffset.Ticks()), DateTimeKind::Utc, 0);
}

double DateTime::ToOADate() const {
    int64_t ticks = ticks_;
    if (ticks == 0) return 0.0;
    if (ticks < TimeSpan::TicksPerDay) ticks += kOADateOffsetTicks; // a time alone counts from the zero date
    if (ticks < kOADateMinTicks) throw OverflowException("Not a legal OleAut date.");
    int64_t milliseconds = (ticks - kOADateOffsetTicks) / TimeSpan::TicksPerMillisecond;
    if (milliseconds < 0) {
        // Reverses the turn made in FromOADate: -64800000 ms is its own remainder, and subtracting
        // 2 * 21600000 gives -108000000 ms, or -1.25 days.
        const int64_t fraction = milliseconds % kMillisecondsPerDay;
        if (fraction != 0) milliseconds -= (kMillisecondsPerDay + fraction) * 2;
    }
    return static_cast<double>(milliseconds) / kMillisecondsPerDay;
}

std::string DateTime::ToString(std::string_view format) const {
    if (format.empty()) format = "MM/dd/yyyy HH:mm:ss";
    int year, month, day;
    DatePart(year, month, day);
    std::string out;
    out.reserve(format.size() + 8);
    // Each branch must advance i or the loop would not end; twoDigits does it for the two-letter
    // tokens. A lone M or d matches no token and is copied.
    for (size_t i = 0; i < format.size();) {
        const std::string_view rest = format.substr(i);
        auto twoDigits = [&](int value) {
            AppendPadded(out, value, 2);
            i += 2;
        };
        if (rest.starts_with("yyyy")) {
            AppendPadded(out, year, 4);
            i += 4;
        } else if (rest.starts_with("MM")) {
            twoDigits(month);
        } else if (rest.starts_with("dd")) {
            twoDigits(day);
        } else if (rest.starts_with("HH")) {
            twoDigits(Hour());
        } else if (rest.starts_with("mm")) {
            twoDigits(Minute());
        } else if (rest.starts_with("ss")) {
            twoDigits(Second());
        } else if (rest[0] == 'f') {
            int digits = 0;
            while (digits < 7 && digits < static_cast<int>(rest.size()) && rest[digits] == 'f') ++digits;
            // For 50 ms the fraction is 500000 ticks; with fff four divisions leave 50, padded to
            // 050. An eighth f in a row starts a new token.
            int64_t fraction = ticks_ % TimeSpan::TicksPerSecond;
            for (int drop = 7 - digits; drop > 0; --drop) fraction /= 10;
            AppendPadded(out, fraction, digits);
            i += static_cast<size_t>(digits);
        } else {
            out += rest[0];
            ++i;
        }
    }
    return out;
}

} // namespace engine
