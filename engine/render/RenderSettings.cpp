/*
 * Keeps the ambient light and the sky material in one static state that the accessors share and
 * Reset replaces whole.
 */
#include "engine/render/RenderSettings.h"

#include <vector>

namespace engine {
namespace {

struct RenderSettingsState {
    Color ambientLight{0.2f, 0.2f, 0.2f, 1.0f};
    Ref<Material> skybox;
    std::vector<std::unique_ptr<Material>> kept;
};

RenderSettingsState& S() {
    static RenderSettingsState state;
    return state;
}

} // namespace

Color RenderSettings::ambientLight() { return S().ambientLight; }
void RenderSettings::SetAmbientLight(Color color) { S().ambientLight = color; }

Ref<Material> RenderSettings::skybox() { return S().skybox; }
void RenderSettings::SetSkybox(const Ref<Material>& material) { S().skybox = material; }

// The handle is taken before the move empties the pointer. Skies set earlier stay in the list, so
// handles to them hold until Reset.
Ref<Material> RenderSettings::SetSkybox(std::unique_ptr<Material> material) {
    Ref<Material> kept(material.get());
    if (material) S().kept.push_back(std::move(material));
    S().skybox = kept;
    return kept;
}

void RenderSettings::Reset() { S() = RenderSettingsState{}; }

} // namespace engine
