#include "engine/core/Clock.h"

#include "engine/core/Time.h"

#include <cmath>

namespace engine {
namespace {

struct ClockState {
    // The local time the clock read at real time `baseReal`.
    DateTime base{2025, 1, 1, 12, 0, 0, 0, DateTimeKind::Local};
    double baseReal = 0;
    TimeSpan utcOffset;
    bool pinned = false;
};

ClockState& S() {
    static ClockState state;
    return state;
}

int64_t TicksSinceBase() {
    const double seconds = Time::RealtimeSinceStartupAsDouble() - S().baseReal;
    return std::llround(seconds * static_cast<double>(TimeSpan::TicksPerSecond));
}

} // namespace

DateTime Clock::Now() {
    const ClockState& s = S();
    if (s.pinned) return s.base;
    return DateTime(s.base.AddTicks(TicksSinceBase()).Ticks(), DateTimeKind::Local);
}

DateTime Clock::UtcNow() { return Now().ToUtc(S().utcOffset); }

TimeSpan Clock::UtcOffset() { return S().utcOffset; }

void Clock::SetNow(const DateTime& now) {
    ClockState& s = S();
    const int64_t local = now.Kind() == DateTimeKind::Utc ? now.ToLocal(s.utcOffset).Ticks() : now.Ticks();
    s.base = DateTime(local, DateTimeKind::Local);
    s.baseReal = Time::RealtimeSinceStartupAsDouble();
}

void Clock::SetUtcOffset(TimeSpan offset) { S().utcOffset = offset; }

void Clock::PinWall(bool pinned) {
    ClockState& s = S();
    if (pinned == s.pinned) return;
    if (pinned) s.base = Now();
    s.baseReal = Time::RealtimeSinceStartupAsDouble();
    s.pinned = pinned;
}

void Clock::AdvanceReal(double seconds) { TimeControl::AdvanceReal(seconds); }

void Clock::Reset() { S() = ClockState{}; }

} // namespace engine
