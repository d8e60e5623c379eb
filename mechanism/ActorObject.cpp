#include "mechanism/ActorObject.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace Vark::Mechanism {

void ActorObject::Setting(engine::Ref<engine::Object> playerObject, bool leftHand) {
    sceneObject = playerObject;
    isLeftHand = leftHand;
    if (!sceneObject) return;
    footStep_byPelvis = sceneObject->FindChild("Bip001 Pelvis");
    throwHand_L = sceneObject->FindChild("L_Hand_throw");
    throwHand_R = sceneObject->FindChild("R_Hand_throw");
    glove_L = sceneObject->FindChild("L_Hand_catch");
    glove_R = sceneObject->FindChild("R_Hand_catch");
}

engine::Vector3 ActorObject::GetPosition() const {
    if (!sceneObject) return engine::Vector3();
    return sceneObject->transform()->position();
}

engine::Vector3 ActorObject::GetFootStepPos() const {
    if (!footStep_byPelvis) return engine::Vector3();
    return footStep_byPelvis->transform()->position();
}

void ActorObject::SetPosition(engine::Vector3 pos, bool) {
    if (std::isnan(pos.x)) {
        engine::Log::Error("Position Error : {NaN, NaN, NaN}");
        return;
    }
    if (!sceneObject) return;
    sceneObject->transform()->SetPosition(engine::Vector3(pos.x, std::max(0.0001f, pos.y), pos.z));
}

void ActorObject::SetRotation(engine::Quaternion rot) {
    if (sceneObject) sceneObject->transform()->SetRotation(rot);
}

void ActorObject::SetRotation(engine::Vector3 eulerAngles) { SetRotation(engine::Quaternion::Euler(eulerAngles)); }

void ActorObject::LookAt(engine::Vector3 point) {
    if (!sceneObject) return;
    const engine::Vector3 from = GetPosition();
    const engine::Vector3 dir(point.x - from.x, 0.0f, point.z - from.z);
    if (dir.x == 0.0f && dir.z == 0.0f) return;
    SetRotation(engine::Quaternion::LookRotation(dir));
}

void ActorObject::Remove() { *this = ActorObject(); }

} // namespace Vark::Mechanism
