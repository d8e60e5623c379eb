#include "mechanism/Actor.h"

namespace Vark::Mechanism {

namespace {

bool InRange(E_PLAYER_POSITION role, int low, int high) {
    const int value = static_cast<int>(role);
    return value >= low && value <= high;
}

} // namespace

void Actor::SetPlayerDefault(engine::Ref<engine::Object> sceneObject, PlayerPitcherHand pitcherHand, bool bHomeTeam,
                             bool bLeft, int uniqueTID, int card, int uniform) {
    pitchHand = pitcherHand;
    isHomeTeam = bHomeTeam;
    isLeftHand = bLeft;
    playerUniqueTID = uniqueTID;
    cardTID = card;
    uniformTID = uniform;
    if (!sceneObject) return;
    if (!model) {
        model = std::make_unique<ActorObject>();
        model->Setting(sceneObject, isLeftHand);
    } else {
        model->isLeftHand = isLeftHand;
    }
    if (!actorAnim) {
        actorAnim = std::make_unique<ActorAnimation>();
        actorAnim->animator = sceneObject->GetComponent<engine::Animator>();
    }
}

void Actor::SetDefenseAI() {
    if (!InRange(playerRole, 1, 9)) return;
    if (!dPlayer) dPlayer = std::make_unique<DPlayer>();
    dPlayer->SetPlayer(this);
}

void Actor::SetRunnerAI() {
    if (!InRange(playerRole, 10, 13)) return;
    if (!aiRunner) aiRunner = std::make_unique<RunnerAI>();
    aiRunner->Initialize(this);
    aiRunner->playerRole = playerRole;
}

void Actor::SetActive(bool active) {
    if (model && model->sceneObject) model->sceneObject->SetActive(active);
}

void Actor::Reset() {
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
    dPlayer.reset();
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

} // namespace Vark::Mechanism
