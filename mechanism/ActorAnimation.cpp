/*
 * Drives one actor's animator: chooses its controller, puts its parameters back to a starting
 * state, and pauses or plays it. The constructor finds the animator on the actor's model; Setting
 * then takes a setter, and Refresh wraps that setter's source controller in an override
 * controller. Reset branches by role into defence or offence, while ResetStateMachine ties the
 * state behaviours to the actor.
 */
#include "mechanism/ActorAnimation.h"

#include "app/Log.h"
#include "engine/anim/AnimatorController.h"
#include "mechanism/Actor.h"
#include "mechanism/AniParamFunc.h"
#include "mechanism/behaviours/PlayerStateMachineBase.h"
#include "mechanism/hub/EventManager.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/running/AIFunc.h"
#include "mechanism/types/OFFENSE_EVENT_TYPE.h"

namespace Vark::Mechanism {

namespace {

std::string NameOf(const engine::Ref<engine::Object>& object) { return object ? object->Name() : std::string(); }

} // namespace

// The model must be set up first, as Actor::SetPlayerDefault does; otherwise animator stays empty
// and Pause or ForcePlayAnimation has no effect. SetPlayerDefault later compares actorObject with
// the model's object to decide whether a new wrapper is needed.
ActorAnimation::ActorAnimation(Actor* owner) : actor(owner) {
    if (!actor || !actor->model) return;
    actorObject = actor->model->sceneObject;
    if (!actorObject) return;
    animator = actorObject->GetComponent<engine::Animator>();
    if (animator) return;
    Vark::Log::Error("[ACTOR]", "not exist Animator : {0}", NameOf(actorObject));
    animator = actorObject->AddComponent<engine::Animator>();
}

void ActorAnimation::Setting(std::shared_ptr<ISetter> value) {
    setter = std::move(value);
    if (!setter) return;
    // The setter gets its actor before Refresh asks it for the source and the replacements.
    setter->SetActor(actor);
    Refresh(setter->isRefresh());
}

bool ActorAnimation::Refresh(bool force) {
    engine::Ref<engine::RuntimeAnimatorController> source;
    if (!setter || !setter->FindSrcAnimator(source)) {
        Vark::Log::Error("[ACTOR]", "not exist source Animator : {0}", NameOf(actorObject));
        return false;
    }
    // An unchanged source keeps the current override controller unless the caller forces a
    // rebuild.
    if (!force && animOverrideCtrl && animOverrideCtrl->Source() == source) return true;
    animOverrideCtrl = std::make_unique<engine::AnimatorOverrideController>(source);
    if (animator) animator->SetController(animOverrideCtrl.get());
    if (!setter->ReplaceAnimation()) {
        Vark::Log::Error("[ACTOR]", "failed Replace Animation : {0}", NameOf(actorObject));
        return false;
    }
    // A hidden figure is skipped here; Actor::SetActive runs the same reset when it is shown.
    if (actorObject && actorObject->ActiveInHierarchy()) ResetStateMachine();
    return true;
}

void ActorAnimation::Reset() {
    if (!actor) return;
    const int role = static_cast<int>(actor->playerRole);
    // Roles outside 1 to 13, such as the judges at 14 to 17, are left as they are.
    if (role >= 1 && role <= 9)
        ResetDefence();
    else if (role >= 10 && role <= 13)
        ResetOffense();
}

void ActorAnimation::ResetDefence() {
    if (!actor) return;
    if (actor->dPlayer) actor->dPlayer->Reset(true);
    const E_PLAYER_POSITION role = actor->playerRole;
    if (actor->isPitcher() || actor->isCatcher()) {
        for (const char* name : {"SituationType", "SituationDetailType", "CatcherCatchType", "CatcherCatchDetailType",
                                 "nPitcherThrowType"})
            AniParamFunc::SetInt(actor, name, 0);
        for (const char* name : {"bPitcherThrow", "bHit", "bCatcherCatch", "bCatcherCatchEnd"})
            AniParamFunc::SetBool(actor, name, false);
        Instance::ResetTrigger_Defense(role);
    }
    if (actor->isCatcher()) {
        static const std::string wait = "DEFENDER.CATCHER.C_WAIT.HD_wait";
        ForcePlayAnimation(wait, 0, 0.0f);
    } else if (actor->isPitcher()) {
        // Written after the loop above zeroed it: a runner count of 0 gives 2, a count of 1 or
        // more gives 1.
        AniParamFunc::SetInt(actor, "nPitcherThrowType", AIFunc::GetRunnerCount(RunnerCountType::normal) < 1 ? 2 : 1);
        AniParamFunc::SetTrigger(actor, "PitcherWait");
    } else {
        AniParamFunc::SetTrigger(actor, "Idle");
    }
}

void ActorAnimation::ResetOffense() {
    if (!actor) return;
    Instance::ResetTrigger_Offense(actor->playerRole);
    if (EventManager* events = Instance::EVENT_MANAGER) {
        // The batter's event carries -1, a runner's carries his own role number, for example 12
        // for role 12.
        if (actor->isBatter())
            events->OnEvent_Offense(OFFENSE_EVENT_TYPE::BatterWait, -1);
        else
            events->OnEvent_Offense(OFFENSE_EVENT_TYPE::RunnerWait, static_cast<int>(actor->playerRole));
    }
    for (const char* name : {"bOut", "bBunt", "bReady", "bHit"}) AniParamFunc::SetBool(actor, name, false);
    for (const char* name : {"nEventType", "nEventDetailType", "nHitStep"}) AniParamFunc::SetInt(actor, name, 0);
    // This one goes back to 5, not 0 like the other integers here.
    AniParamFunc::SetInt(actor, "nStrikeZone", 5);
    for (const char* name : {"nSwing", "nBatterValue", "nRunStep", "nRunnerValue", "nRunnerEventValue", "nEndType"})
        AniParamFunc::SetInt(actor, name, 0);
    AniParamFunc::SetFloat(actor, "fHitBlendX", 0.0f);
    AniParamFunc::SetFloat(actor, "fHitBlendY", 0.0f);
}

void ActorAnimation::ResetStateMachine() {
    AniParamFunc::ClearTriggers(actor);
    if (!animator) return;
    // The behaviours are fetched anew on each call, so those of a controller just set by Refresh
    // get the actor too.
    for (PlayerStateMachineBase* behaviour : animator->GetBehaviours<PlayerStateMachineBase>()) behaviour->Initialize(actor);
}

void ActorAnimation::Pause() {
    if (animator) animator->speed = 0.0f;
}

void ActorAnimation::UnPause() {
    // Sets 1 rather than the speed before Pause, so a different earlier speed is not restored.
    if (animator) animator->speed = 1.0f;
}

void ActorAnimation::ForcePlayAnimation(const std::string& szStateName, int layer, float normalizedTime) {
    if (animator) animator->Play(szStateName, layer, normalizedTime);
}

std::string ActorAnimation::GetNoPlayedTrigger() const {
    if (!animator) return std::string();
    // A trigger that still reads true has not been consumed by a transition. The first one in
    // parameter order is returned; an empty string means none is pending.
    for (const engine::AnimatorControllerParameter& parameter : animator->Parameters())
        if (parameter.type == engine::AnimatorControllerParameterType::Trigger && animator->GetBool(parameter.name))
            return parameter.name;
    return std::string();
}

void ActorAnimation::Remove() {
    // The setter is shared and may outlive this wrapper, so its actor pointer is cleared before
    // the setter is released.
    if (setter) setter->SetActor(nullptr);
    animOverrideCtrl.reset();
    actor = nullptr;
    actorObject = engine::Ref<engine::Object>();
    setter.reset();
    animator = engine::Ref<engine::Animator>();
}

} // namespace Vark::Mechanism
