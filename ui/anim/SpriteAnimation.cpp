#include "ui/anim/SpriteAnimation.h"

#include "engine/core/Time.h"

#include <cmath>

namespace Unit {

void SpriteAnimation::Play() {
    if (target) isPlaying = true;
}

void SpriteAnimation::Stop() {
    if (target) isPlaying = false;
}

void SpriteAnimation::Reset() {
    isPlaying = false;
    frameIndex = startFrame;
}

int SpriteAnimation::RepeatIndex(int value, int count) {
    if (count < 1) return 0;
    value %= count;
    return value < 0 ? value + count : value;
}

void SpriteAnimation::Start() {
    if (!isAutoPlay) return;
    Reset();
    Play();
}

void SpriteAnimation::OnEnable() {
    if (isAutoPlay) Play();
}

void SpriteAnimation::OnDisable() {
    Stop();
    Reset();
}

double SpriteAnimation::Now() const {
    return isIgnorTimeScale ? engine::Time::RealtimeSinceStartupAsDouble() : static_cast<double>(engine::Time::GameTime());
}

void SpriteAnimation::Update() {
    if (!isPlaying || frames.empty()) return;
    const double now = Now();
    // Clocks are sums of frame deltas: a due time reached exactly may read a little short.
    if (now <= mUpdate - engine::TimeControl::kDueTolerance) return;
    mUpdate = now;
    const int count = static_cast<int>(frames.size());
    const int index = framerate < 0 ? frameIndex - 1 : frameIndex + 1;
    if (!isLoop && (index < 0 || index >= count)) {
        isPlaying = false;
        return;
    }
    frameIndex = RepeatIndex(index, count);
    UpdateSprite();
}

void SpriteAnimation::UpdateSprite() {
    if (framerate != 0) mUpdate = Now() + std::abs(1.0 / framerate);
    const int index = RepeatIndex(frameIndex, static_cast<int>(frames.size()));
    if (target && !frames.empty()) target->sprite = frames[static_cast<size_t>(index)];
}

} // namespace Unit
