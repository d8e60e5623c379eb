/*
 * Refresh arms a countdown, and the polled Action runs the callback and then re-arms the timer or
 * clears it through Expire.
 */
#include "app/ActionTimer.h"

#include "engine/core/Clock.h"

ActionTimer::ActionTimer(int sec, std::function<void()> fn, bool repeat) : isRepeat_(repeat) { Refresh(sec, std::move(fn)); }

void ActionTimer::Refresh(int sec, std::function<void()> fn) {
    timeSec = sec;
    action = std::move(fn);
    remainTimer.Active(timeSec);
    isStart_ = true;
}

void ActionTimer::Action() {
    // A period of zero or less does not fire, even once the countdown has expired.
    if (!isStart_ || timeSec <= 0 || !remainTimer.isExpire()) return;
    if (action) action();
    if (isRepeat_)
        remainTimer.Active(timeSec);  // the next period counts from this poll
    else
        Expire();
}

void ActionTimer::Expire() {
    timeSec = 0;
    isStart_ = false;
    action = nullptr;
    remainTimer.expireTime = engine::Clock::Now();
}
