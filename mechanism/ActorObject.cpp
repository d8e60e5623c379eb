/*
 * Ties an actor to its scene object and moves that object on the mechanics' behalf. Setting walks
 * the skeleton once and keeps references to the bones found, which the position getters and the
 * Reposition methods then use. Before Setting, or after Remove, getters return zero and moves do
 * nothing.
 */
#include "mechanism/ActorObject.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace Vark::Mechanism {

using engine::Vector3;

void ActorObject::Setting(engine::Ref<engine::Object> playerObject, bool leftHand) {
    if (!playerObject) return;
    // Set before the early return, so a repeated call can change the hand, and with it throwHand()
    // and glove(), while the first object and its bones stay.
    isLeftHand = leftHand;
    if (sceneObject) {
        sceneObject->SetActive(true);
        return;
    }
    sceneObject = playerObject;
    sceneObject->SetActive(true);
    rootDummy = FindChild(sceneObject, "Root_Dummy");
    if (rootDummy) {
        // Visits the whole subtree depth first, the root included. It is a std::function because
        // the lambda has to call itself. If a name occurs twice, the one visited last is kept.
        const std::function<void(engine::Object&)> visit = [&](engine::Object& object) {
            const std::string& name = object.Name();
            if (name == "Bip001 Pelvis") {
                footStep_byPelvis = &object;
                body = &object;
            } else if (name == "Bip001 Neck") {
                neck = &object;
            } else if (name == "L_Hand_throw") {
                throwHand_L = &object;
            } else if (name == "R_Hand_throw") {
                throwHand_R = &object;
            } else if (name == "L_Hand_catch") {
                glove_L = &object;
            } else if (name == "R_Hand_catch") {
                glove_R = &object;
            }
            for (int i = 0; i < object.ChildCount(); ++i) visit(*object.Child(i));
        };
        visit(*rootDummy);
    }
    NewHeadLookComponent = sceneObject->GetComponent<engine::HeadLook>();
    if (NewHeadLookComponent) NewHeadLookComponent->SetEnabled(false);
}

engine::Ref<engine::Object> ActorObject::FindChild(engine::Ref<engine::Object> target, const std::string& name) {
    if (!target) return engine::Ref<engine::Object>();
    return target->FindChild(name);
}

void ActorObject::SetPosition(Vector3 pos, bool) {
    if (std::isnan(pos.x)) {
        engine::Log::Error("Position Error : {NaN, NaN, NaN}");
        return;
    }
    if (!sceneObject) return;
    sceneObject->transform()->SetPosition(Vector3(pos.x, std::max(0.0001f, pos.y), pos.z));
}

Vector3 ActorObject::GetPosition() const {
    if (!sceneObject) return Vector3();
    return sceneObject->transform()->position();
}

Vector3 ActorObject::GetPlayerPos_YZero() const {
    Vector3 pos = GetPosition();
    pos.y = 0.0f;
    return pos;
}

Vector3 ActorObject::GetFootStepPos() const {
    if (!footStep_byPelvis) return Vector3();
    return footStep_byPelvis->transform()->position();
}

Vector3 ActorObject::GetFootStepPos_YZero() const {
    Vector3 pos = GetFootStepPos();
    pos.y = 0.0f;
    return pos;
}

void ActorObject::SetRotation(engine::Quaternion rot) {
    if (sceneObject) sceneObject->transform()->SetRotation(rot);
}

void ActorObject::SetRotation(Vector3 eulerAngles) { SetRotation(engine::Quaternion::Euler(eulerAngles)); }

void ActorObject::LookAt(Vector3 point) {
    if (!sceneObject) return;
    const Vector3 from = GetPosition();
    const Vector3 dir(point.x - from.x, 0.0f, point.z - from.z);
    // The height difference is dropped, so a point straight above or below leaves no direction to
    // look in; the present rotation is kept.
    if (dir.x == 0.0f && dir.z == 0.0f) return;
    SetRotation(engine::Quaternion::LookRotation(dir));
}

void ActorObject::RepositionFootStep() {
    if (!footStep_byPelvis || !sceneObject) return;
    // Read before the root moves, because moving the root carries the pelvis along. With the root
    // at the origin and the pelvis at (2, 1, 3), the root goes to (2, 0, 3).
    const Vector3 pelvis = footStep_byPelvis->transform()->position();
    // Writes the transform directly, so the height becomes exactly 0 and not the 0.0001 minimum of
    // SetPosition.
    sceneObject->transform()->SetPosition(Vector3(pelvis.x, 0.0f, pelvis.z));
    footStep_byPelvis->transform()->SetLocalPosition(Vector3());
}

void ActorObject::RepositionRootDummy() {
    if (!rootDummy || !sceneObject) return;
    // Unlike RepositionFootStep this takes over the height too.
    sceneObject->transform()->SetPosition(rootDummy->transform()->position());
    rootDummy->transform()->SetLocalPosition(Vector3());
}

// Assigning a fresh object also clears isLeftHand and lets the next Setting adopt a new scene
// object and search its bones again.
void ActorObject::Remove() { *this = ActorObject(); }

} // namespace Vark::Mechanism
