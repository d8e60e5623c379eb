#pragma once
// A bare player figure for the play mechanics' tests: a root object with the skeleton objects the
// actor looks for, a head look and an animator whose controller carries the defender's
// parameters and a few states.
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/HeadLook.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"

#include <string>

namespace testing_support {

// The controller of FieldFigure: defender parameters (triggers, ints, bools, floats) and states.
inline engine::Ref<engine::RuntimeAnimatorController> FieldFigureController() {
    const std::string path = "Test/Animator/FieldFigure";
    if (auto loaded = engine::Resources::Load<engine::RuntimeAnimatorController>(path)) return loaded;
    std::string parameters;
    auto add = [&parameters](const char* name, const char* type) {
        if (!parameters.empty()) parameters += ", ";
        parameters += std::string(R"({"name": ")") + name + R"(", "type": ")" + type + R"("})";
    };
    for (const char* name : {"Idle", "PitcherWait", "Turn", "Run", "RunStop", "HitCatch", "Throw", "ThrowCatch",
                             "CatchEnd", "CatchWait", "BaseStep", "GoDugOut", "Juggle", "RoundingReady",
                             "DefenseReady", "tSituationP", "tSituationC", "tEvent", "tCurrBatter", "tRun"})
        add(name, "Trigger");
    for (const char* name : {"nPitcherThrowType", "SituationType", "SituationDetailType", "CatcherCatchType",
                             "CatcherCatchDetailType", "DefenseReadyType", "HitCatchType", "RunStopType", "RunType",
                             "nEventType", "nEventDetailType", "nHitStep", "nStrikeZone", "nSwing", "nBatterValue",
                             "nRunStep", "nRunnerValue", "nRunnerEventValue", "nEndType"})
        add(name, "Int");
    for (const char* name : {"LeftHand", "Infielder", "bLeft", "bPitcherThrow", "bHit", "bCatcherCatch",
                             "bCatcherCatchEnd", "ShouldRotate_OnExit", "bOut", "bBunt", "bReady"})
        add(name, "Bool");
    for (const char* name : {"TurnAngle", "fBlend", "fHitBlendX", "fHitBlendY"}) add(name, "Float");
    const std::string json = R"({"name": "FieldFigure", "parameters": [)" + parameters + R"(],
      "clips": [{"name": "wait", "length": 1}, {"name": "ready", "length": 1}],
      "layers": [{"name": "DEFENDER", "machine": {"states": [{"name": "HD_wait", "clip": "wait"},
        {"name": "INFIELDER_READY1", "clip": "ready"}]}}]})";
    auto registered = engine::Resources::Register(path, engine::AnimatorController::FromJson(json, path));
    return engine::Ref<engine::RuntimeAnimatorController>(registered.Get());
}

// A figure at pos: "Root_Dummy/Bip001 Pelvis" (with the neck, hands and gloves below it) at the
// root's place, a head look and, unless bare, an animator with FieldFigureController.
inline engine::Ref<engine::Object> FieldFigure(const std::string& name, engine::Vector3 pos = engine::Vector3(),
                                               bool withAnimator = true) {
    engine::Ref<engine::Object> root = engine::Object::Create(name);
    auto child = [](engine::Ref<engine::Object> parent, const char* childName) {
        engine::Ref<engine::Object> object = engine::Object::Create(childName);
        object->SetParent(parent, false);
        return object;
    };
    engine::Ref<engine::Object> pelvis = child(child(root, "Root_Dummy"), "Bip001 Pelvis");
    for (const char* bone : {"Bip001 Neck", "L_Hand_throw", "R_Hand_throw", "L_Hand_catch", "R_Hand_catch"})
        child(pelvis, bone);
    root->AddComponent<engine::HeadLook>();
    if (withAnimator) root->AddComponent<engine::Animator>()->SetController(FieldFigureController());
    root->transform()->SetPosition(pos);
    return root;
}

} // namespace testing_support
