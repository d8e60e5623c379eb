/*
 * Keeps one figure per card and side, and lends it to whichever field role the card's player
 * takes. Loading fills the two lists with hidden figures; the Create methods then pick a player
 * and his hand and pass through CreatePlayer and BindActor, which reuse the listed figure or make
 * one on demand. Players and teams are reached through gameMgr, so once that link is dropped the
 * lookups find nobody. A figure's object name follows its latest role, and CreateBatter relies on
 * that name to find the previous batter.
 */
#include "figure/PlayerManager.h"

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "figure/PlayerAnimation.h"
#include "figure/ResourceCacheManager.h"
#include "match/acts/ActState.h"
#include "match/game/GameManager.h"
#include "match/team/Player.h"
#include "match/team/Team.h"
#include "mechanism/Actor.h"
#include "mechanism/behaviours/AnimatorEvent.h"
#include "mechanism/hub/EventManager.h"
#include "mechanism/hub/Instance.h"
#include "model/PlayerBase.h"
#include "tables/PlayerPartsTBL.h"

using Vark::Mechanism::Actor;
using Role = E_PLAYER_POSITION;

namespace {

int RoleValue(Role role) { return static_cast<int>(role); }

// Any other value, TOTAL included, counts as right-armed.
bool IsLeftArm(PlayerPitcherHand hand) {
    return hand == PlayerPitcherHand::L_Over || hand == PlayerPitcherHand::L_Side || hand == PlayerPitcherHand::L_Under;
}

// The two switch-hitting values, RTBH and LTBH, are not listed here: CreateBatter settles them
// against the pitcher, while SetRunner treats them as right-handed.
bool IsLeftBatter(PlayerHand hand) { return hand == PlayerHand::RTLH || hand == PlayerHand::LTLH; }

bool IsLeftThrower(PlayerHand hand) {
    return hand == PlayerHand::LTRH || hand == PlayerHand::LTLH || hand == PlayerHand::LTBH;
}

// TOTAL stands in for a missing player or missing base data. None of the hand tests above match
// it, so such a player is set up right-handed.
PlayerPitcherHand PitcherHand(const Match::Player* player) {
    return player && player->playerBase ? player->playerBase->pitcherHand() : PlayerPitcherHand::TOTAL;
}

PlayerHand BatterHand(const Match::Player* player) {
    return player && player->playerBase ? player->playerBase->batterHand() : PlayerHand::TOTAL;
}

} // namespace

void PlayerManager::Initialize(bool simulator) {
    isSimulator = simulator;
    // A simulated match gets neither figures nor animation handlers, so both lists start empty.
    if (!simulator) Load();
}

bool PlayerManager::Load() {
    LoadSide(true);
    LoadSide(false);
    RegisterAnimationEvents();
    return true;
}

void PlayerManager::LoadSide(bool isHomeTeam) {
    if (!gameMgr) {
        engine::Log::ErrorOnce("[PLAYER] PlayerManager::Load: no game manager was set");
        return;
    }
    Match::Team* team = isHomeTeam ? gameMgr->homeTeam.get() : gameMgr->awayTeam.get();
    if (!team) {
        engine::Log::ErrorOnce(isHomeTeam ? "[PLAYER] PlayerManager::Load: the home team slot is empty"
                                          : "[PLAYER] PlayerManager::Load: the away team slot is empty");
        return;
    }
    // Batters come first, so a card found in both lists gets its figure from the batter pass. The
    // role only decides the figure's first name, as both roles share the same side parent.
    const std::pair<const Match::Team::PlayerArray*, Role> lists[] = {{&team->batters, Role::ePP_BATTER},
                                                                      {&team->pitchers, Role::ePP_P}};
    for (const auto& [list, role] : lists) {
        for (const auto& player : *list) {
            if (!player) continue;
            engine::Ref<engine::Object> known;
            // Skips a card that already has an entry, which covers duplicates between the lists as
            // well as a second Load.
            if (GetPlayerObject(isHomeTeam, player->cardTID(), known) >= 0) continue;
            engine::Ref<engine::Object> figure = CreatePlayerObject(role, isHomeTeam);
            if (!figure) continue;
            AddPlayerHash(isHomeTeam, player->cardTID(), figure);
            // The figure stays hidden after loading; the Create methods ask for the role's actor
            // to be made active once the player is bound.
            figure->SetActive(false);
        }
    }
}

