#pragma once
// Vark::Mechanism::ActorObject: the 3D model of an actor: its scene object and the skeleton
// objects the mechanics use.
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace Vark::Mechanism {

class ActorObject {
public:
    void Setting(engine::Ref<engine::Object> playerObject, bool leftHand);
    // The scene object's world position; zero without it.
    engine::Vector3 GetPosition() const;
    // The pelvis bone's world position; zero without it.
    engine::Vector3 GetFootStepPos() const;
    // Moves to (x, at least 0.0001, z); a NaN x moves nothing and logs an error.
    void SetPosition(engine::Vector3 pos, bool bForce = false);
    void SetRotation(engine::Quaternion rot);
    void SetRotation(engine::Vector3 eulerAngles);
    // Faces the point at the object's own height, kept upright.
    void LookAt(engine::Vector3 point);
    void Remove();
    bool isValid() const { return static_cast<bool>(sceneObject); }
    engine::Ref<engine::Object> throwHand() const { return isLeftHand ? throwHand_L : throwHand_R; }
    engine::Ref<engine::Object> glove() const { return isLeftHand ? glove_R : glove_L; }

    engine::Ref<engine::Object> sceneObject;
    engine::Ref<engine::Object> footStep_byPelvis;
    engine::Ref<engine::Object> throwHand_L;
    engine::Ref<engine::Object> throwHand_R;
    engine::Ref<engine::Object> glove_L;
    engine::Ref<engine::Object> glove_R;
    bool isLeftHand = false;
};

} // namespace Vark::Mechanism
