/*
 * Builds, combines and prints time intervals held as a single signed 64-bit tick count. The
 * floating point factories share one rounding and range check that works in whole milliseconds,
 * while the component constructor sums in integers. Arithmetic is checked, so a result that does
 * not fit throws rather than wrapping. ToString splits the magnitude into fields and writes the
 * sign separately.
 */
#include "engine/core/TimeSpan.h"

#include <charconv>
#include <cmath>

#include "engine/core/Exception.h"

namespace engine {
namespace {

// .NET-style rounding to whole milliseconds, half away from zero.
TimeSpan Interval(double value, double millisecondsPerUnit) {
    // NaN is tested first because it would pass both range comparisons below.
    if (std::isnan(value)) throw ArgumentException("TimeSpan does not accept floating point Not-a-Number values.");
    // The cast further down cuts toward zero, so half a unit is added away from zero first: 1.5
    // becomes 2.0 and gives 2 ms, -1.5 gives -2 ms, and 2.4 becomes 2.9 and still gives 2 ms.
    const double milliseconds = value * millisecondsPerUnit + (value >= 0 ? 0.5 : -0.5);
    constexpr double maxMilliseconds = static_cast<double>(INT64_MAX / TimeSpan::TicksPerMillisecond);
    // Must come before the cast, since converting an out-of-range double to an integer is
    // undefined. It also stops infinities and keeps the multiplication by ticks from overflowing.
    if (milliseconds > maxMilliseconds || milliseconds < -maxMilliseconds)
        throw OverflowException("TimeSpan overflowed because the duration is too long.");
    return TimeSpan(static_cast<int64_t>(milliseconds) * TimeSpan::TicksPerMillisecond);
}

void AppendPadded(std::string& out, int64_t value, int width) {
    char digits[24];
    auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    // Pads with leading zeros up to the width and never cuts a longer number: 5 at width 2 gives
    // "05", 123 gives "123".
    for (int n = static_cast<int>(end - digits); n < width; ++n) out += '0';
    out.append(digits, end);
}

[[noreturn]] void ThrowTooLong() {
    throw OverflowException("TimeSpan overflowed because the duration is too long.");
}

} // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    // Each product is widened to 64 bits, so the sum in milliseconds fits for any int arguments;
    // only the later scaling to ticks can overflow. For 1 day, 2 hours and -30 minutes the seconds
    // are 86400 + 7200 - 1800 = 91800.
    const int64_t total = (static_cast<int64_t>(days) * 3600 * 24 + static_cast<int64_t>(hours) * 3600 +
                           static_cast<int64_t>(minutes) * 60 + seconds) * 1000 + milliseconds;
    if (total > INT64_MAX / TicksPerMillisecond || total < INT64_MIN / TicksPerMillisecond) ThrowTooLong();
    ticks_ = total * TicksPerMillisecond;
}

TimeSpan TimeSpan::FromDays(double value) { return Interval(value, 86400000.0); }
TimeSpan TimeSpan::FromHours(double value) { return Interval(value, 3600000.0); }
TimeSpan TimeSpan::FromMinutes(double value) { return Interval(value, 60000.0); }
TimeSpan TimeSpan::FromSeconds(double value) { return Interval(value, 1000.0); }
TimeSpan TimeSpan::FromMilliseconds(double value) { return Interval(value, 1.0); }

// Totals multiply by the reciprocal of the unit rather than divide by it; that fixes the last bit.
double TimeSpan::TotalDays() const { return static_cast<double>(ticks_) * (1.0 / TicksPerDay); }
double TimeSpan::TotalHours() const { return static_cast<double>(ticks_) * (1.0 / TicksPerHour); }
double TimeSpan::TotalMinutes() const { return static_cast<double>(ticks_) * (1.0 / TicksPerMinute); }
double TimeSpan::TotalSeconds() const { return static_cast<double>(ticks_) * (1.0 / TicksPerSecond); }
double TimeSpan::TotalMilliseconds() const { return static_cast<double>(ticks_) * (1.0 / TicksPerMillisecond); }

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    int64_t sum = 0;
    if (__builtin_add_overflow(ticks_, other.ticks_, &sum)) ThrowTooLong();
    return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    int64_t difference = 0;
    if (__builtin_sub_overflow(ticks_, other.ticks_, &difference)) ThrowTooLong();
    return TimeSpan(difference);
}

TimeSpan TimeSpan::operator-() const {
    // The minimum has no positive counterpart in 64 bits. Duration negates through here, so it
    // throws for MinValue as well.
    if (ticks_ == INT64_MIN) throw OverflowException("Negating the minimum value of a twos complement number is invalid.");
    return TimeSpan(-ticks_);
}

TimeSpan TimeSpan::Duration() const {
    return ticks_ < 0 ? -*this : *this;
}

std::string TimeSpan::ToString() const {
    std::string out;
    // Work on the magnitude; MinValue's magnitude still fits an unsigned value.
    const uint64_t magnitude = ticks_ < 0 ? 0 - static_cast<uint64_t>(ticks_) : static_cast<uint64_t>(ticks_);
    if (ticks_ < 0) out += '-';
    const uint64_t days = magnitude / TicksPerDay;
    const uint64_t rest = magnitude % TicksPerDay;
    if (days > 0) {
        AppendPadded(out, static_cast<int64_t>(days), 1);
        out += '.';
    }
    AppendPadded(out, static_cast<int64_t>(rest / TicksPerHour), 2);
    out += ':';
    AppendPadded(out, static_cast<int64_t>(rest / TicksPerMinute % 60), 2);
    out += ':';
    AppendPadded(out, static_cast<int64_t>(rest / TicksPerSecond % 60), 2);
    // A whole second prints no fraction. Otherwise the ticks are padded to seven digits to keep
    // their place value: 1 ms is 10000 ticks and prints ".0010000". A span of minus 1 day, 1 hour,
    // 2 minutes and 3.5 seconds prints "-1.01:02:03.5000000".
    if (const uint64_t fraction = rest % TicksPerSecond; fraction != 0) {
        out += '.';
        AppendPadded(out, static_cast<int64_t>(fraction), 7);
    }
    return out;
}

} // namespace engine