void PlayerManager::RegisterAnimationEvents() {
    using Vark::Mechanism::AnimatorEvent;
    using Type = AnimatorEvent::Type;
    AnimatorEvent* events = Vark::Mechanism::ActorAnimation::AnimEvent();
    if (!events) return;
    // The clearing has to come before the registrations, or it would take away the handlers bound
    // below.
    events->Remove();
    events->Register(Type::ThrowStart, &Match::ActState::OnPitchingStart);
    events->Register(Type::Throw, &Match::ActState::OnPitching);
    events->Register(Type::ThrowEnd, &Match::ActState::OnPitchingEnd);
    events->Register(Type::CatcherCatchReady, &Match::ActState::OnCatcherCatch);
    events->Register(Type::CatcherReturn, &Match::ActState::OnCatcherReturn);
    events->Register(Type::CatcherReturn1B, &Match::ActState::OnCatcherReturn1B);
    events->Register(Type::CatcherReturn3B, &Match::ActState::OnCatcherReturn3B);
    events->Register(Type::Hit, &Match::ActState::OnHitBall);
    events->Register(Type::RunToFirstBase, &Match::ActState::OnRunToFirstBase);
    // The event manager is read when the event fires, not when the handler is registered, so one
    // that is set or replaced later is still reached, and none at all is tolerated.
    events->Register(Type::AttachBall2Hand, [] {
        if (Vark::Mechanism::EventManager* manager = Vark::Mechanism::Instance::EVENT_MANAGER) manager->OnAttachBall2Hand();
    });
}

// Only the handles are dropped here; there is no explicit destroy call for the figures. The match
// itself isn't owned, so its pointer is just cleared.
void PlayerManager::Destroy() {
    listHomePlayer.clear();
    listAwayPlayer.clear();
    gameMgr = nullptr;
}

Match::GameInfo* PlayerManager::gameInfo() const { return gameMgr ? gameMgr->gameInfo.get() : nullptr; }
Match::GameSound* PlayerManager::gameSound() const { return gameMgr ? gameMgr->gameSound.get() : nullptr; }
Match::Team* PlayerManager::defenseTeam() const { return gameMgr ? gameMgr->defenseTeam() : nullptr; }
Match::Team* PlayerManager::attackTeam() const { return gameMgr ? gameMgr->attackTeam() : nullptr; }
Match::GameCamera* PlayerManager::gameCamera() const { return gameMgr ? gameMgr->gameCamera() : nullptr; }
BallManager* PlayerManager::ballMgr() const { return gameMgr ? gameMgr->ballMgr : nullptr; }

Match::Player* PlayerManager::GetPlayer(Role role) const {
    const int value = RoleValue(role);
    // Role values 1 to 9 are cast straight to PlayerPosition, so the two enums must keep the same
    // numbers in this range.
    if (value >= 1 && value <= 9) {
        Match::Team* team = defenseTeam();
        return team ? team->GetDefender(static_cast<PlayerPosition>(value)).get() : nullptr;
    }
    if (role == Role::ePP_BATTER) {
        Match::Team* team = attackTeam();
        return team ? team->curBatter().get() : nullptr;
    }
    if (value >= 11 && value <= 13) return GetRunner(role);
    return nullptr;
}

Match::Player* PlayerManager::GetRunner(Role role) const {
    if (RoleValue(role) < 11 || RoleValue(role) > 13) return nullptr;
    // The runner is known only through the card on his actor, so a role without an actor has no
    // runner. The card is looked up in the team attacking now.
    Actor* actor = Vark::Mechanism::Instance::GetActor(role);
    Match::Team* team = attackTeam();
    if (!actor || !team) return nullptr;
    return team->FindBatter(actor->cardTID).get();
}

// ---- putting players on the field ----

void PlayerManager::CreateBatter() {
    // The previous batter is found by his role name, so he must be hidden before BindActor gives
    // the next figure the same name. This happens even when no new batter follows.
    if (engine::Ref<engine::Object> previous = engine::Object::Find(engine::EnumName(Role::ePP_BATTER)))
        previous->SetActive(false);
    Match::Team* team = attackTeam();
    Match::Player* batter = team ? team->curBatter().get() : nullptr;
    if (!batter) return;
    const PlayerHand hand = BatterHand(batter);
    bool left = IsLeftBatter(hand);
    // A switch hitter takes the side opposite the pitcher's arm: against L_Side left becomes
    // false, against a right-armed pitcher true. With no pitcher to compare, left keeps the false
    // from IsLeftBatter.
    if (hand == PlayerHand::RTBH || hand == PlayerHand::LTBH) {
        Match::Team* defense = defenseTeam();
        Match::Player* pitcher = defense ? defense->pitcher().get() : nullptr;
        if (pitcher) left = !IsLeftArm(PitcherHand(pitcher));
    }
    if (CreatePlayer(batter, Role::ePP_BATTER, left)) Vark::Mechanism::Instance::SetActorActive(Role::ePP_BATTER, true);
}

