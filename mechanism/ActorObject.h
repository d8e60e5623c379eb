#pragma once
// Vark::Mechanism::ActorObject: the 3D model of an actor: its scene object and the skeleton
// objects the mechanics use.
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"

namespace Vark::Mechanism {

class ActorObject {
public:
    // The scene object's world position; zero without it.
    engine::Vector3 GetPosition() const;
    bool isValid() const { return static_cast<bool>(sceneObject); }
    engine::Ref<engine::Object> throwHand() const { return isLeftHand ? throwHand_L : throwHand_R; }

    engine::Ref<engine::Object> sceneObject;
    engine::Ref<engine::Object> throwHand_L;
    engine::Ref<engine::Object> throwHand_R;
    bool isLeftHand = false;
};

} // namespace Vark::Mechanism
