#pragma once
// AnimationEventHelper: action lists a clip event calls by index.
#include "engine/core/Object.h"

#include <functional>
#include <vector>

class AnimationEventHelper : public engine::Cloneable<AnimationEventHelper> {
public:
    using OnAnimationEvent = std::vector<std::function<void()>>;

    // The list at the index when 0 <= index < count.
    void OnEvent(int index);

    std::vector<OnAnimationEvent> eventLists;
};
