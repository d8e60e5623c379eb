#pragma once
// TweenAlpha: pulses the alpha of the graphic on its own object between 0.3 and 1, rising at
// tweenMulti per second and falling at 0.5 per second after the top.
#include "ui/UIBase.h"

class TweenAlpha : public engine::Cloneable<TweenAlpha, UIBase> {
public:
    float alpha = 0.3f;
    // Template values; the pulse keeps its fixed bounds.
    float minAlpha = 0.3f;
    float maxAlpha = 1.0f;
    // Alpha change per second.
    float tweenMulti = 0.5f;

    void Update() override;
    void Step(float delta);

    static constexpr float kLow = 0.3f;
    static constexpr float kHigh = 1.0f;
    static constexpr float kSpeed = 0.5f;
};
