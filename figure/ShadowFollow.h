#pragma once
// ShadowFollow: keeps its object on the ground under the target, every rendered frame.
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class ShadowFollow : public engine::Cloneable<ShadowFollow> {
public:
    void Update() override;

    bool On = true;
    engine::Ref<engine::Transform> TargetPlacement;
};
