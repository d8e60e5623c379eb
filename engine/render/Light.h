#pragma once
// A light. Headless it keeps its settings for the code that drives the stadium's look.
#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {

ENGINE_ENUM(LightType, (Spot, 0), (Directional, 1), (Point, 2))
ENGINE_ENUM(LightShadows, (None, 0), (Hard, 1), (Soft, 2))

class Light : public Cloneable<Light> {
public:
    LightType type = LightType::Directional;
    Color color = Color::white;
    float intensity = 1.0f;
    // 0 (no shadow) .. 1 (full shadow).
    float shadowStrength = 1.0f;
    LightShadows shadows = LightShadows::None;

    void OnEnable() override;
    void OnDisable() override;
    bool ReceivesCallbacks() const override { return false; }

    // Enabled lights active in the hierarchy, in creation order.
    static const std::vector<Ref<Light>>& Live();
    // Engine start.
    static void Reset();
};

} // namespace engine
