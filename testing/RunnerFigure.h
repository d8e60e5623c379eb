#pragma once
// A runner's figure: the root dummy with the pelvis under it, and an animator on the shipped
// offence controller that leaves the root where the mechanics put it.
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"

#include <string>

namespace mechanism_test {

inline engine::Ref<engine::Object> RunnerFigure(int id) {
    engine::Ref<engine::Object> object = engine::Object::Create("Runner" + std::to_string(id));
    engine::Ref<engine::Object> dummy = engine::Object::Create("Root_Dummy");
    dummy->SetParent(object, false);
    engine::Object::Create("Bip001 Pelvis")->SetParent(dummy, false);
    engine::Ref<engine::Animator> animator = object->AddComponent<engine::Animator>();
    animator->applyRootMotion = false;
    animator->SetController(engine::Resources::Load<engine::RuntimeAnimatorController>(
        "Player/Animator/PlayerCommon/Offense/Animator_OFF"));
    return object;
}

} // namespace mechanism_test
