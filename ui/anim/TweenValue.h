#pragma once
// Unit::TweenValue: one number from a start to an end value over a time, stepped every frame on
// the frame's real duration (whatever the game's speed, also paused), each value reported to
// onPlaying and the end value to onFinish.
//
//   gauge->onPlaying = [](float v) { ... };
//   gauge->Play(0, 1000, 1.5f);
#include "engine/core/Object.h"

#include <functional>

namespace Unit {

class TweenValue : public engine::Cloneable<TweenValue> {
public:
    using Callback = std::function<void(float)>;

    // Progress per second: 1 / time.
    float timeValue = 0;
    float startValue = 0;
    float endValue = 0;
    // 0..1.
    float deltaValue = 0;
    bool isPlaying = false;
    Callback onPlaying;
    Callback onFinish;

    // A time at or below 0 reaches the end on the next frame.
    void Play(float start, float end, float time);
    // Stops where it is.
    void Stop() { isPlaying = false; }
    // Stops, every number 0, no callbacks.
    void Reset();

    void Update() override;
    // One step of that real duration.
    void Step(float realDelta);
};

} // namespace Unit
