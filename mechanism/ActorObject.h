#pragma once
// Vark::Mechanism::ActorObject: the 3D model of an actor: its scene object and the skeleton
// objects the mechanics use.
#include "engine/anim/HeadLook.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

#include <string>

namespace Vark::Mechanism {

class ActorObject {
public:
    // Takes the first scene object given (later ones only show it again) and finds its bones
    // under "Root_Dummy"; the head look starts switched off.
    void Setting(engine::Ref<engine::Object> playerObject, bool leftHand);
    // The child at the relative path under target; none without target.
    static engine::Ref<engine::Object> FindChild(engine::Ref<engine::Object> target, const std::string& name);
    // Moves to (x, at least 0.0001, z); a NaN x moves nothing and logs an error. bForce changes
    // nothing.
    void SetPosition(engine::Vector3 pos, bool bForce = false);
    // The scene object's world position; zero without it.
    engine::Vector3 GetPosition() const;
    engine::Vector3 GetPlayerPos_YZero() const;
    // The pelvis bone's world position; zero without it.
    engine::Vector3 GetFootStepPos() const;
    engine::Vector3 GetFootStepPos_YZero() const;
    void SetRotation(engine::Quaternion rot);
    // Euler angles in degrees.
    void SetRotation(engine::Vector3 eulerAngles);
    // Faces the point at the object's own height, kept upright.
    void LookAt(engine::Vector3 point);
    // Brings the model to where an animation carried its pelvis, and the pelvis back home.
    void RepositionFootStep();
    void RepositionRootDummy();
    // Forgets every scene object.
    void Remove();
    void UpdateObject() {}

    bool isValid() const { return static_cast<bool>(sceneObject); }
    engine::Ref<engine::Object> throwHand() const { return isLeftHand ? throwHand_L : throwHand_R; }
    engine::Ref<engine::Object> glove() const { return isLeftHand ? glove_R : glove_L; }

    engine::Ref<engine::Object> sceneObject;
    engine::Ref<engine::Object> rootDummy;
    engine::Ref<engine::Object> footStep_byPelvis;
    engine::Ref<engine::Object> throwHand_L;
    engine::Ref<engine::Object> throwHand_R;
    engine::Ref<engine::Object> body;
    engine::Ref<engine::Object> neck;
    engine::Ref<engine::Object> glove_L;
    engine::Ref<engine::Object> glove_R;
    engine::Ref<engine::HeadLook> NewHeadLookComponent;
    bool isLeftHand = false;
};

} // namespace Vark::Mechanism
