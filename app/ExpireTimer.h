#pragma once
// An expiry instant on the device's local clock, with the remaining time and its text. A
// change of the device clock moves every expiry. The default value counts as expired.
#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"

#include <string>

struct ExpireTimer {
    engine::DateTime expireTime = engine::DateTime::MinValue;

    engine::TimeSpan remainTime() const;
    int days() const { return remainTime().Days(); }
    int hours() const { return remainTime().Hours(); }
    int minutes() const { return remainTime().Minutes(); }
    int seconds() const { return remainTime().Seconds(); }
    double totalDays() const { return remainTime().TotalDays(); }
    double totalHours() const { return remainTime().TotalHours(); }
    double totalMinutes() const { return remainTime().TotalMinutes(); }
    double totalSeconds() const { return remainTime().TotalSeconds(); }
    bool isExpire() const;

    // now + seconds; minus / plus the largest float give the earliest / latest date.
    void Active(float seconds);
    void Active(const engine::TimeSpan& span);
    void Active(int seconds);
    void Active(int hours, int minutes, int seconds);
    // "" after expiry; else texts 1100054 (days, hours), 1100055 (hours, minutes),
    // 1100056 (minutes, seconds) or 1100057 (seconds) in the current language.
    std::string GetRemainTimeToString() const;
};
