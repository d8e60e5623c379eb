#pragma once
// The wall clock. It follows the real clock (unscaled time plus injected jumps) from a start
// date, so it never reads the machine's time; tests set, pin and jump it.
#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"

namespace engine {

class Clock {
public:
    // Local time (kind Local).
    static DateTime Now();
    // Now() minus the UTC offset (kind Utc).
    static DateTime UtcNow();
    static TimeSpan UtcOffset();

    // Tests. A UTC value is taken to local time with the current offset; pinned, the clock
    // stays at the new value.
    static void SetNow(const DateTime& now);
    static void SetUtcOffset(TimeSpan offset);
    // Pinned, the wall clock stands still; unpinned, it goes on from where it stood.
    static void PinWall(bool pinned);
    // The real and wall clocks jump without frames running (a stalled or suspended phone).
    static void AdvanceReal(double seconds);

    // Engine start: 2025-01-01 12:00:00 local, offset 0, following real time.
    static void Reset();
};

} // namespace engine
