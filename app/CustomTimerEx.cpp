/*
 * Runs a countdown as a routine on this component: StartTimer ends the previous one, sets the time
 * and starts Countdown, which calls back once per second.
 */
#include "app/CustomTimerEx.h"

using engine::TimeSpan;

void CustomTimerEx::Clear() {
    if (routine.Valid()) engine::StopRoutine(routine);
    routine = {};
    time_ = TimeSpan();
}

void CustomTimerEx::StartTimer(int fixedSec, std::function<void()> onEnd, std::function<void()> onTick) {
    Clear();
    // One second more, because Countdown subtracts before its first tick: 3 is stored as 4 and
    // ticks as 3, 2, 1, 0.
    time_ = TimeSpan::FromSeconds(static_cast<double>(fixedSec) + 1.0);
    routine = engine::StartRoutine(engine::Ref<engine::Component>(this), Countdown(std::move(onEnd), std::move(onTick)));
}

engine::Routine CustomTimerEx::Countdown(std::function<void()> onEnd, std::function<void()> onTick) {
    for (;;) {
        time_ = time_ - TimeSpan::FromSeconds(1);
        if (onTick) onTick();
        // True at 0, so the end event follows the last tick without another wait.
        if (time_.TotalSeconds() < 1.0) {
            if (onEnd) onEnd();
            routine = {};
            time_ = TimeSpan();
            co_return;
        }
        co_await engine::Seconds(1);
    }
}