void PlayerManager::CreatePitcher() {
    Match::Team* team = defenseTeam();
    Match::Player* pitcher = team ? team->GetDefender(PlayerPosition::P).get() : nullptr;
    if (!pitcher) return;
    if (CreatePlayer(pitcher, Role::ePP_P, IsLeftArm(PitcherHand(pitcher))))
        Vark::Mechanism::Instance::SetActorActive(Role::ePP_P, true);
}

void PlayerManager::CreateDefender() {
    Match::Team* team = defenseTeam();
    if (!team) return;
    Match::Player* catcher = team->GetDefender(PlayerPosition::C).get();
    // The catcher is placed first and always as right-handed. If he is missing or can't be set up,
    // none of the other fielders are placed.
    if (!catcher || !CreatePlayer(catcher, Role::ePP_C, false)) return;
    Vark::Mechanism::Instance::SetActorActive(Role::ePP_C, true);
    // Covers positions 3 to 9; the pitcher has his own method. A position without a player is
    // skipped and the rest go on.
    for (int value = 3; value <= 9; ++value) {
        Match::Player* fielder = team->GetDefender(static_cast<PlayerPosition>(value)).get();
        if (!fielder) continue;
        const auto role = static_cast<Role>(value);
        // A fielder's side comes from his throwing arm, which is read from the same combined hand
        // value that gives a batter his batting side.
        if (CreatePlayer(fielder, role, IsLeftThrower(BatterHand(fielder))))
            Vark::Mechanism::Instance::SetActorActive(role, true);
    }
}

void PlayerManager::CreateRunner(Role role, int cardTID) {
    if (RoleValue(role) < 11 || RoleValue(role) > 13) return;
    Match::Team* team = attackTeam();
    if (!team) return;
    for (size_t i = 0; i < team->batters.size(); ++i) {
        const auto& player = team->batters[i];
        if (!player || player->cardTID() != cardTID) continue;
        // The position is stored before SetRunner because the event sent there reports the
        // player's actorPosition, not the role argument. Only the first batter with the card is
        // used.
        player->SetActorPosition(role);
        SetRunner(role, static_cast<int>(i));
        return;
    }
}

void PlayerManager::SetRunner(Role role, int index) {
    Match::Team* team = attackTeam();
    Match::Player* player = team ? team->FindBatterByIndex(index).get() : nullptr;
    // The event below is sent only after the runner has been set up successfully, so its listeners
    // are never told of a runner who failed here.
    if (!player || !CreatePlayer(player, role, IsLeftBatter(BatterHand(player)))) return;
    Vark::Mechanism::Instance::SetActorActive(role, true);
    if (Vark::Mechanism::EventManager* events = Vark::Mechanism::Instance::EVENT_MANAGER)
        events->OnEvent_Offense(Vark::Mechanism::OFFENSE_EVENT_TYPE::RunnerWait, RoleValue(player->actorPosition()));
}

// Unlike CreatePlayer, this asks for no special motion, sets up no AI and doesn't make the actor
// active. The local shared pointer ends with the call, so the returned raw pointer is valid only
// while another owner keeps the actor alive.
Actor* PlayerManager::CreateDirectingPlayer(Match::Player* player) {
    if (!player) return nullptr;
    std::shared_ptr<Actor> actor = BindActor(player, Role::ePP_RUNNER_TOTAL, false, false);
    if (!actor) return nullptr;
    player->Initialize(false, actor, false);
    return actor.get();
}

bool PlayerManager::CreatePlayer(Match::Player* player, Role role, bool isLeftHand) {
    if (!player) return false;
    std::shared_ptr<Actor> actor = BindActor(player, role, isLeftHand, true);
    if (!actor) return false;
    const bool done = player->Initialize(isLeftHand, actor, false);
    // The AI is set up even when the player's Initialize reports false; that result only tells the
    // callers whether to make the role active.
    Vark::Mechanism::Instance::SetupAI(actor.get());
    return done;
}

