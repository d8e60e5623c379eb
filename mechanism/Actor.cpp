#include "mechanism/Actor.h"

#include "mechanism/AniParamFunc.h"

namespace Vark::Mechanism {

Actor::~Actor() {
    // A defender component outlives its actor on the model's scene object: it is unbound.
    if (dPlayer) dPlayer->DetachActor();
}

void Actor::SetPlayerDefault(engine::Ref<engine::Object> sceneObject, PlayerPitcherHand hand, bool bHomeTeam,
                             bool bLeft, int uniqueTID, int card, int uniform) {
    SetPlayerIds(hand, bHomeTeam, bLeft, uniqueTID, card, uniform);
    if (!sceneObject) return;
    if (!model) model = std::make_unique<ActorObject>();
    model->Setting(sceneObject, isLeftHand);
    // The model takes a new figure once its own was destroyed; the animation follows it.
    if (!actorAnim || actorAnim->actorObject != model->sceneObject) actorAnim = std::make_unique<ActorAnimation>(this);
}

void Actor::SetDefenseAI() {
    if (!isDefender()) return;
    if (model && model->sceneObject) {
        dPlayer = model->sceneObject->GetComponent<DPlayer>();
        if (!dPlayer) {
            dPlayer = model->sceneObject->AddComponent<DPlayer>();
            dPlayer->SetPlayer(this);
        }
    } else {
        if (!freeDPlayer) freeDPlayer = std::make_unique<DPlayer>();
        dPlayer = freeDPlayer.get();
        freeDPlayer->SetPlayer(this);
    }
    // Without an animation there is no animator to write to.
    if (!actorAnim) return;
    AniParamFunc::SetBool(this, "LeftHand", !isCatcher() && isLeftHand);
    AniParamFunc::SetBool(this, "Infielder", isInfielder());
}

void Actor::SetRunnerAI() {
    if (!RoleIn(10, 13)) return;
    if (!aiRunner) aiRunner = std::make_unique<RunnerAI>();
    aiRunner->Initialize(this);
    aiRunner->SetPlayerRoleOnly(playerRole);
    if (actorAnim) AniParamFunc::SetBool(this, "bLeft", isLeftHand);
    // A runner without motion (no body) has no state to enter.
    if (aiRunner->motion()) aiRunner->SetRunnerState(runnerState::wait, 0.0f, true);
}

void Actor::SetActive(bool active) {
    if (!model || !model->sceneObject) return;
    model->sceneObject->SetActive(active);
    if (active && actorAnim) actorAnim->ResetStateMachine();
}

void Actor::Reset() {
    if (actorAnim) actorAnim->Reset();
    if (model) model->RepositionFootStep();
    if (actorGraphic) actorGraphic->RepositionFootStep(true);
}

void Actor::Pause() {
    if (actorAnim) actorAnim->Pause();
}

void Actor::UnPause() {
    if (actorAnim) actorAnim->UnPause();
}

void Actor::Remove() {
    if (model) model->Remove();
    if (actorAnim) actorAnim->Remove();
    actorAnim.reset();
    actorGraphic = nullptr;
    model.reset();
    aiRunner.reset();
    // The free-standing defender stays allocated: the defence's slots may still point at it.
    // A defender on a scene object may outlive this actor: it is unbound before it is forgotten.
    if (dPlayer && dPlayer.Get() != freeDPlayer.get() && dPlayer->GetActor() == this) dPlayer->DetachActor();
    dPlayer = engine::Ref<DPlayer>();
}

void Actor::SwitchBatter2RunnerParts() {
    if (actorGraphic) actorGraphic->SwitchBatter2RunnerParts();
}

void Actor::SwitchPartsRole() {
    if (actorGraphic) actorGraphic->SwitchPartsRole(playerRole);
}

void Actor::ExceptActiveParts_Camera(bool active) {
    if (actorGraphic && isCatcher()) actorGraphic->ActiveCacherParts_Camera(active);
}

engine::Ref<engine::Animator> Actor::animator() const {
    return actorAnim ? actorAnim->animator : engine::Ref<engine::Animator>();
}

} // namespace Vark::Mechanism
