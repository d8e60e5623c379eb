#pragma once
// A whole-second countdown on scaled time with a tick event and an end event.
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/TimeSpan.h"

#include <functional>

class CustomTimerEx : public engine::Cloneable<CustomTimerEx> {
public:
    // Ends a running countdown first. The tick sees fixedSec, fixedSec - 1, ..., 0 in time().
    void StartTimer(int fixedSec, std::function<void()> onEnd, std::function<void()> onTick);
    void Stop() { Clear(); }
    void Clear();
    const engine::TimeSpan& time() const { return time_; }

private:
    engine::RoutineHandle routine;
    engine::TimeSpan time_;
    engine::Routine Countdown(std::function<void()> onEnd, std::function<void()> onTick);
};
