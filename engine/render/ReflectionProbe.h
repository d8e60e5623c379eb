#pragma once
// A reflection probe: the cube texture nearby surfaces reflect and how strongly.
#include "engine/core/Enum.h"
#include "engine/core/Object.h"
#include "engine/render/Cubemap.h"

namespace engine {

ENGINE_ENUM(ReflectionProbeMode, (Baked, 0), (Realtime, 1), (Custom, 2))

class ReflectionProbe : public Cloneable<ReflectionProbe> {
public:
    float intensity = 1.0f;
    ReflectionProbeMode mode = ReflectionProbeMode::Baked;
    // The cube texture a Custom probe reflects.
    Ref<Cubemap> customBakedTexture;

    bool ReceivesCallbacks() const override { return false; }
};

} // namespace engine
