#pragma once
// AnimationEventHandler: adds an event at a fraction of its object's clip that runs the actions
// wired up on the component.
#include "engine/anim/ClipAnimation.h"
#include "engine/core/Object.h"

#include <functional>
#include <vector>

class AnimationEventHandler : public engine::Cloneable<AnimationEventHandler> {
public:
    using OnAnimationEvent = std::vector<std::function<void()>>;

    void Awake() override;
    void OnEvent();

    engine::Ref<engine::ClipAnimation> animation;
    engine::AnimationEvent eventHandle;
    OnAnimationEvent aniEvent;
    // Fraction 0 to 1 of the clip length.
    float eventTime = 0;
    int groupNo = 0;
};
