#pragma once
// Unscaled time since the application started and of the last frame, ignoring the time scale.
#include "engine/core/Time.h"

class RealTime {
public:
    static float time() { return engine::Time::UnscaledTime(); }
    static float deltaTime() { return engine::Time::UnscaledDeltaTime(); }
};
