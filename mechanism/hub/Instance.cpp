/*
 * Builds and tears down the hub and routes calls to its managers and actors. Initialize installs
 * an empty hub and fills it, CreateActor adds players to the actor container, and SetupAI puts an
 * actor into a defender or runner slot by its role. Callers can then address players by role:
 * GetActor finds the slot holder, and the animation, position and activity methods work on what it
 * returns. The update and pause loops walk the container instead, so they also reach actors that
 * hold no slot. With no hub, lookups by role give null and the loops do nothing.
 */
#include "mechanism/hub/Instance.h"

#include "ball/BallManager.h"
#include "mechanism/Actor.h"
#include "mechanism/AniParamFunc.h"
#include "mechanism/Utility.h"
#include "mechanism/fielding/DefenseManager.h"
#include "mechanism/hub/CallBackManager.h"
#include "mechanism/hub/EventManager.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Option.h"
#include "mechanism/running/AIFunc.h"
#include "mechanism/running/OffenseManager.h"
#include "mechanism/running/RunnerAI.h"

namespace Vark::Mechanism {

namespace {

int RoleValue(E_PLAYER_POSITION role) { return static_cast<int>(role); }
bool IsRunnerSlotRole(E_PLAYER_POSITION role) { return RoleValue(role) >= 10 && RoleValue(role) <= 13; }
bool IsFielderRole(E_PLAYER_POSITION role) { return RoleValue(role) >= 1 && RoleValue(role) <= 9; }

} // namespace

// Defined here because the header just forward-declares the manager types, and destroying a
// unique_ptr needs the complete type.
Instance::MANAGER::MANAGER() = default;
Instance::MANAGER::~MANAGER() = default;

// Null has two causes: there is no hub, or the manager has not been made yet, which is the case
// during part of Initialize.
DefenseManager* Instance::DefenseManagerField() { return Inst ? Inst->defenseManager.get() : nullptr; }
OffenseManager* Instance::OffenseManagerField() { return Inst ? Inst->offenseManager.get() : nullptr; }
EventManager* Instance::EventManagerField() { return Inst ? Inst->eventManager.get() : nullptr; }
InfoContainer* Instance::InfoContainerField() { return Inst ? Inst->Info.get() : nullptr; }
BallManager* Instance::BallManagerField() { return Inst ? Inst->ballManager.get() : nullptr; }
CallBackManager* Instance::CallBackManagerField() { return Inst ? Inst->callBackManager.get() : nullptr; }
Option* Instance::OptionField() { return Inst ? Inst->option.get() : nullptr; }

// The order of creation matters, because a constructor finds in the hub just what was made before
// it: DefenseManager can reach the options but no InfoContainer yet, while OffenseManager finds
// the defence, event and ball managers and the play state. Call Destroy before a second
// Initialize, since it is Destroy that runs Remove on the old actors.
void Instance::Initialize() {
    ++generation;
    auto hub = std::make_unique<MANAGER>();
    hub->option = std::make_unique<Option>();
    // The managers below read the hub while they are made, so it is installed first.
    Inst = std::move(hub);
    Inst->option->Initialize();
    Inst->actorContainer.reserve(48);
    Inst->defenseManager = std::make_unique<DefenseManager>();
    Inst->eventManager = std::make_unique<EventManager>();
    Inst->Info = std::make_unique<InfoContainer>();
    Inst->ballManager = std::make_unique<BallManager>();
    Inst->ballManager->Initialize();
    Inst->offenseManager = std::make_unique<OffenseManager>();
    Inst->offenseManager->Initialize();
    Inst->callBackManager = std::make_unique<CallBackManager>();
}

void Instance::Destroy() {
    // Counts before the early return, so a Destroy without a hub also makes a remembered
    // generation stale.
    ++generation;
    if (!Inst) return;
    // CreateActor hands out shared pointers, so clearing the container may not end an actor's
    // life. Remove is therefore called explicitly, while the hub and its managers are still there.
    for (auto& [key, actor] : Inst->actorContainer)
        if (actor) actor->Remove();
    Inst->actorContainer.clear();
    // unique_ptr::reset nulls Inst before it deletes the old hub, so a manager destructor that
    // looks at the hub finds it absent.
    Inst.reset();
}

std::shared_ptr<Actor> Instance::CreateActor(bool isHomeTeam, int playerID, engine::Ref<engine::Object> sceneObject,
                                             E_PLAYER_POSITION ePosition, bool bLeft, PlayerPitcherHand pitchHand,
                                             std::shared_ptr<ActorAnimation::ISetter> animSetter, int uniformTID,
                                             int uniqueID, int cardTID) {
    if (ePosition == E_PLAYER_POSITION::TOTAL || !Inst) return nullptr;
    // The team is part of the key: player 7 of the home side is {1, 7} and player 7 of the away
    // side is {0, 7}, two separate actors.
    const Key key{isHomeTeam ? 1 : 0, playerID};
    // operator[] inserts an empty pointer for a new key, which the next line fills. A known key
    // keeps its Actor object and the calls below give it the new role and data, so pointers taken
    // earlier still point to it.
    std::shared_ptr<Actor>& slot = Inst->actorContainer[key];
    if (!slot) slot = std::make_shared<Actor>();
    Actor& actor = *slot;
    actor.SetPlayerPosition(ePosition);
    actor.SetPlayerDefault(sceneObject, pitchHand, isHomeTeam, bLeft, uniqueID, cardTID, uniformTID);
    // Without a scene object the actor is still registered and returned, but its animation is not
    // set up and it is not placed in the dugout.
    if (!sceneObject) return slot;
    if (actor.actorAnim) actor.actorAnim->Setting(animSetter);
    if (actor.model) actor.model->SetPosition(Utility::GetDugOutPos(isHomeTeam));
    return slot;
}

// Works without a hub. UpdateActor, Pause, UnPause and Destroy do not reach this actor, and the
// returned pointer is what keeps it alive. It is set up as an away player.
std::shared_ptr<Actor> Instance::CreateActor_Tool(int playerID, engine::Ref<engine::Object> sceneObject,
                                                  E_PLAYER_POSITION ePosition, bool bLeft, PlayerPitcherHand pitchHand,
                                                  std::shared_ptr<ActorAnimation::ISetter> animSetter, int uniformTID,
                                                  int uniqueID, int cardTID) {
    (void)playerID;
    if (ePosition == E_PLAYER_POSITION::TOTAL) return nullptr;
    auto actor = std::make_shared<Actor>();
    actor->SetPlayerPosition(ePosition);
    actor->SetPlayerDefault(sceneObject, pitchHand, false, bLeft, uniqueID, cardTID, uniformTID);
    if (actor->actorAnim) actor->actorAnim->Setting(animSetter);
    if (actor->model) actor->model->SetPosition(engine::Vector3());
    return actor;
}

// Both kinds of logic are requested whatever the role is; the role decides just the slot. Role 6
// goes to defender slot 5, role 12 to the runner slots, and a role outside 1 to 13 is registered
// nowhere.
void Instance::SetupAI(Actor* actor) {
    if (!actor) return;
    actor->SetDefenseAI();
    actor->SetRunnerAI();
    if (IsFielderRole(actor->playerRole)) {
        SetDPlayer(RoleValue(actor->playerRole) - 1, actor->dPlayer.Get());
    } else if (IsRunnerSlotRole(actor->playerRole) && actor->aiRunner) {
        actor->aiRunner->SetRunDirection(runDirection::OnBatterBox);
        SetRunner(actor->aiRunner.get());
    }
}

Actor* Instance::GetActor(E_PLAYER_POSITION pos) {
    if (!Inst) return nullptr;
    if (IsRunnerSlotRole(pos)) {
        RunnerAI* runner = GetRunner(pos);
        return runner ? runner->GetActor() : nullptr;
    }
    const DefenseManager* defense = Inst->defenseManager.get();
    if (!defense) return nullptr;
    // Searches by the role a defender reports, not by index = role - 1, so a defender whose role
    // no longer matches its slot is still found.
    for (int idx = 0; idx < 9; ++idx) {
        const DPlayer* player = defense->GetDPlayer(idx);
        if (player && player->GetActor() && player->DefenseRole() == pos) return player->GetActor();
    }
    return nullptr;
}

size_t Instance::ActorCount() { return Inst ? Inst->actorContainer.size() : 0; }

void Instance::SetDPlayer(int idx, DPlayer* p) {
    if (DefenseManager* defense = DEFENSE_MANAGER) defense->SetDPlayer(idx, p);
}

DPlayer* Instance::GetDPlayer(int idx) {
    const DefenseManager* defense = DEFENSE_MANAGER;
    return defense ? defense->GetDPlayer(idx) : nullptr;
}

// Goes through the actor, so a role from 10 to 13 can also give a defender object, since SetupAI
// calls SetDefenseAI for runners too.
DPlayer* Instance::GetDPlayer(E_PLAYER_POSITION pos) {
    Actor* actor = GetActor(pos);
    return actor ? actor->dPlayer.Get() : nullptr;
}

void Instance::SetRunner(RunnerAI* runner) {
    if (OffenseManager* offense = OFFENSE_MANAGER) offense->SetRunner(runner);
}

RunnerAI* Instance::GetRunner(E_PLAYER_POSITION pos) {
    OffenseManager* offense = OFFENSE_MANAGER;
    if (!offense) return nullptr;
    const int index = AIFunc::ConvertPositionToRunnerIndex(pos);
    return index >= 0 ? offense->GetRunner(index) : nullptr;
}

void Instance::DestroyRunner(E_PLAYER_POSITION pos) {
    if (OffenseManager* offense = OFFENSE_MANAGER) offense->DestroyRunner(pos);
}

void Instance::SetParameterInt(E_PLAYER_POSITION pos, const std::string& param, int value) {
    if (RoleValue(pos) >= 1 && RoleValue(pos) <= 13) AniParamFunc::SetInt(GetActor(pos), param, value);
}

void Instance::SetParameterBool(E_PLAYER_POSITION pos, const std::string& param, bool value) {
    if (RoleValue(pos) >= 1 && RoleValue(pos) <= 13) AniParamFunc::SetBool(GetActor(pos), param, value);
}

// The reset has to come first, because a later one could clear the trigger just set. For fielders
// it covers tSituationP and tSituationC, for runners it goes through ClearTriggers, and other
// roles are ignored.
void Instance::SetParameterTrigger(E_PLAYER_POSITION pos, const std::string& param, bool resetOther) {
    if (IsFielderRole(pos)) {
        if (resetOther) ResetTrigger_Defense(pos);
    } else if (IsRunnerSlotRole(pos)) {
        if (resetOther) AniParamFunc::ClearTriggers(GetActor(pos));
    } else {
        return;
    }
    AniParamFunc::SetTrigger(GetActor(pos), param);
}

void Instance::ResetTrigger(E_PLAYER_POSITION pos, const std::string& param) {
    if (RoleValue(pos) >= 1 && RoleValue(pos) <= 13) AniParamFunc::ResetTrigger(GetActor(pos), param);
}

void Instance::ResetTrigger_Defense(E_PLAYER_POSITION pos) {
    ResetTrigger(pos, "tSituationP");
    ResetTrigger(pos, "tSituationC");
}

void Instance::ResetTrigger_Offense(E_PLAYER_POSITION pos) {
    ResetTrigger(pos, "tEvent");
    ResetTrigger(pos, "tCurrBatter");
    ResetTrigger(pos, "tRun");
}

void Instance::SetAllActorActive(bool active, bool runnerExeption) {
    if (!Inst) return;
    for (auto& [key, actor] : Inst->actorContainer) {
        if (!actor) continue;
        // Skips roles 11 to 13; the batter, role 10, is switched with the others even when
        // runnerExeption is set.
        if (runnerExeption && RoleValue(actor->playerRole) >= 11 && RoleValue(actor->playerRole) <= 13) continue;
        actor->SetActive(active);
    }
}

bool Instance::IsActorActive(E_PLAYER_POSITION p) {
    const Actor* actor = GetActor(p);
    return actor && actor->model && actor->model->sceneObject && actor->model->sceneObject->ActiveSelf();
}

void Instance::SetActorActive(E_PLAYER_POSITION p, bool active) { SetActorActive(GetActor(p), active); }

void Instance::SetActorActive(Actor* actor, bool active) {
    if (actor) actor->SetActive(active);
}

void Instance::SetActorPosAndResetRotate(E_PLAYER_POSITION p, engine::Vector3 pos, bool reverseRotate) {
    SetActorPosAndResetRotate(GetActor(p), pos, reverseRotate);
}

void Instance::SetActorPosAndResetRotate(Actor* actor, engine::Vector3 pos, bool reverseRotate) {
    if (!actor || !actor->model) return;
    actor->model->SetPosition(pos);
    actor->model->SetRotation(reverseRotate ? engine::Quaternion::LookRotation(engine::Vector3(0.0f, 0.0f, -10.0f))
                                            : engine::Quaternion::identity);
}

void Instance::SetActorPosAndRotate(E_PLAYER_POSITION p, engine::Vector3 pos, engine::Quaternion rot) {
    SetActorPosAndRotate(GetActor(p), pos, rot);
}

void Instance::SetActorPosAndRotate(Actor* actor, engine::Vector3 pos, engine::Quaternion rot) {
    if (!actor || !actor->model) return;
    actor->model->SetPosition(pos);
    actor->model->SetRotation(rot);
}

void Instance::SetActorPosAndRotate(E_PLAYER_POSITION p, engine::Vector3 pos, engine::Vector3 eulerRot) {
    SetActorPosAndRotate(GetActor(p), pos, engine::Quaternion::Euler(eulerRot));
}

void Instance::SetActorPosAndRotate(Actor* actor, engine::Vector3 pos, engine::Vector3 eulerRot) {
    SetActorPosAndRotate(actor, pos, engine::Quaternion::Euler(eulerRot));
}

// The container has no set order, so one actor's Update must not count on another having run. It
// must not call CreateActor for a new key either: an insert may rehash the map and invalidate this
// loop's iterator. The same holds for Pause and UnPause.
void Instance::UpdateActor() {
    if (!Inst) return;
    for (auto& [key, actor] : Inst->actorContainer)
        if (actor) actor->Update();
}

void Instance::Pause() {
    if (!Inst) return;
    for (auto& [key, actor] : Inst->actorContainer)
        if (actor) actor->Pause();
}

void Instance::UnPause() {
    if (!Inst) return;
    for (auto& [key, actor] : Inst->actorContainer)
        if (actor) actor->UnPause();
}

} // namespace Vark::Mechanism
