#pragma once
// Projects a material onto the surfaces below it (decals, blob shadows). Headless it keeps
// its settings.
#include "engine/core/Object.h"
#include "engine/render/Material.h"

namespace engine {

class Projector : public Cloneable<Projector> {
public:
    // Half the height of the projected area, in world units.
    float orthographicSize = 1.0f;
    Ref<Material> material;

    bool ReceivesCallbacks() const override { return false; }
};

} // namespace engine
