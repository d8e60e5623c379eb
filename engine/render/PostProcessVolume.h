#pragma once
// Applies a post-processing profile: everywhere when global, else near its object, blended by
// weight. Headless it keeps its settings.
#include "engine/core/Object.h"
#include "engine/render/PostProcessProfile.h"

namespace engine {

class PostProcessVolume : public Cloneable<PostProcessVolume> {
public:
    Ref<PostProcessProfile> profile;
    bool isGlobal = false;
    // 0 .. 1.
    float weight = 1.0f;

    bool ReceivesCallbacks() const override { return false; }
};

} // namespace engine
