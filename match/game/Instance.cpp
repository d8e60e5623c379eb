/*
 * Builds, ticks and tears down the running match through static state that other match code reads.
 * Initialize makes the game manager, the protocol and, if none is given, the loader; LoadMatch01
 * then selects the play module and links the protocol, and the tick methods stay shut until the
 * loader reports done. Commands and read facades look their objects up again on each call and keep
 * no copies. Destroy resets the shared pointers, so a later Initialize starts from nothing.
 */
#include "match/game/Instance.h"

#include "ball/BallManager.h"
#include "ball/BallPhysics.h"
#include "ball/BallType.h"
#include "ball/Spline.h"
#include "figure/PlayerManager.h"
#include "match/loading/DataManager.h"
#include "match/loading/GameLoader.h"
#include "match/loading/RescLoader.h"
#include "match/loading/SetInfo.h"
#include "match/modules/GameModuleUI.h"
#include "net/GameKeeper.h"
#include "net/MatchProtocol.h"
#include "presentation/GameCamera.h"
#include "presentation/GameSound.h"
#include "presentation/StadiumManager.h"
#include "tables/GameConfigTBL.h"
#include "tables/GlobalConstTBL.h"

namespace Match {

// The raw pointers gameMgr and matchProtocol mirror the owning ones and must change together with
// them. The protocol is built on the manager's pointer, so the manager has to exist first. The
// DataManager is only borrowed and must outlive the match.
bool Instance::Initialize(DataManager* data, std::shared_ptr<RescLoader> loader, bool simulator) {
    dataMgr = data;
    ownedGameMgr = std::make_unique<GameManager>();
    gameMgr = ownedGameMgr.get();
    ownedProtocol = std::make_unique<MatchProtocol>(gameMgr);
    matchProtocol = ownedProtocol.get();
    rescLoader = loader ? std::move(loader) : std::make_shared<RescLoader>();
    // The level goes into both tables before the manager is initialized, so values it reads from
    // them during its own set-up already match this game's level. Without set info the tables keep
    // the level they had.
    if (data && data->setInfo) {
        int level = static_cast<int>(data->setInfo->gameLevel);
        GameConfigTBL::SetLevel(level);
        GlobalConstTBL::SetLevel(level);
    }
    return gameMgr->Initialize(data, simulator);
}

// The order matters: the UI callback is moved in before the module change, so it is in place if
// the new module asks for its UI. The loader's match data is applied last, on a manager that
// already has its module, main-client flag and protocol hooks. Without a manager the call does
// nothing.
void Instance::LoadMatch01(dgOnGetModuleUI dg) {
    if (!gameMgr) return;
    if (gameMgr->gameModuleUI) gameMgr->gameModuleUI->onGetModuleUI = std::move(dg);
    ChangePlayModule(dataMgr ? dataMgr->moduleType : PlayModuleType::Max, true);
    if (gameMgr->gameInfo) gameMgr->gameInfo->SetMainClient(gameMgr->isLocalGame());
    OnLinkProtocol();
    if (dataMgr && dataMgr->gameLoader) dataMgr->gameLoader->ApplyMatchGame(gameMgr, false);
}

bool Instance::Loading() { return rescLoader ? rescLoader->Loading() : false; }

// Without a loader this is false, so a missing loader does not hold back the ticks; a loader that
// is not done does.
bool Instance::isLoading() { return rescLoader && !rescLoader->isDone; }

void Instance::Update() {
    if (gameMgr && !isLoading()) gameMgr->Update();
}

void Instance::LateUpdate() {
    if (gameMgr && !isLoading()) gameMgr->LateUpdate();
}

void Instance::FixedUpdate() {
    if (gameMgr && !isLoading()) gameMgr->FixedUpdate();
}

// The manager is shut down while the protocol, loader and data still exist. The keeper's hooks
// hold a raw protocol pointer, so they are unbound before the protocol is freed; in the reverse
// order a late hook would call into a dead object.
void Instance::Destroy() {
    if (gameMgr) gameMgr->Destroy();
    GameKeeper::UnbindHooks();
    ownedGameMgr.reset();
    gameMgr = nullptr;
    ownedProtocol.reset();
    matchProtocol = nullptr;
    rescLoader.reset();
    dataMgr = nullptr;
    ownedWorkedParts.reset();
    keptPitcherRules.Clear();
}

// The reference stays good until Destroy frees the parts, so callers should not keep it beyond the
// match. A call after Destroy makes a fresh, empty set.
PlayerAttribute::WorkedParts& Instance::workedParts() {
    if (!ownedWorkedParts) ownedWorkedParts = std::make_unique<PlayerAttribute::WorkedParts>();
    return *ownedWorkedParts;
}

void Instance::ChangePlayModule(PlayModuleType moduleType, bool force) {
    if (gameMgr) gameMgr->ChangeModule(moduleType, force);
}

void Instance::OnLinkProtocol() {
    if (!gameMgr || !gameMgr->gameKeeper || !dataMgr || !matchProtocol) return;
    // Both mode and submode have to match: BasicMatch with Basic_AI binds the hooks, while
    // BasicMatch with another submode returns and leaves them as they were.
    bool serverKept = (dataMgr->gameMode == GameMode::RankingBattleMatch &&
                       dataMgr->gameSubMode == GameSubMode::RankingBattle_Simul) ||
                      (dataMgr->gameMode == GameMode::BasicMatch && dataMgr->gameSubMode == GameSubMode::Basic_AI);
    if (!serverKept) return;
    // The lambdas copy this pointer instead of reading the static one, which ties their lifetime
    // to the protocol made in Initialize.
    MatchProtocol* protocol = matchProtocol;
    GameKeeper::onSendTurnEnd = [protocol] { return protocol->OnSend_N_MATCH_INGAME_TURNEND(); };
    GameKeeper::onSendGameEnd = [protocol] { return protocol->OnSend_N_MATCH_INGAME_TURNEND(); };
    GameKeeper::onSendInningChange = [protocol] { return protocol->OnSend_R_MATCH_INGAME_INNING_CHANGE(); };
    GameKeeper::onSendPlayerChange = [protocol](FieldType side, const std::vector<ChangeData>& list) {
        return protocol->OnSend_R_MATCH_INGAME_PLAYER_CHANGE(side, list);
    };
}

// Null has two causes: no running match info, or info whose scoreboard has not been made.
GameScoreboard* Instance::gameScore() {
    GameInfo* info = gameInfo();
    return info ? info->gameScore.get() : nullptr;
}

void Instance::OnBack() {
    GameInterface* gi = gameInterface();
    if (!gi) return;
    if (isNetworkGame())
        gi->OnGameExit();
    else
        gi->OnGamePause();
}

void Instance::AttachDelegate(const std::string& key, const GameInterface::dgOnInterface& onInterface) {
    if (GameInterface* gi = gameInterface()) gi->AttachDelegate(key, onInterface);
}

void Instance::PlaySound(EffectSoundType soundType) {
    if (gameMgr && gameMgr->gameSound) gameMgr->gameSound->PlaySound(soundType);
}

Player* Instance::GetPlayer(E_PLAYER_POSITION position) {
    return gameMgr && gameMgr->playerMgr ? gameMgr->playerMgr->GetPlayer(position) : nullptr;
}

void Instance::OnChangePlayer(const std::vector<ChangeData>& lstDatas) {
    if (GameInterface* gi = gameInterface()) gi->OnChangePlayerComplete(lstDatas);
}

// Passes the request to the interface and does not write the pause flag that the getter of the
// same name reads. Without an interface the request is dropped.
void Instance::MatchInfo::pause(bool value) {
    if (GameInterface* gi = gameInterface()) gi->OnPause(value);
}

// The batting facades from here on follow gameMgr, gameAct and batting without null checks, so
// callers need a match whose batting act exists.
engine::Vector2 Instance::MatchInfo::hitIndicatorPos() { return gameMgr->gameAct->batting->hitIndicatorPos; }

void Instance::MatchInfo::hitIndicatorPos(engine::Vector2 value) {
    gameMgr->gameAct->batting->SetHitIndicatorPos(value.x, value.y);
}

engine::Vector2 Instance::MatchInfo::predictionPos() { return gameMgr->gameAct->batting->predictionPos; }

void Instance::MatchInfo::predictionPos(engine::Vector2 value) {
    gameMgr->gameAct->batting->SetPredictionPos(value.x, value.y);
}

engine::Vector2 Instance::MatchInfo::autoTrackingPos() { return gameMgr->gameAct->batting->autoTrackingPos; }

float Instance::MatchInfo::predictionBoxSize() { return gameMgr->gameAct->batting->predictionSize; }

bool Instance::MatchInfo::isPredictionHit() { return gameMgr->gameAct->batting->isPredictionHit; }

GameMode Instance::MatchInfo::gameMode() { return dataMgr ? dataMgr->gameMode : GameMode::Max; }

GameSubMode Instance::MatchInfo::gameSubMode() { return dataMgr ? dataMgr->gameSubMode : GameSubMode::Max; }

BallType Instance::Ball::ballType() { return gameMgr->ballMgr->ballType; }

engine::Vector3 Instance::Ball::position() { return gameMgr->ballMgr->GetBallPos(); }

engine::Vector2 Instance::Ball::zeroPosition() { return gameMgr->ballMgr->splineZeroPos; }

// A missing curve gives a default vector, which a caller cannot tell from a real point; the ball
// manager itself must exist.
engine::Vector3 Instance::Ball::FindPosition(float ratio) {
    const auto& spline = gameMgr->ballMgr->splineBall;
    return spline ? spline->FindPosition(ratio) : engine::Vector3();
}

engine::Vector3 Instance::Ball::GetImpactPosition(int index) {
    const auto& physics = gameMgr->ballMgr->ballPhysics;
    return physics ? physics->GetImpactPosition(index) : engine::Vector3();
}

// The camera is reached through its own singleton, so these two reads do not depend on gameMgr.
int Instance::Camera::curViewCameraNo() { return GameCamera::Inst().curViewCameraNO; }

bool Instance::Camera::isActiveName() { return GameCamera::Inst().IsActiveName(); }

void Instance::MatchFunc::OnStealThrow() {
    if (GameInterface* gi = gameInterface()) gi->OnStealThrow();
}

// Check this before goStadium or data, which follow both pointers unguarded.
bool Instance::StadiumInfo::isValid() { return gameMgr && gameMgr->stadiumMgr; }

engine::Ref<engine::Object> Instance::StadiumInfo::goStadium() { return gameMgr->stadiumMgr->stadiumObject; }

const StadiumData* Instance::StadiumInfo::data() { return gameMgr->stadiumMgr->stadiumData; }

} // namespace Match
