#include "ui/anim/TweenValue.h"

#include "engine/core/Time.h"

#include <cmath>
#include <limits>

namespace Unit {

void TweenValue::Play(float start, float end, float time) {
    startValue = start;
    endValue = end;
    deltaValue = 0;
    timeValue = time > 0 ? 1.0f / time : std::numeric_limits<float>::infinity();
    isPlaying = true;
}

void TweenValue::Reset() {
    isPlaying = false;
    timeValue = startValue = endValue = deltaValue = 0;
    onPlaying = nullptr;
    onFinish = nullptr;
}

void TweenValue::Update() {
    if (!isPlaying) return;
    // The scaled delta over the scale is the real one; at scale 0 the quotient has no value.
    const float scale = engine::Time::TimeScale();
    Step(scale > 0 ? engine::Time::DeltaTime() / scale : engine::Time::UnscaledDeltaTime());
}

void TweenValue::Step(float realDelta) {
    const float step = realDelta * timeValue;
    deltaValue = std::isfinite(step) ? std::min(1.0f, deltaValue + step) : 1.0f;
    const float value = deltaValue >= 1 ? endValue : startValue + (endValue - startValue) * deltaValue;
    if (value == endValue) {
        isPlaying = false;
        if (onFinish) onFinish(value);
    } else if (onPlaying) {
        onPlaying(value);
    }
}

} // namespace Unit
