#pragma once
// Sets the scale factor of the root canvas on its object: a constant one, or one that follows
// the screen against a reference resolution. Applied at enable and, after a screen or setting
// change, at the frame start.
#include "engine/core/Enum.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"

namespace engine {

class CanvasScaler : public Cloneable<CanvasScaler> {
public:
    ENGINE_ENUM_IN_CLASS(ScaleMode, int, (ConstantPixelSize, 0), (ScaleWithScreenSize, 1))
    // MatchWidthOrHeight: 2^lerp(log2(w/rw), log2(h/rh), matchWidthOrHeight); Expand: the smaller
    // ratio (the whole reference area shows); Shrink: the larger.
    ENGINE_ENUM_IN_CLASS(ScreenMatchMode, int, (MatchWidthOrHeight, 0), (Expand, 1), (Shrink, 2))

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;
    Vector2 referenceResolution{800, 600};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;

    // The factor these settings give on a screen of that size.
    float ScaleFactorFor(float screenWidth, float screenHeight) const;
    // Sets the canvas's factor now.
    void Handle();

    void OnEnable() override;
    void OnDisable() override;
    bool ReceivesCallbacks() const override { return false; }

    // Frame start: every enabled scaler whose factor changed applies it.
    static void UpdateAll();
    static void ResetAll();
};

} // namespace engine
