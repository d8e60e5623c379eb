/*
 * Owns the parts of one match and drives them: Initialize builds them, the three update methods
 * advance them, and DestroyParts takes them down. State changes go through SetGameState, which
 * adds the steps owed around a change before handing it to GameState. A simulator run builds no
 * camera, sound, module UI, direction or stadium, so those pointers stay null and are checked
 * before use. The batting and fielding sides are derived from the half inning in gameInfo, so no
 * team pointers are swapped between halves. WatchProgress ends a match that stops producing outs
 * and runs.
 */
#include "match/game/GameManager.h"

#include "app/GameSetting.h"
#include "ball/BallManager.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Quality.h"
#include "engine/core/Time.h"
#include "figure/PlayerManager.h"
#include "figure/PlayerObject.h"
#include "figure/ResourceCacheManager.h"
#include "match/game/CoachManager.h"
#include "match/game/GameForceSystem.h"
#include "match/game/GameInterface.h"
#include "match/game/GameJumper.h"
#include "match/game/GameState.h"
#include "match/game/IUtility.h"
#include "match/game/Instance.h"
#include "match/game/MatchUtility.h"
#include "match/loading/DataManager.h"
#include "match/loading/SetInfo.h"
#include "match/loading/SetUpCheck.h"
#include "match/modules/GameModule.h"
#include "match/modules/GameModuleUI.h"
#include "match/records/PlayerRecorder.h"
#include "match/team/Player.h"
#include "match/team/PlayerAttribute.h"
#include "match/team/TeamManager.h"
#include "mechanism/hub/Instance.h"
#include "net/MatchProtocol.h"
#include "presentation/GameAction.h"
#include "presentation/GameCamera.h"
#include "presentation/GameDirection.h"
#include "presentation/GameSound.h"
#include "presentation/Graphics.h"
#include "presentation/JudgeManager.h"
#include "presentation/StadiumManager.h"
#include "tables/DefaultPitcherTBL.h"