std::shared_ptr<Actor> PlayerManager::BindActor(Match::Player* player, Role role, bool isLeftHand, bool askSpecialMotion) {
    engine::Ref<engine::Object> figure = FindOrMakeFigure(player, role);
    if (!figure) {
        // Only a match without any player model (headless) plays its actors without figures.
        const ResourceCacheManager* cache = gameMgr ? gameMgr->resourceCacheMgr.get() : nullptr;
        if (isSimulator || (cache && cache->FindSrcModel(res_model::player))) return nullptr;
    } else {
        // A listed figure may still carry the name of an earlier role, for instance a batter who
        // is now a runner, so it is renamed at each binding.
        figure->SetName(engine::EnumName(role));
    }
    const std::string motion =
        askSpecialMotion ? PlayerPartsTBL::GetSpecialMotionName(player->cardTID(), RoleValue(role), false) : "";
    if (player->playerAnimation) {
        // An existing setter is kept and only given the new motion. A direction binding leaves it
        // alone, so the motion requested for the field role survives.
        if (askSpecialMotion) player->playerAnimation->SetReplaceMotion(motion);
    } else {
        player->playerAnimation = std::make_shared<PlayerAnimation>(motion);
    }
    return Vark::Mechanism::Instance::CreateActor(player->isHomeTeam, player->uniqueId(), figure, role, isLeftHand,
                                                  PitcherHand(player), player->playerAnimation, player->uniformTID,
                                                  player->uniqueId(), player->cardTID());
}

engine::Ref<engine::Object> PlayerManager::FindOrMakeFigure(Match::Player* player, Role role) {
    engine::Ref<engine::Object> figure;
    // The role matters only when a figure has to be made; a listed one is reused whatever role it
    // was created for.
    if (GetPlayerObject(player->isHomeTeam, player->cardTID(), figure) >= 0 && figure) return figure;
    figure = CreatePlayerObject(role, player->isHomeTeam);
    if (figure) AddPlayerHash(player->isHomeTeam, player->cardTID(), figure);
    return figure;
}

// ---- the figure lists ----

int PlayerManager::GetPlayerObject(bool isHomeTeam, int cardTID, engine::Ref<engine::Object>& figure) const {
    const std::vector<PlayerHash>& list = isHomeTeam ? listHomePlayer : listAwayPlayer;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].nCardTID != cardTID) continue;
        figure = list[i].go;
        return static_cast<int>(i);
    }
    // A miss empties the caller's handle, so an earlier figure can't be mistaken for the result.
    figure = {};
    return -1;
}

void PlayerManager::AddPlayerHash(bool isHomeTeam, int cardTID, engine::Ref<engine::Object> figure) {
    engine::Ref<engine::Object> known;
    // The first entry of a card stays. A second figure passed for it is not stored, and the handle
    // passed in is released on return.
    if (GetPlayerObject(isHomeTeam, cardTID, known) >= 0) return;
    (isHomeTeam ? listHomePlayer : listAwayPlayer).push_back(PlayerHash{cardTID, std::move(figure)});
}

engine::Ref<engine::Object> PlayerManager::CreatePlayerObject(Role role, bool isHomeTeam) const {
    const ResourceCacheManager* cache = gameMgr ? gameMgr->resourceCacheMgr.get() : nullptr;
    engine::Ref<engine::Template> source = cache ? cache->FindSrcModel(res_model::player) : engine::Ref<engine::Template>();
    if (!source) return {};
    engine::Ref<engine::Object> clone = engine::Instantiate(source);
    if (!clone) return {};
    // Roles without a parent, such as the direction role 20, leave the clone unparented and not
    // yet named; BindActor names it later.
    if (engine::Ref<engine::Object> parent = GetPlayerParents(role, isHomeTeam)) {
        clone->SetParent(parent, false);
        clone->SetName(engine::EnumName(role));
    }
    return clone;
}

engine::Ref<engine::Object> PlayerManager::GetPlayerParents(Role role, bool isHomeTeam) {
    // Roles 14 to 17 and those above 19 fall through to an empty handle.
    const int value = RoleValue(role);
    if (value >= 1 && value <= 13) return engine::Object::Find(isHomeTeam ? "[_HOME]" : "[_AWAY]");
    if (value == 18 || value == 19) return engine::Object::Find("[COACH]");
    return {};
}
