#pragma once
// A date and time of day in 100-ns ticks since 0001-01-01 00:00:00, with a kind.
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/TimeSpan.h"

namespace engine {

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr int64_t MaxTicks = 3155378975999999999; // 9999-12-31 23:59:59.9999999
    static const DateTime MinValue;
    static const DateTime MaxValue;

    constexpr DateTime() = default;
    // Ticks outside [0, MaxTicks] throw ArgumentOutOfRangeException.
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // An invalid date or time throws ArgumentOutOfRangeException.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    // 1970-01-01 00:00:00 plus `seconds`, no time-zone conversion.
    static DateTime FromUnixSeconds(int64_t seconds);
    // Days since 1899-12-30, the fraction being the time of day (also for negative dates).
    static DateTime FromOADate(double days);
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    constexpr int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    engine::DayOfWeek DayOfWeek() const;
    int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    // Fractions are rounded to the nearest millisecond; a result out of range throws
    // ArgumentOutOfRangeException.
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    DateTime AddTicks(int64_t value) const;
    DateTime Add(TimeSpan value) const { return AddTicks(value.Ticks()); }

    DateTime operator+(TimeSpan value) const { return AddTicks(value.Ticks()); }
    DateTime operator-(TimeSpan value) const { return AddTicks(-value.Ticks()); }
    TimeSpan operator-(const DateTime& other) const { return TimeSpan(ticks_ - other.ticks_); }
    // Compares the instants' ticks only, whatever their kinds.
    bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

    // Unspecified counts as UTC for ToLocal and as local for ToUtc; clamped to the valid range.
    DateTime ToLocal(TimeSpan utcOffset) const;
    DateTime ToUtc(TimeSpan utcOffset) const;
    // Before 0100-01-01 (other than the zero date) throws OverflowException.
    double ToOADate() const;

    // Tokens yyyy MM dd HH mm ss and f..fffffff (fraction digits, truncated); other characters
    // are literal. An empty format gives "MM/dd/yyyy HH:mm:ss".
    std::string ToString(std::string_view format = {}) const;

private:
    constexpr DateTime(int64_t ticks, DateTimeKind kind, int) : ticks_(ticks), kind_(kind) {}
    void DatePart(int& year, int& month, int& day) const;

    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MinValue{0, DateTimeKind::Unspecified, 0};
inline constexpr DateTime DateTime::MaxValue{DateTime::MaxTicks, DateTimeKind::Unspecified, 0};

} // namespace engine
