#pragma once
// A polled timer: calls its action once expired; a repeating one re-arms from the poll.
#include "app/ExpireTimer.h"

#include <functional>

class ActionTimer {
public:
    ActionTimer(int timeSec, std::function<void()> action, bool isRepeat);
    void Refresh(int timeSec, std::function<void()> action);
    // The poll, called every frame by the owner.
    void Action();
    void Expire();
    bool isRepeat() const { return isRepeat_; }
    void SetRepeat(bool repeat) { isRepeat_ = repeat; }
    bool isExpire() const { return timeSec >= 1 && remainTimer.isExpire(); }
    bool isStart() const { return isStart_; }
    int TimeSec() const { return timeSec; }

private:
    int timeSec = 0;
    bool isStart_ = false;
    bool isRepeat_ = false;
    ExpireTimer remainTimer;
    std::function<void()> action;
};