namespace Match {

// The parts made here exist even before Initialize, which replaces them with fresh ones. The two
// static pointers name the newest manager, so constructing a second one takes them over from the
// first.
GameManager::GameManager()
    : gameInfo(std::make_unique<GameInfo>()),
      gameAct(std::make_unique<GameAct>(this)),
      gameSituation(std::make_shared<GameSituation>(16)),
      sendSituation(std::make_shared<GameSituation>(16)),
      gameKeeper(std::make_unique<GameKeeper>(this)),
      FromPitcherThrowTimer(std::make_unique<CustomTimer>()) {
    IUtility::SetGameManager(this);
    ResourceCacheManager::SetGameManager(this);
}

GameManager::~GameManager() {
    DestroyParts();
    // Cleared only if it still names this manager; a later one may have registered itself, and its
    // pointer must stay.
    if (IUtility::gameMgr == this) IUtility::SetGameManager(nullptr);
    if (ResourceCacheManager::gameMgr == this) ResourceCacheManager::SetGameManager(nullptr);
}

// A null dataMgr is not refused: the match is built with a default GameInfo, teams without set-up
// data, no mission and stadium 0. After a refusal the update methods return at once because of the
// refused flag.
bool GameManager::Initialize(DataManager* dataMgr, bool simulator) {
    // A set-up that cannot be played builds nothing: the match never starts.
    refused = dataMgr && !SetUpCheck::Check(*dataMgr);
    if (refused) return false;
    Vark::Mechanism::Instance::Initialize();

    // Clears the stall watch, including its stalled mark, so a manager initialized again is
    // watched afresh.
    progress = Progress{};
    gameInfo = std::make_unique<GameInfo>();
    if (dataMgr && dataMgr->setInfo) gameInfo->Reset(*dataMgr->setInfo);
    gameInfo->remainHoldCount = static_cast<int>(DefaultPitcherTBL::GetData(DefaultPitcherData::PitchingPickOffLimit));

    gameState = std::make_unique<GameState>(this);

    awayTeam = std::make_unique<Team>(this);
    homeTeam = std::make_unique<Team>(this);
    if (dataMgr && dataMgr->teamMgr) {
        if (auto info = dataMgr->teamMgr->awayTeam()) awayTeam->Initialize(info);
        if (auto info = dataMgr->teamMgr->homeTeam()) homeTeam->Initialize(info);
    }

    gameAct = std::make_unique<GameAct>(this);
    gameModule = std::make_unique<GameModule>(this);

    // Presentation parts only. Code shared with the simulator has to expect null for whatever is
    // created in this block.
    if (!simulator) {
        gameModuleUI = std::make_unique<GameModuleUI>();
        gameForce = std::make_unique<GameForceSystem>();
        gameSound = std::make_unique<GameSound>();
        gameSound->Initialize();
        // The callback captures this manager, so DestroyParts has to clear it before the manager
        // goes away.
        GameCamera::onShadowDistance = [this](float dist) { SetShadowDistance(dist); };
        GameCamera::Inst().Initialize();
        resourceCacheMgr = std::make_unique<ResourceCacheManager>();
        resourceCacheMgr->Initialize(false);
        userPlayPattern = std::make_shared<UserPlayPattern>();
        ballMgr = MechanismBall();
        gameDirection = std::make_unique<GameDirection>();
    }

    playerMgr = std::make_unique<PlayerManager>(this);
    playerMgr->Initialize(simulator);

    gameRecorder = std::make_unique<GameRecorder>(this);
    gameRecorder->Initialize();
    gameInterface = std::make_unique<GameInterface>(this);
    gameInterface->Initialize();
    gameSituation = std::make_shared<GameSituation>(16);
    gameSituation->Initialize();
    sendSituation = std::make_shared<GameSituation>(16);
    sendSituation->Initialize();
    gameJumper = std::make_unique<GameJumper>();
    gameJumper->Initialize();

    judgeMgr = std::make_unique<JudgeManager>(this);
    judgeMgr->Initialize(simulator);

    coachMgr = std::make_unique<CoachManager>();
    // A borrowed pointer: the mission belongs to dataMgr and has to outlive its use here.
    gameMission = dataMgr ? dataMgr->gameMission.get() : nullptr;

    // Takes the raw pointer of the resource cache, so the cache must already have been built
    // above.
    if (!simulator) stadiumMgr = std::make_unique<StadiumManager>(resourceCacheMgr.get());

    MatchUtility::CalcStrikeZone();

    gameKeeper = std::make_unique<GameKeeper>(this);

    InstallMechanismHooks();

    int stadiumTID = dataMgr && dataMgr->setInfo ? dataMgr->setInfo->stadiumTID : 0;
    if (auto& info = Vark::Mechanism::Instance::INFO_CONTAINER) {
        info->SetStadiumTID(stadiumTID);
        // No stadium chosen: the plain field, its home dugout on the first-base side.
        info->SetHomeDugOut1B(stadiumTID == 0 || MatchUtility::IsHomeDugOut1B(stadiumTID));
    }
    return true;
}

// A paused local match stops here entirely, the jumper included, so a tap skips nothing while
// paused. A network match carries on, because pause() is false there.
void GameManager::Update() {
    if (refused || pause()) return;
    if (ballMgr) ballMgr->Update();
    if (gameState) gameState->Update();
    if (awayTeam) awayTeam->Update();
    if (homeTeam) homeTeam->Update();
    if (gameDirection) gameDirection->Update();
    if (gameSound) gameSound->Update();
    if (FromPitcherThrowTimer && FromPitcherThrowTimer->Active()) FromPitcherThrowTimer->AddDeltaTime();
    if (gameJumper) gameJumper->Update();
}

// Pause is not tested here, so the teams' late updates go on in a paused match.
void GameManager::LateUpdate() {
    if (refused) return;
    if (awayTeam) awayTeam->LateUpdate();
    if (homeTeam) homeTeam->LateUpdate();
}

// The ball moves first, then the players, the judge and the state, so each works on this step's
// ball. WatchProgress comes last and sees the inning, outs and score this step left behind; it may
// also end the match.
void GameManager::FixedUpdate() {
    if (refused || pause()) return;
    if (ballMgr) ballMgr->FixedUpdate(engine::Time::FixedDeltaTime());
    if (playerMgr) playerMgr->Update();
    if (judgeMgr) judgeMgr->Update();
    if (gameState) gameState->FixedUpdate();
    GameCamera::Inst().FixedUpdate();
    UpdateMechanism();
    WatchProgress();
}

// Progress means a change in the inning, its half, the outs or either score. For example, a walk
// that moves the batting order from 3 to 4 without a run adds one plate appearance, while a
// strikeout changes the outs and starts the record over. Reaching either limit, plate appearances
// or seconds, ends the match. Paused time does not count, since FixedUpdate returns before this
// call.
void GameManager::WatchProgress() {
    const GameStateType state = GetGameState();
    if (!gameInfo || progress.stalled || state == GameStateType::None || state == GameStateType::GameEnd ||
        state == GameStateType::GameExit)
        return;
    const std::array<int, 5> mark{gameInfo->inning(), static_cast<int>(gameInfo->inningType()), gameInfo->outCount,
                                  gameInfo->awayScore(), gameInfo->homeScore()};
    const Team* batting = attackTeam();
    // With no batting team the order is -1, which keeps the comparison below valid.
    const int order = batting ? batting->curBattingOrder : -1;
    if (mark != progress.mark) {
        progress = Progress{mark, order};
        return;
    }
    progress.seconds += engine::Time::FixedDeltaTime();
    if (order != progress.battingOrder) {
        progress.battingOrder = order;
        ++progress.plateAppearances;
    }
    if (progress.plateAppearances < stallPlateAppearances && progress.seconds < stallSeconds) return;
    // Set before the state change so that the error is logged and the end forced only once, even
    // if the state is not GameEnd on the next step.
    progress.stalled = true;
    engine::Log::Error(engine::Format(
        "[GameManager] the match cannot progress: no out and no run in {0} plate appearances and {1:f0} s, at {2} of inning {3}",
        progress.plateAppearances, progress.seconds, gameInfo->inningType(), gameInfo->inning()));
    SetGameState(GameStateType::GameEnd, true);
}

// Does nothing before Initialize has made the GameState. The order matters: leave ChangeInning,
// announce the batter's wait, set the state, then drop the tap mark.
void GameManager::SetGameState(GameStateType type, bool force) {
    if (!gameState) return;
    // ChangeInning is left through ChangeInningEnd whatever was asked for. A request for GameEnd
    // during ChangeInning therefore sets ChangeInningEnd first, by force, and then GameEnd.
    if (gameState->state == GameStateType::ChangeInning && type != GameStateType::ChangeInningEnd)
        gameState->SetState(GameStateType::ChangeInningEnd, true);
    if (type == GameStateType::ThrowStart || type == GameStateType::Ready2Hit) {
        Team* batting = attackTeam();
        if (batting && batting->curBatter()) RaiseBatterWait();
    }
    gameState->SetState(type, force);
    // A tap belongs to the state it was made in; left set, it would carry over into the new one.
    if (gameJumper) gameJumper->SetSkipState(false);
}

GameStateType GameManager::GetGameState() const { return gameState ? gameState->state : GameStateType::None; }

GameStateType GameManager::GetNextGameState() const {
    return gameState ? gameState->nextState : GameStateType::None;
}

// The state is read once, so the module and its UI are given the same one even if the first change
// moves the match on.
void GameManager::ChangeModule(PlayModuleType type, bool force) {
    GameStateType state = GetGameState();
    if (gameModule) gameModule->Change(type, force, state);
    if (gameModuleUI) gameModuleUI->Change(type, force, state);
}

void GameManager::OnReset() {
    if (FromPitcherThrowTimer) FromPitcherThrowTimer->SetActive(false);
    RaiseResetEvents();
    if (ballMgr) ballMgr->Reset();
    if (judgeMgr) judgeMgr->Reset(false);
    ApplyDefenseFormation();
}

// Numbers the half innings in sequence from 0: top of the 1st is 0, bottom of the 1st is 1, top of
// the 3rd is 2 * 2 + 0 = 4. Innings count from 1.
int GameManager::LightingStep(int inning, InningType half) {
    return 2 * (inning - 1) + (half == InningType::Bottom ? 1 : 0);
}

// The half comes from the argument but the inning from gameInfo, so gameInfo must already hold the
// inning being entered. Both pitcher-change flags are cleared in a simulator run too; only the
// lighting and shadows are left out.
void GameManager::ChangeInning(InningType type, bool bSimulator, bool bEnvChangeForce) {
    if (awayTeam) awayTeam->isPitcherChange = false;
    if (homeTeam) homeTeam->isPitcherChange = false;
    if (bSimulator) return;
    int inning = gameInfo ? gameInfo->inning() : 1;
    Vark::Models::Graphics::Change(LightingStep(inning, type), -1.0f, bEnvChangeForce);
    RefreshPlayerShadow();
}

namespace {

// Goes through the batting team first, then the fielding team, skipping null teams and empty
// slots. A player held in both lists of a team is visited twice, so fn must give the same result
// when repeated.
template <class Fn>
void VisitPlayers(Team* batting, Team* fielding, Fn fn) {
    for (Team* team : {batting, fielding}) {
        if (!team) continue;
        for (const auto& player : team->batters)
            if (player) fn(*player);
        for (const auto& player : team->pitchers)
            if (player) fn(*player);
    }
}

} // namespace

void GameManager::RefreshPlayerStatus() {
    VisitPlayers(attackTeam(), defenseTeam(), [](Player& player) {
        if (player.playerAttribute) player.playerAttribute->RefreshAttributes();
    });
}

void GameManager::RefreshPlayerRecord() {
    VisitPlayers(attackTeam(), defenseTeam(), [](Player& player) {
        if (player.recorder) player.recorder->RefreshTotalReocrd();
    });
}

void GameManager::RefreshPlayerShadow() {
    VisitPlayers(attackTeam(), defenseTeam(), [](Player& player) {
        if (player.playerObject) player.playerObject->RefreshShadow(player.actorPosition());
    });
}

// Ignored below HIGH quality. The engine's own distance is saved before the first override, and a
// dist of 0 or less brings it back: starting from 40, a call with 25 saves 40 and sets 25, and a
// later call with 0 sets 40 again.
void GameManager::SetShadowDistance(float dist) {
    if (GameSetting::quality < static_cast<int>(GameSetting::QUALITY::HIGH)) return;
    if (defShaderDistance <= 0) defShaderDistance = engine::Quality::ShadowDistance();
    engine::Quality::SetShadowDistance(dist > 0 ? dist : defShaderDistance);
}

// Repeats the report or step that goes with the current state, to get back in step with the
// server. It needs both a protocol and gameInfo.
void GameManager::OnSynchMatchState() {
    MatchProtocol* protocol = matchProtocol();
    if (!protocol || !gameInfo) return;
    MatchStatus status = gameInfo->matchStatus;
    // Sends only if gameInfo still holds that same status, so a report the match has already moved
    // past is not repeated. Wait and ChangeInningEnd bypass this check and send unconditionally.
    auto resend = [&](MatchStatus wanted) {
        if (status == wanted) protocol->OnSend_N_MATCH_STATUS(wanted);
    };
    switch (GetGameState()) {
    case GameStateType::None: {
        bool disconnected = (awayTeam && awayTeam->matchPlayerState == MatchPlayerStatus::Disconnect) ||
                            (homeTeam && homeTeam->matchPlayerState == MatchPlayerStatus::Disconnect);
        if (disconnected) protocol->OnSend_N_MATCH_STATUS(MatchStatus::InPlayEnd);
        SetGameState(GameStateType::Wait, true);
        break;
    }
    case GameStateType::Wait: protocol->OnSend_N_MATCH_STATUS(MatchStatus::InPlayEnd); break;
    case GameStateType::PitcherAdmission: resend(MatchStatus::IntroComplete); break;
    case GameStateType::BatterAdmission:
    case GameStateType::PlayerCompare: resend(MatchStatus::BatterAdmissionComplete); break;
    // Forced because the state is set to itself; going through SetGameState also raises the
    // batter's wait again.
    case GameStateType::Ready2Hit: SetGameState(GameStateType::Ready2Hit, true); break;
    case GameStateType::ThrowWait: ResendPrepareToThrow(); break;
    case GameStateType::Throw: gameInfo->SetAttackThrowEnd(true); break;
    case GameStateType::ThrowEnd:
    case GameStateType::ControlEnd:
    case GameStateType::HomeRun: resend(MatchStatus::InPlayEnd); break;
    case GameStateType::TurnEnd: resend(MatchStatus::TurnEndComplete); break;
    case GameStateType::Score: resend(MatchStatus::ScoreComplete); break;
    case GameStateType::ChangeInningEnd: protocol->OnSend_N_MATCH_STATUS(MatchStatus::ChangeInningComplete); break;
    case GameStateType::ChangePlayer: resend(MatchStatus::ChangePlayerComplete); break;
    case GameStateType::Pause:
        // Sent only when the pause is not this client's own.
        if (!gameInfo->isMyPause) protocol->OnSend_N_MATCH_PAUSE(false, awayTeam && awayTeam->isMyTeam(), false);
        break;
    default: break;
    }
}

// Unlike the destructor, this also shuts down the shared mechanism Instance.
void GameManager::Destroy() {
    DestroyParts();
    Vark::Mechanism::Instance::Destroy();
}

// Works in two passes: the parts' own Destroy calls run while the other parts still exist, and
// only then are the pointers released. The parts are null-checked, so the destructor can run this
// again after Destroy.
void GameManager::DestroyParts() {
    if (awayTeam) awayTeam->Destroy();
    if (homeTeam) homeTeam->Destroy();
    if (stadiumMgr) stadiumMgr->Destory();
    if (resourceCacheMgr) resourceCacheMgr->Destroy();
    if (judgeMgr) judgeMgr->Destroy();
    if (playerMgr) playerMgr->Destroy();
    if (gameKeeper) gameKeeper->Clear();
    if (gameSituation) gameSituation->Destroy();
    if (sendSituation) sendSituation->Destroy();
    if (gameRecorder) gameRecorder->Destroy();
    // The camera is a singleton with no pointer here to test. It was initialized together with
    // gameSound, so gameSound tells whether there is a camera to shut down.
    if (gameSound) {
        GameCamera::Inst().Destroy();
        gameSound->Destroy();
    }

    ReleaseMechanismHooks();
    gameInfo.reset();
    gameState.reset();
    gameModule.reset();
    gameModuleUI.reset();
    gameInterface.reset();
    gameAct.reset();
    gameSound.reset();
    gameRecorder.reset();
    gameSituation.reset();
    sendSituation.reset();
    gameKeeper.reset();
    gameForce.reset();
    gameJumper.reset();
    gameMission = nullptr;
    userPlayPattern.reset();
    ballMgr = nullptr;
    playerMgr.reset();
    coachMgr.reset();
    judgeMgr.reset();
    resourceCacheMgr.reset();
    stadiumMgr.reset();
    gameDirection.reset();
    awayTeam.reset();
    homeTeam.reset();

    if (GameCamera::onShadowDistance) GameCamera::onShadowDistance = nullptr;
    if (ResourceCacheManager::gameMgr == this) ResourceCacheManager::SetGameManager(nullptr);
    if (IUtility::gameMgr == this) IUtility::SetGameManager(nullptr);
}

// The away team bats in the top half and the home team in the bottom. Without gameInfo the top
// half is assumed, and defenseTeam assumes the same, so the two never return the same side.
Team* GameManager::attackTeam() const {
    bool bottom = gameInfo && gameInfo->inningType() == InningType::Bottom;
    return bottom ? homeTeam.get() : awayTeam.get();
}

Team* GameManager::defenseTeam() const {
    bool bottom = gameInfo && gameInfo->inningType() == InningType::Bottom;
    return bottom ? awayTeam.get() : homeTeam.get();
}

// Max stands for no module; GameJumper and other callers must not take it for a play mode.
PlayModuleType GameManager::curModuleType() const {
    return gameModule ? gameModule->moduleType() : PlayModuleType::Max;
}

bool GameManager::isAutoTracking() const { return GameSetting::GetSetting_Bool(SettingType::PlayOptionAutoTracking); }
bool GameManager::isCatcherLead() const { return GameSetting::GetSetting_Bool(SettingType::PlayOptionCatcherLead); }
bool GameManager::isAutoPredict() const { return GameSetting::GetSetting_Bool(SettingType::PlayOptionAutoPredict); }

// The user's setting is overridden in a network match: automatic defense is off there, and so is
// automatic running below.
bool GameManager::isAutoDefense() const {
    return !isNetworkGame() && GameSetting::GetSetting_Bool(SettingType::PlayOptionAutoDefense);
}

bool GameManager::isAutoRunning() const {
    return !isNetworkGame() && GameSetting::GetSetting_Bool(SettingType::PlayOptionAutoRunning);
}

// Also false without gameInfo, so the update methods can call it at any time.
bool GameManager::pause() const { return !isNetworkGame() && gameInfo && gameInfo->pause; }

GameCamera* GameManager::gameCamera() const { return &GameCamera::Inst(); }

MatchProtocol* GameManager::matchProtocol() const { return Instance::matchProtocol; }

} // namespace Match
