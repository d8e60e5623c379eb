#pragma once
// The scene-wide look: ambient light and the sky material.
#include "engine/core/Color.h"
#include "engine/render/Material.h"

#include <memory>

namespace engine {

class RenderSettings {
public:
    static Color ambientLight();
    static void SetAmbientLight(Color color);

    static Ref<Material> skybox();
    static void SetSkybox(const Ref<Material>& material);
    // A material made for the sky (a copy code changes freely): kept until the engine restarts.
    static Ref<Material> SetSkybox(std::unique_ptr<Material> material);

    // Engine start: ambient (0.2, 0.2, 0.2, 1), no sky.
    static void Reset();
};

} // namespace engine
