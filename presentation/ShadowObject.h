#pragma once
// Vark::Models::Graphics::ShadowObject: a shadow mesh the lighting can show, hide or fade.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Vark::Models::Graphics {

class ShadowObject {
public:
    ShadowObject(engine::Ref<engine::Object> mesh, bool sharedMaterial) : obj(std::move(mesh)), isShared(sharedMaterial) {}

    // Shows or hides; a change time of 0 at once, else a fade (headless: at once).
    void SetActive(bool active, float changeTime);
    bool IsActive() const { return obj && obj->ActiveSelf(); }

    engine::Ref<engine::Object> obj;
    bool isShared = false;
};

} // namespace Vark::Models::Graphics
