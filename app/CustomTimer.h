#pragma once
// An active flag and accumulated scaled time; its owner decides when to advance it.
#include "engine/core/Time.h"

class CustomTimer {
public:
    bool active = false;
    float time = 0;

    bool Active() const { return active; }
    // Either way, the time starts again from 0.
    void SetActive(bool value) {
        active = value;
        time = 0;
    }
    float Time() const { return time; }
    void SetTime(float value) { time = value; }
    void AddDeltaTime() { time += engine::Time::DeltaTime(); }
};
