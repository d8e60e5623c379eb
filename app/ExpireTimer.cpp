/*
 * Turns a duration into a fixed expiry instant and derives the remaining time from the clock on
 * each call. The Active overloads end in the same saturating addition, so a very long span stops
 * at the latest date instead of wrapping round.
 */
#include "app/ExpireTimer.h"

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "model/Utility.h"

#include <cmath>
#include <limits>

using engine::DateTime;
using engine::TimeSpan;

namespace {

// now + span, saturating at the ends of the date range.
DateTime AddSaturating(const DateTime& now, int64_t ticks) {
    // Compares the span with the room left up to the limit, because adding first could overflow
    // the 64-bit tick count.
    const int64_t nowTicks = now.Ticks();
    if (ticks > 0 && ticks > DateTime::MaxValue.Ticks() - nowTicks) return DateTime::MaxValue;
    if (ticks < 0 && ticks < DateTime::MinValue.Ticks() - nowTicks) return DateTime::MinValue;
    return DateTime(nowTicks + ticks, now.Kind());
}

std::string Text(int id, int a, int b) {
    // Falls back to the unformatted text when the arguments cannot be put into it.
    return engine::TryFormat(Manage::Utility::GetString(id), a, b).value_or(Manage::Utility::GetString(id));
}

} // namespace

TimeSpan ExpireTimer::remainTime() const { return expireTime - engine::Clock::Now(); }

// The expiry instant itself already counts as expired.
bool ExpireTimer::isExpire() const { return expireTime <= engine::Clock::Now(); }

void ExpireTimer::Active(float seconds) {
    constexpr float largest = std::numeric_limits<float>::max();
    if (seconds == -largest) {
        expireTime = DateTime::MinValue;
        return;
    }
    if (seconds == largest) {
        expireTime = DateTime::MaxValue;
        return;
    }
    // The span in ticks, computed in single precision and truncated.
    const float ticks = seconds * 10000000.0f;
    // Converting a float outside the int64_t range is undefined, hence the limits just inside it.
    // NaN gives 0 ticks, which expires at once.
    int64_t whole = 0;
    if (std::isnan(ticks))
        whole = 0;
    else if (ticks >= 9.2e18f)
        whole = std::numeric_limits<int64_t>::max();
    else if (ticks <= -9.2e18f)
        whole = std::numeric_limits<int64_t>::min();
    else
        whole = static_cast<int64_t>(ticks);
    expireTime = AddSaturating(engine::Clock::Now(), whole);
}

void ExpireTimer::Active(const TimeSpan& span) {
    if (span == TimeSpan::MinValue) {
        expireTime = DateTime::MinValue;
        return;
    }
    if (span == TimeSpan::MaxValue) {
        expireTime = DateTime::MaxValue;
        return;
    }
    expireTime = AddSaturating(engine::Clock::Now(), span.Ticks());
}

void ExpireTimer::Active(int seconds) { Active(TimeSpan::FromSeconds(seconds)); }

void ExpireTimer::Active(int hours, int minutes, int seconds) {
    // The sum is formed in double because large hour counts would overflow an int; 1 hour, 30
    // minutes and 15 seconds give 5415.
    Active(TimeSpan::FromSeconds(static_cast<double>(hours) * 3600.0 + minutes * 60.0 + seconds));
}

std::string ExpireTimer::GetRemainTimeToString() const {
    const TimeSpan r = remainTime();
    if (r.TotalSeconds() <= 0) return {};
    // The largest unit that is not zero picks the text: 3700 seconds left gives 1100055 with 1 and
    // 1. Less than a second left still gives 1100057, with 0.
    if (r.Days() >= 1) return Text(1100054, r.Days(), r.Hours());
    if (r.Hours() >= 1) return Text(1100055, r.Hours(), r.Minutes());
    if (r.Minutes() >= 1) return Text(1100056, r.Minutes(), r.Seconds());
    return Text(1100057, r.Seconds(), 0);
}
