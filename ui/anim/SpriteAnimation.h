#pragma once
// Unit::SpriteAnimation: plays a list of sprites on an image at a frame rate, once or looping,
// on real time by default (so it runs while the game is paused). At most one frame changes per
// rendered frame; a negative rate plays the list backwards.
#include "engine/core/Asset.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

#include <vector>

namespace Unit {

class SpriteAnimation : public engine::Cloneable<SpriteAnimation> {
public:
    engine::Ref<engine::Image> target;
    std::vector<engine::Ref<engine::Sprite>> frames;
    float framerate = 20;
    int startFrame = 0;
    bool isAutoPlay = true;
    bool isIgnorTimeScale = true;
    bool isLoop = true;
    bool isPlaying = false;
    int frameIndex = 0;
    // The clock at which the next frame is due.
    double mUpdate = 0;

    void Play();
    void Stop();
    void Reset();
    // The value wrapped into 0..count−1; 0 for a count below 1.
    static int RepeatIndex(int value, int count);
    void UpdateSprite();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    double Now() const;
};

} // namespace Unit
