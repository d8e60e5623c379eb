/*
 * Runs a match as a state machine: OnEnter, OnUpdate and OnExit route a state to its handler, and
 * the handlers drive ball, cameras, sound, actors and hub events, then ask the manager for the
 * next state. A pitch passes through ThrowStart and Throw to Hit or ThrowEnd, then Control if the
 * play stays live, and TurnEnd, where it is recorded. The handlers share the manager's GameInfo,
 * the timer that gates updates, and enableStealCam. Many use the manager and the info unchecked,
 * so both must exist before the states run.
 */
#include "match/modules/BasePlayModule.h"

#include "app/FPSDisplay.h"
#include "app/GameGlobal.h"
#include "app/GameSetting.h"
#include "ball/BallManager.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "figure/PlayerManager.h"
#include "match/HubEvent.h"
#include "match/acts/ActState.h"
#include "match/game/GameForceSystem.h"
#include "match/game/GameInterface.h"
#include "match/game/GameJumper.h"
#include "match/game/GameManager.h"
#include "match/game/GameState.h"
#include "match/game/GameUtil.h"
#include "match/game/Instance.h"
#include "match/live/GameInfo.h"
#include "match/loading/DataManager.h"
#include "match/records/GameResult.h"
#include "match/team/Team.h"
#include "mechanism/Utility.h"
#include "mechanism/fielding/DPlayer.h"
#include "mechanism/hub/EventManager.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/running/AIFunc.h"
#include "mechanism/running/RunnerAI.h"
#include "net/GameKeeper.h"
#include "presentation/GameCamera.h"
#include "presentation/GameDirection.h"
#include "presentation/GameSound.h"
#include "tables/BallDataTBL.h"
#include "tables/GameSpeedTBL.h"
#include "tables/IngameCommonTBL.h"
#include "tables/IngameDirectionInfoTBL.h"
#include "tables/PlayerDefinePitchTBL.h"

#include <cmath>

namespace Match {

bool BasePlayModule::Initialize(GameManager* gameManager) {
    Module::Initialize(gameManager);
    return true;
}

// Normal speed for any state. OnEnter uses this only while the 3X setting is off.
float BasePlayModule::CalcTimeScale(GameStateType /*state*/) { return 1.0f; }

// ---- dispatch ----

void BasePlayModule::OnEnter(GameStateType state) {
    // The setting is read at each state entry, so a changed speed takes hold with the next state.
    const bool speed3X = GameSetting::GetSetting_Bool(SettingType::Ingame_Speed_3X);
    engine::Time::SetTimeScale(speed3X ? 3.0f : CalcTimeScale(state));
    // Several handlers switch the timer off before they ask for another state. Without this line
    // OnUpdate would return at once and the new state would stand still.
    timer.SetActive(true);
    // Control and Score let a running direction go on, such as the home run one begun in Hit;
    // other states start with it cleared.
    if (state != GameStateType::Control && state != GameStateType::Score) {
        if (GameDirection* direction = gameDirection()) direction->Clear();
    }
    if (gameMgr && gameMgr->gameJumper) gameMgr->gameJumper->SetSkipDelayTime(state);
    // A handler may itself ask for another state, so code placed after this switch could run when
    // the state has already moved on. States without a case get only the common steps above.
    switch (state) {
    case GameStateType::StartWait:
    case GameStateType::Wait: OnEnterWait(); break;
    case GameStateType::StadiumIntro: OnEnterStadiumInfo(); break;
    case GameStateType::TeamIntro: OnEnterTeamIntro(); break;
    case GameStateType::PitcherAdmission: OnEnterPitcherAdmission(); break;
    case GameStateType::BatterAdmission: OnEnterBatterAdmission(); break;
    case GameStateType::PlayerCompare: OnEnterPlayerCompare(); break;
    case GameStateType::Ready2Hit: OnEnterReady2Hit(); break;
    case GameStateType::ThrowRelease: OnEnterThrowRelease(); break;
    case GameStateType::ThrowWait: OnEnterThrowWait(); break;
    case GameStateType::ThrowStart: OnEnterThrowStart(); break;
    case GameStateType::Throw: OnEnterThrow(); break;
    case GameStateType::Hit: OnEnterHit(); break;
    case GameStateType::ThrowEnd: OnEnterThrowEnd(); break;
    case GameStateType::ThrowWildPitch: OnEnterThrowWildPitch(); break;
    case GameStateType::Hold: OnEnterHold(); break;
    case GameStateType::Control: OnEnterControl(); break;
    case GameStateType::TurnEnd: OnEnterTurnEnd(); break;
    case GameStateType::HomeRun: OnEnterHomeRun(); break;
    case GameStateType::Score: OnEnterScore(); break;
    case GameStateType::ChangeInning: OnEnterChangeInning(); break;
    case GameStateType::ChangeInningEnd: OnEnterChangeInningEnd(); break;
    case GameStateType::ChangePlayer: OnEnterChangePlayer(); break;
    case GameStateType::Pause: OnEnterPause(); break;
    case GameStateType::GameEnd: OnEnterGameEnd(); break;
    case GameStateType::GameExit: OnEnterGameExit(); break;
    default: break;
    }
}

void BasePlayModule::OnUpdate(GameStateType state) {
    // An inactive timer stops the state's handler altogether and not just its clock. Handlers rely
    // on this to make a state request only once.
    if (!timer.Active()) return;
    // Time is added before the handler runs, so its time tests already include this step.
    timer.AddDeltaTime();
    switch (state) {
    case GameStateType::StartWait:
    case GameStateType::Wait: OnUpdateWait(); break;
    case GameStateType::StadiumIntro: OnUpdateStadiumInfo(); break;
    case GameStateType::TeamIntro: OnUpdateTeamIntro(); break;
    case GameStateType::PitcherAdmission: OnUpdatePitcherAdmission(); break;
    case GameStateType::BatterAdmission: OnUpdateBatterAdmission(); break;
    case GameStateType::PlayerCompare: OnUpdatePlayerCompare(); break;
    case GameStateType::Ready2Hit: OnUpdateReady2Hit(); break;
    case GameStateType::ThrowRelease: OnUpdateThrowRelease(); break;
    case GameStateType::ThrowWait: OnUpdateThrowWait(); break;
    case GameStateType::ThrowStart: OnUpdateThrowStart(); break;
    case GameStateType::Throw: OnUpdateThrow(); break;
    case GameStateType::Hit: OnUpdateHit(); break;
    case GameStateType::ThrowEnd: OnUpdateThrowEnd(); break;
    case GameStateType::ThrowWildPitch: OnUpdateThrowWildPitch(); break;
    case GameStateType::Hold: OnUpdateHold(); break;
    case GameStateType::Control: OnUpdateControl(); break;
    case GameStateType::TurnEnd: OnUpdateTurnEnd(); break;
    case GameStateType::HomeRun: OnUpdateHomeRun(); break;
    case GameStateType::Score: OnUpdateScore(); break;
    case GameStateType::ChangeInning: OnUpdateChangeInning(); break;
    case GameStateType::ChangeInningEnd: OnUpdateChangeInningEnd(); break;
    case GameStateType::ChangePlayer: OnUpdateChangePlayer(); break;
    case GameStateType::Pause: OnUpdatePause(); break;
    case GameStateType::GameEnd: OnUpdateGameEnd(); break;
    case GameStateType::GameExit: OnUpdateGameExit(); break;
    default: break;
    }
}

// Unlike entering, leaving has no common steps, so whatever must stop or be reset with a state
// belongs in that state's own handler.
void BasePlayModule::OnExit(GameStateType state) {
    switch (state) {
    case GameStateType::StartWait:
    case GameStateType::Wait: OnExitWait(); break;
    case GameStateType::StadiumIntro: OnExitStadiumInfo(); break;
    case GameStateType::TeamIntro: OnExitTeamIntro(); break;
    case GameStateType::PitcherAdmission: OnExitPitcherAdmission(); break;
    case GameStateType::BatterAdmission: OnExitBatterAdmission(); break;
    case GameStateType::PlayerCompare: OnExitPlayerCompare(); break;
    case GameStateType::Ready2Hit: OnExitReady2Hit(); break;
    case GameStateType::ThrowRelease: OnExitThrowRelease(); break;
    case GameStateType::ThrowWait: OnExitThrowWait(); break;
    case GameStateType::ThrowStart: OnExitThrowStart(); break;
    case GameStateType::Throw: OnExitThrow(); break;
    case GameStateType::Hit: OnExitHit(); break;
    case GameStateType::ThrowEnd: OnExitThrowEnd(); break;
    case GameStateType::ThrowWildPitch: OnExitThrowWildPitch(); break;
    case GameStateType::Hold: OnExitHold(); break;
    case GameStateType::Control: OnExitControl(); break;
    case GameStateType::TurnEnd: OnExitTurnEnd(); break;
    case GameStateType::HomeRun: OnExitHomeRun(); break;
    case GameStateType::Score: OnExitScore(); break;
    case GameStateType::ChangeInning: OnExitChangeInning(); break;
    case GameStateType::ChangeInningEnd: OnExitChangeInningEnd(); break;
    case GameStateType::ChangePlayer: OnExitChangePlayer(); break;
    case GameStateType::Pause: OnExitPause(); break;
    case GameStateType::GameEnd: OnExitGameEnd(); break;
    case GameStateType::GameExit: OnExitGameExit(); break;
    default: break;
    }
}

// Gives the length of a state, partly fixed and partly from tables. ThrowWait and Hold both take
// it from stealTime, and a state without a case gets 0.
float BasePlayModule::GetPlayTime(GameStateType state) {
    switch (state) {
    case GameStateType::Wait: return 10.0f;
    case GameStateType::StadiumIntro:
        return IngameDirectionInfoTBL::GetPlayTime(IngameDirectionInfo::Direction_StadiumInfo_Time);
    case GameStateType::TeamIntro:
        return IngameDirectionInfoTBL::GetPlayTime(IngameDirectionInfo::Direction_TeamInfo_Time);
    case GameStateType::PitcherAdmission:
        return IngameDirectionInfoTBL::GetPlayTime(IngameDirectionInfo::Direction_PitcherAdmission_Time);
    case GameStateType::BatterAdmission:
        return IngameDirectionInfoTBL::GetPlayTime(IngameDirectionInfo::Direction_BatterAdmission_Time);
    case GameStateType::PlayerCompare: return IngameCommonTBL::GetData(IngameCommonData::VsUser_PlayerInfoTime);
    case GameStateType::ThrowWait:
    case GameStateType::Hold: return stealTime;
    case GameStateType::Hit: return 0.7f;
    case GameStateType::ThrowEnd: {
        GameInfo* info = gameInfo();
        // A strikeout holds the state for 2.0 while the side still has outs left and for 1.0 when
        // it was the third out; other results take 1.0.
        if (info && (info->hitResult() == HitResult::StrikeOut)) return info->outCount < 3 ? 2.0f : 1.0f;
        return 1.0f;
    }
    case GameStateType::TurnEnd: return 1.0f;
    case GameStateType::Control: return IngameCommonTBL::GetData(IngameCommonData::PlayTimeOver);
    case GameStateType::HomeRun:
        return IngameDirectionInfoTBL::GetPlayTime(IngameDirectionInfo::Direction_Homerun_Time);
    case GameStateType::Score: return IngameDirectionInfoTBL::GetPlayTime(IngameDirectionInfo::Direction_Score_Time);
    case GameStateType::ChangeInning:
        return IngameDirectionInfoTBL::GetPlayTime(IngameDirectionInfo::Direction_ChangeInning_Time);
    case GameStateType::ChangePlayer:
        return IngameDirectionInfoTBL::GetPlayTime(IngameDirectionInfo::Direction_ChangePlayer_Time);
    case GameStateType::Pause: return IngameDirectionInfoTBL::GetPlayTime(IngameDirectionInfo::Direction_Pause_Time);
    case GameStateType::GameEnd:
        return IngameDirectionInfoTBL::GetPlayTime(IngameDirectionInfo::Direction_GameEnd_Time);
    case GameStateType::GameExit:
        return IngameDirectionInfoTBL::GetPlayTime(IngameDirectionInfo::Direction_GameExit_Time);
    default: return 0.0f;
    }
}
// ---- helpers ----

namespace {

using Vark::Mechanism::DEFENSE_EVENT_TYPE;
using Vark::Mechanism::OFFENSE_EVENT_TYPE;

// The owning handle of a player on the field.
std::shared_ptr<Player> SharedPlayer(const Player* player) {
    // The recorder calls take a shared pointer, while players on the field come as plain ones, so
    // the same card is looked up in the team that holds it. A missing player, manager or team
    // gives null.
    GameManager* gm = Module::gameMgr;
    if (!player || !gm) return nullptr;
    Team* team = player->isHomeTeam ? gm->homeTeam.get() : gm->awayTeam.get();
    return team ? team->FindPlayer(player->cardTID()) : nullptr;
}

IngameDirectionType ByHand(const Player* player, IngameDirectionType left, IngameDirectionType right) {
    // A missing player is shown with the right-handed direction.
    return player && player->isLeftHand ? left : right;
}

} // namespace

// This and the next three helpers do nothing when the manager or the sound or direction object is
// absent, so handlers call them without checks.
void BasePlayModule::PlaySound(EffectSoundType type) {
    if (GameSound* sound = gameSound()) sound->PlaySound(type);
}

void BasePlayModule::StopSound(EffectSoundType type, float fade) {
    if (GameSound* sound = gameSound()) sound->StopSound(type, fade);
}

void BasePlayModule::PlayCommentary(CommentarySituation situation) {
    if (GameSound* sound = gameSound()) sound->PlayCommentary(situation);
}

void BasePlayModule::PlayDirection(IngameDirectionType type, E_PLAYER_POSITION position) {
    if (GameDirection* direction = gameDirection()) direction->PlayDirection(type, false, position, false);
}

// These accessors borrow from the manager and give null without one. pitcher() and batter() start
// from the side now defending or attacking, so a pointer kept from an earlier call may name the
// wrong player after a change of innings or players.
GameInfo* BasePlayModule::gameInfo() const { return gameMgr ? gameMgr->gameInfo.get() : nullptr; }
GameAct* BasePlayModule::gameAct() const { return gameMgr ? gameMgr->gameAct.get() : nullptr; }
GameSound* BasePlayModule::gameSound() const { return gameMgr ? gameMgr->gameSound.get() : nullptr; }
GameCamera* BasePlayModule::gameCamera() const { return gameMgr ? gameMgr->gameCamera() : nullptr; }
GameDirection* BasePlayModule::gameDirection() const { return gameMgr ? gameMgr->gameDirection.get() : nullptr; }
GameInterface* BasePlayModule::gameInterface() const { return gameMgr ? gameMgr->gameInterface.get() : nullptr; }
Team* BasePlayModule::defenseTeam() const { return gameMgr ? gameMgr->defenseTeam() : nullptr; }
Team* BasePlayModule::attackTeam() const { return gameMgr ? gameMgr->attackTeam() : nullptr; }

Player* BasePlayModule::pitcher() const {
    Team* team = defenseTeam();
    return team ? team->pitcher().get() : nullptr;
}

Player* BasePlayModule::batter() const {
    Team* team = attackTeam();
    return team ? team->curBatter().get() : nullptr;
}

BallManager* BasePlayModule::ballMgr() const { return gameMgr ? gameMgr->ballMgr : nullptr; }
PlayerManager* BasePlayModule::playerMgr() const { return gameMgr ? gameMgr->playerMgr.get() : nullptr; }

GameResult* BasePlayModule::gameResult() const {
    // The result hangs on the data manager and not on the game manager, so it can be absent while
    // a match is running.
    DataManager* data = Instance::dataMgr;
    return data ? data->gameResult.get() : nullptr;
}

void BasePlayModule::SetGameState(GameStateType state, bool force) {
    if (gameMgr) gameMgr->SetGameState(state, force);
}

GameStateType BasePlayModule::curState() const {
    return gameMgr ? gameMgr->GetGameState() : GameStateType::None;
}

// False does not mean that the AI plays the side: isControl() and isAI() are separate, and other
// handlers allow for a team that is neither.
bool BasePlayModule::IsUserAttack() const {
    Team* team = attackTeam();
    return team && team->isControl();
}

bool BasePlayModule::IsUserDefense() const {
    Team* team = defenseTeam();
    return team && team->isControl();
}

void BasePlayModule::PlayCrowdIdle() {
    GameInfo* info = gameInfo();
    // The two crowd loops replace each other. At three balls and two strikes the idle loop gives
    // way to the full-count one, and any other count switches back; stopping with no fade keeps
    // them from overlapping.
    if (info && info->strikeCount == 2 && info->ballCount == 3) {
        StopSound(EffectSoundType::CrowdIdle, 0.0f);
        PlaySound(EffectSoundType::CrowdIdleFullcount);
    } else {
        StopSound(EffectSoundType::CrowdIdleFullcount, 0.0f);
        PlaySound(EffectSoundType::CrowdIdle);
    }
}

void BasePlayModule::ActivePlateCamera(GameStateType state) {
    GameCamera* camera = gameCamera();
    if (!camera) return;
    // A user in attack sees the batter's view. The pitcher's view serves the rest, including a
    // user who controls neither side.
    if (IsUserAttack()) {
        Player* hitter = batter();
        camera->ActiveBatterCamera(hitter && hitter->isLeftHand);
    } else {
        Player* thrower = pitcher();
        GameInfo* info = gameInfo();
        camera->ActivePitcherCamera(thrower && thrower->isLeftHand, info && info->batterFirstBall ? 1 : 0,
                                    static_cast<int>(state));
    }
}

// Shared by PlayerCompare and Ready2Hit. A batter who is active and still in his box is kept, so
// passing from one state to the other does not make him twice.
void BasePlayModule::PrepareBatterAtPlate() {
    // The batter is made again when he is not there, or has left his box on the pitch before (a
    // foul he ran on, where a network match goes on with the same batter).
    const Vark::Mechanism::RunnerAI* runner = Vark::Mechanism::Instance::GetRunner(E_PLAYER_POSITION::ePP_BATTER);
    const bool inBox = runner && runner->runState() == Vark::Mechanism::runDirection::OnBatterBox;
    if (!Vark::Mechanism::Instance::IsActorActive(E_PLAYER_POSITION::ePP_BATTER) || !inBox) {
        if (PlayerManager* players = playerMgr()) players->CreateBatter();
    }
    gameMgr->OnReset();
    gameMgr->RefreshPlayerRecord();
    ActState::PlayCheer();
    PlayCrowdIdle();
}

// ---- opening states ----

void BasePlayModule::OnEnterWait() { PlayDirection(IngameDirectionType::Wait_01); }

// Puts the first defence on the field; the batter is made later, in OnEnterBatterAdmission.
// Pitcher and defenders are created before the Setup event, an order also kept at inning and
// player changes.
void BasePlayModule::OnEnterStadiumInfo() {
    PlaySound(EffectSoundType::InGameStart);
    GameRecorder::OnGameStart();
    if (PlayerManager* players = playerMgr()) {
        players->CreatePitcher();
        players->CreateDefender();
    }
    HubEvent::Defense(DEFENSE_EVENT_TYPE::Setup);
    gameMgr->OnReset();
    gameMgr->RefreshPlayerStatus();
    gameMgr->RefreshPlayerRecord();
    PlayDirection(IngameDirectionType::Start);
    PlayCommentary(CommentarySituation::Openning);
}

// The opening runs by play time alone: StadiumIntro, TeamIntro, PitcherAdmission, then
// BatterAdmission.
void BasePlayModule::OnUpdateStadiumInfo() {
    if (IsPlayTimeOver(GameStateType::StadiumIntro)) SetGameState(GameStateType::TeamIntro);
}

void BasePlayModule::OnEnterTeamIntro() { PlayDirection(IngameDirectionType::Lineup_Def); }

void BasePlayModule::OnUpdateTeamIntro() {
    if (IsPlayTimeOver(GameStateType::TeamIntro)) SetGameState(GameStateType::PitcherAdmission);
}

void BasePlayModule::OnEnterPitcherAdmission() {
    gameMgr->OnReset();
    PlayDirection(ByHand(pitcher(), IngameDirectionType::PitcherAdmission_L, IngameDirectionType::PitcherAdmission_R));
    if (GameCamera* camera = gameCamera()) camera->SetDefaultPitcherCamera();
}

void BasePlayModule::OnUpdatePitcherAdmission() {
    if (!IsPlayTimeOver(GameStateType::PitcherAdmission)) return;
    // With the timer off, OnUpdate no longer reaches this handler, so the request is not repeated.
    // The next OnEnter switches it on again.
    timer.SetActive(false);
    SetGameState(GameStateType::BatterAdmission);
}

// In a tie-break the runners are placed on leaving this state, before the first batter comes up.
// OnExitChangeInningEnd does the same after an inning change.
void BasePlayModule::OnExitPitcherAdmission() {
    GameInfo* info = gameInfo();
    if (info && info->isTieBreaking()) ActState::SetTieBreakingRunner();
}

void BasePlayModule::OnEnterBatterAdmission() {
    GameAct* act = gameAct();
    GameInfo* info = gameInfo();
    // Stays true until OnEnterReady2Hit clears it, so a PlayerCompare in between shows the pitcher
    // camera for a batter's first ball.
    info->batterFirstBall = true;
    // The pitch history covers one batter: OnEnterTurnEnd adds to it, and it is emptied here and
    // at an inning change.
    info->ClearPitchingData();
    if (PlayerManager* players = playerMgr()) players->CreateBatter();
    Team* attack = attackTeam();
    Team* defense = defenseTeam();
    // Tells the recorder which batter now faces which pitcher. OnEnterChangePlayer repeats the
    // call after a substitution.
    GameRecorder::OnEnterAtBat(attack ? attack->curBatter() : nullptr, defense ? defense->pitcher() : nullptr);
    gameMgr->OnReset();
    gameMgr->RefreshPlayerRecord();
    info->ResetHoldCount();
    PlayDirection(ByHand(batter(), IngameDirectionType::BatterAdmission_L, IngameDirectionType::BatterAdmission_R));
    if (GameSound* sound = gameSound()) sound->StopCheer(0.0f);
    ActState::PlayCheer();
    // The full-count loop may still be playing from the batter before, so it is cut without a fade
    // before the idle loop starts.
    StopSound(EffectSoundType::CrowdIdleFullcount, 0.0f);
    PlaySound(EffectSoundType::CrowdIdle);
    PlayCommentary(CommentarySituation::BatterAdmission);
    if (act && act->shift) {
        // Resetting first drops a shift laid out for the previous batter, so the formation is set
        // up anew for this one.
        act->shift->Reset();
        act->shift->OnDefenseFormation();
    }
    Player* thrower = pitcher();
    Player* hitter = batter();
    FPSDisplay::pitcherOverall = thrower ? thrower->gameOverall() : 0;
    FPSDisplay::batterOverall = hitter ? hitter->gameOverall() : 0;
    if (Instance::dataMgr) Instance::dataMgr->UpdateInGameMission(gameMgr, false);
}

// The sound started in OnEnterStadiumInfo plays on through the introductions and fades out only
// here.
void BasePlayModule::OnExitBatterAdmission() { StopSound(EffectSoundType::InGameStart, 0.5f); }

void BasePlayModule::OnEnterPlayerCompare() {
    PrepareBatterAtPlate();
    ActivePlateCamera(GameStateType::PlayerCompare);
    Team* attack = attackTeam();
    // Ready2Hit sends the same event with the batting order; 0 stands in when there is no
    // attacking team.
    HubEvent::Offense(OFFENSE_EVENT_TYPE::EnterPitchAndSteal, attack ? attack->curBattingOrder : 0);
}

// ---- pitch and play states ----

void BasePlayModule::OnEnterReady2Hit() {
    PrepareBatterAtPlate();
    ActivePlateCamera(GameStateType::Ready2Hit);
    GameInfo* info = gameInfo();
    // Must follow ActivePlateCamera, which reads the flag to tell the camera whether this is the
    // batter's first ball. Cleared earlier, the first ball would look like any other.
    info->batterFirstBall = false;
    GameAct* act = gameAct();
    act->steal->OnLeadRunner();
    Team* attack = attackTeam();
    Team* defense = defenseTeam();
    HubEvent::Offense(OFFENSE_EVENT_TYPE::EnterPitchAndSteal, attack ? attack->curBattingOrder : 0);
    // While a forced play is active the AI makes no steal or hold decisions. Without a gameForce
    // object they are made as usual.
    if (!gameMgr->gameForce || !gameMgr->gameForce->isActive) {
        // The two AI choices belong to opposite sides: the attack decides on steals, the defence
        // on holds, so a match between two AI teams makes both.
        if (attack && attack->isAI()) act->steal->CheckStealBaseByAI();
        if (defense && defense->isAI()) act->hold->CheckHoldBaseByAI();
    }
    if (defense) defense->RefreshPitchAnalysisZone();
    act->pitching->CatcherLead();
    // A countdown that OnUpdateReady2Hit lowers by the fixed step. It is not clamped there, so a
    // reader must expect values below zero.
    info->pitchAndStealTime = 5.0f;
    HubEvent::Defense(DEFENSE_EVENT_TYPE::Ready2Hit);
}

void BasePlayModule::OnUpdateReady2Hit() {
    if (GameInfo* info = gameInfo()) info->pitchAndStealTime -= engine::Time::FixedDeltaTime();
}

void BasePlayModule::OnEnterThrowWait() {
    Team* defense = defenseTeam();
    Team* attack = attackTeam();
    if (auto* events = Vark::Mechanism::Instance::EVENT_MANAGER.get()) {
        // Who steers each side is passed on before the PitcherThrowWait event is sent. A missing
        // team counts as neither controlled nor run by the AI.
        events->OnSetup_ControlType(defense && defense->isControl(), defense && defense->isAI(),
                                    gameMgr->isAutoDefense(), attack && attack->isControl(), attack && attack->isAI(),
                                    gameMgr->isAutoRunning());
    }
    HubEvent::Defense(DEFENSE_EVENT_TYPE::PitcherThrowWait);
}

void BasePlayModule::OnEnterThrowRelease() {
    // An attacking user keeps the batter camera that ActivePlateCamera chose; only the other views
    // change at the release.
    if (IsUserAttack()) return;
    Player* thrower = pitcher();
    if (GameCamera* camera = gameCamera())
        camera->ActivePitcherCamera(thrower && thrower->isLeftHand, 0, static_cast<int>(GameStateType::ThrowRelease));
}

void BasePlayModule::OnEnterThrowStart() {
    GameInfo* info = gameInfo();
    GameAct* act = gameAct();
    const engine::Vector2 pitchPos = info->pitchPos();
    act->batting->CalcAutoTrackingPos(pitchPos);
    // Started with the throwing motion, not with the ball's release. OnEnterHit reads this timer
    // as the time of the hit, so that time includes the motion.
    if (gameMgr->FromPitcherThrowTimer) gameMgr->FromPitcherThrowTimer->SetActive(true);
    Player* thrower = pitcher();
    // Without a pitcher the path begins at a fixed point 1.7 high and 18.44 out along z, the
    // regulation pitching distance in metres; its end lies on the plate's plane at z = 0.
    const engine::Vector3 hand = thrower ? thrower->GetPitchHandPos() : engine::Vector3(0.0f, 1.7f, 18.44f);
    BallManager* ball = ballMgr();
    const BallData* data = BallDataTBL::GetBallData(info->pitchTID(), true);
    if (ball && data)
        ball->BuildSplinePoint_Sample(*data, info->ballMovement(), hand, engine::Vector3(pitchPos.x, pitchPos.y, 0.0f));
    // Balls already standing as the result before the throw means an intentional walk. No pitch is
    // made: the steal act resets the runners, the state goes straight to ThrowEnd, and the return
    // keeps the motion events from being sent.
    if (info->hitResult() == HitResult::Balls) {
        info->SetIBB(true);
        act->steal->OnResetRunner();
        SetGameState(GameStateType::ThrowEnd);
        return;
    }
    if (thrower) thrower->ActiveErrorMark(info->carelessPitch());
    Team* attack = attackTeam();
    if (attack && attack->isAI()) act->batting->SetupBattingAI(ballMgr());
    PlayCommentary(CommentarySituation::Pitching);
    if (info->pitchRelease() == PitchRelease::Bad) {
        if (GameInterface* ui = gameInterface()) ui->OnShowExclamationError(thrower, true);
    }
    const engine::Vector2 indicator = info->pitchIndicatorPos();
    if (auto* events = Vark::Mechanism::Instance::EVENT_MANAGER.get())
        events->SetEventParamterVector(indicator.x, indicator.y, 0.0f);
    HubEvent::Offense(OFFENSE_EVENT_TYPE::PitcherThrowMotionStart);
    HubEvent::Defense(DEFENSE_EVENT_TYPE::PitcherThrowMotionStart);
}

void BasePlayModule::OnEnterThrow() {
    GameInfo* info = gameInfo();
    GameAct* act = gameAct();
    Player* thrower = pitcher();
    if (thrower) thrower->ActivePitchPowerEffect(true);
    BallManager* ball = ballMgr();
    const engine::Vector2 pitchPos = info->pitchPos();
    if (ball) {
        // The type marks the ball as a pitch. OnUpdateThrow, OnEnterThrowEnd and
        // OnEnterThrowWildPitch remove the ball only while it still has this type, which leaves a
        // batted ball alone.
        ball->SetBallType(BallType::PitchBall, engine::Ref<engine::Object>());
        const engine::Vector3 hand = thrower ? thrower->GetPitchHandPos() : engine::Vector3(0.0f, 1.7f, 18.44f);
        Team* defense = defenseTeam();
        if (const BallData* data = BallDataTBL::GetBallData(info->pitchTID(), true))
            ball->BuildSplinePoint(*data, info->ballMovement(), hand, engine::Vector3(pitchPos.x, pitchPos.y, 0.0f),
                                   defense && defense->isAI());
        // Checked at the release and after the path is built, so that the check can work with this
        // pitch's flight.
        act->pitching->OnCheckHitByPitch(ball);
    }
    if (thrower) {
        // The pitch is counted at the release, so an intentional walk, which skips this state,
        // adds nothing to the pitcher's count.
        thrower->IncPitchCount(0);
        thrower->ActiveErrorMark(CarelessPitchType::Max);
    }
    HubEvent::Offense(OFFENSE_EVENT_TYPE::EnterThrow);
    // A bunt planned by the AI is announced through the interface's own bunt call as soon as the
    // ball is released.
    if (act->batting->aiBunt) {
        if (GameInterface* ui = gameInterface()) ui->OnPressBunt(act->batting->aiBuntType);
    }
    if (IsUserAttack()) PlaySound(EffectSoundType::PitchBall);
    if (info->isSteal()) PlayCommentary(CommentarySituation::Steal);
    SetIndicatorStart();
}

// Works out where the pitch indicator starts: the point where the ball crosses the plate, moved by
// a direction (turn) and a number of steps (count). It runs last in OnEnterThrow because it reads
// splineZeroPos from the ball.
void BasePlayModule::SetIndicatorStart() {
    GameInfo* info = gameInfo();
    BallManager* ball = ballMgr();
    if (!ball) return;
    const engine::Vector2 zero = ball->splineZeroPos;
    uint8_t turn = 0;
    uint8_t count = 0;
    GameUtil::GetPitchDirIndicatorsData(info->pitchTID(), turn, count);
    // With neither a turn nor steps there is no offset, so the indicator starts at the crossing
    // point itself.
    if (turn == 0 && count == 0) {
        gameAct()->pitching->SetIndicatorStartPos(zero.x, zero.y);
        return;
    }
    Player* thrower = pitcher();
    const PlayerPitchStat* pitch =
        thrower && thrower->playerAttribute ? thrower->playerAttribute->GetPitch(info->pitchTID()) : nullptr;
    // If the pitcher lacks this pitch, or its table row is missing, the start position stays as it
    // was.
    if (!pitch) return;
    const auto* row = PlayerDefinePitchTBL::GetData(pitch->pitchTID);
    if (!row) return;
    // Turn 0 points to 225 degrees and each further turn goes back by 45: turn 3 gives 90 and turn
    // 5 gives 0. As the sine goes to x and the cosine to y, 0 points up and 90 towards positive x.
    const float angle = 225.0f - 45.0f * static_cast<float>(turn);
    // One step is added to the count, so a count of 0 with a turn still moves the point. A count
    // of 2 with an offset factor of 1 gives 3 * 0.2 = 0.6.
    const float distance = static_cast<float>(count + 1) * 0.2f * row->pitchDistanceOffset;
    const float radians = angle * engine::Math::Deg2Rad;
    engine::Vector2 start = zero;
    start.x += distance * std::sin(radians);
    // At 90 and -90 degrees (turns 3 and 7) the cosine should be zero, but float rounding leaves a
    // small rest, so y is not touched.
    if (std::fabs(angle) != 90.0f) start.y += distance * std::cos(radians);
    gameAct()->pitching->SetIndicatorStartPos(start.x, start.y);
}

// Moves the pitch along its path, ends the pitch when the ball has passed without a hit, and then
// gives a bunting user or the batting AI their chance. The batting part also runs after the ball
// has passed, so it allows for a missing ball.
void BasePlayModule::OnUpdateThrow() {
    GameInfo* info = gameInfo();
    BallManager* ball = ballMgr();
    const bool flying =
        ball && ball->splineBall && ball->pitchRatio < 1.0f && ball->GetBallPos().z >= -1.0f;
    if (flying) {
        // The ball is placed for at least 0.05 of flight from the first update on.
        if (timer.Time() < 0.05f) timer.SetTime(0.05f);
        const float reach = info->ballReachTime();
        // The comparison turns away zero, negative values and NaN, and isfinite turns away
        // infinity, so only a usable length reaches the flight calculation.
        if (reach > 0.0f && std::isfinite(reach)) {
            ball->UpdateBallLocation(timer.Time(), reach);
        } else {
            // No flight to time by it: the ball goes to its path's end, as a pitch come to the plate.
            engine::Log::ErrorOnce(engine::Format("OnUpdateThrow : reach time {0} of pitch {1} refused", reach,
                                                  info->pitchTID()));
            ball->UpdateBallLocation(1.0f, 1.0f);
        }
    } else if (!info->isHit()) {
        // With the catcher's arm in view the ball is only hidden, because OnEnterThrowEnd then
        // still finds a pitch ball and sends PitcherThrowEnd. Otherwise it is destroyed here.
        if (ball && ball->ballType == BallType::PitchBall) {
            GameCamera* camera = gameCamera();
            if (camera && camera->isActiveCatcherArm) {
                if (ball->ballObject) ball->ballObject->SetActive(false);
            } else {
                ball->DestroyBall();
            }
        }
        Team* attack = attackTeam();
        // A side neither controlled nor run by the AI is waited for: its pitch ends only once
        // isAttackThrowEnd is set.
        if ((attack && (attack->isControl() || attack->isAI())) || info->isAttackThrowEnd) {
            // The check has to come before isWildPitch() is read, since that answer picks the next
            // state.
            gameAct()->pitching->OnCheckWildPitch(ball);
            if (info->isWildPitch()) {
                // A wild pitch passes through both states: ThrowEnd first, to settle the result of
                // the pitch, then ThrowWildPitch, to start the play that follows.
                SetGameState(GameStateType::ThrowEnd, true);
                SetGameState(GameStateType::ThrowWildPitch);
            } else {
                SetGameState(GameStateType::ThrowEnd);
            }
        }
    }
    // On a walk there is nothing to swing at, so both the bunt and the batting AI are skipped.
    if (info->hitResult() == HitResult::Balls) return;
    Team* attack = attackTeam();
    if (attack && attack->isControl() && info->isBuntReady()) {
        // A missing ball or a completed path counts as reached, so a bunt held ready is still
        // carried out.
        bool reached = !ball || !ball->splineBall || ball->pitchRatio >= 1.0f;
        if (!reached && info->ballReachTime() > 0.0f) {
            // Looks ahead by the bunt timing. At time 0.40 with a timing of 0.05 and a reach of
            // 0.50 the ratio is 0.9, and the bunt is made if the ball at that point is within 0.1
            // of the plate's plane.
            const float ratio = (timer.Time() + GameGlobal::Inst().buntHitTiming) / info->ballReachTime();
            reached = ball->splineBall->FindPosition(ratio).z < 0.1f;
        }
        if (reached) {
            if (GameInterface* ui = gameInterface()) ui->OnBunt(false);
        }
    } else if (attack && attack->isAI()) {
        gameAct()->batting->CheckBattingAI(ball);
    }
}

void BasePlayModule::OnExitThrow() {
    // Ends the effect begun in OnEnterThrow, whether or not the pitch was hit; OnExitHit does the
    // same for the batter's effect.
    if (Player* thrower = pitcher()) thrower->ActivePitchPowerEffect(false);
}

void BasePlayModule::OnEnterHit() {
    GameInfo* info = gameInfo();
    Player* hitter = batter();
    if (hitter) hitter->ActiveHitPowerEffect(true);
    if (auto* container = Vark::Mechanism::Instance::INFO_CONTAINER.get())
        container->SetHitTime(gameMgr->FromPitcherThrowTimer ? gameMgr->FromPitcherThrowTimer->Time() : 0.0f);
    if (info->isBuntReady()) {
        PlayCommentary(CommentarySituation::Bunt);
        PlaySound(EffectSoundType::Bunt);
    } else {
        const float distance = info->impactDistance();
        // The longer distance is tested first; the other way round, a ball to the outfield would
        // stop at Hit2.
        if (distance > GameGlobal::outFieldDistance) PlaySound(EffectSoundType::Hit3);
        else if (distance > GameGlobal::inFieldDistance) PlaySound(EffectSoundType::Hit2);
        else PlaySound(EffectSoundType::Hit1);
        if (!info->isFoul()) OnFairHitPresentation(distance);
    }
    // A foul ball that is caught has FlyOut as its result and not Foul, so the crowd still reacts
    // to it.
    if (info->hitResult() != HitResult::Foul) {
        if (GameSound* sound = gameSound()) sound->StopCheer(1.0f);
        PlaySound(IsHomeAttack() ? EffectSoundType::CrowdCheerHit_Home : EffectSoundType::CrowdCheerHit_Away);
    }
}

void BasePlayModule::OnFairHitPresentation(float distance) {
    GameInfo* info = gameInfo();
    if (IsUserAttack() && distance > GameGlobal::bigHitDistance) {
        if (GameCamera* camera = gameCamera()) camera->Shake();
    }
    BallManager* ball = ballMgr();
    // The vibration depends on how near the fence the ball comes down, a different measure from
    // the distance that shakes the camera. Without ball physics there is none.
    if (ball && ball->ballPhysics) {
        const engine::Vector3 impact = ball->ballPhysics->GetImpactPosition(0);
        if (MatchUtility::DistanceFromFenseToPosition(impact) < IngameCommonTBL::GetData(IngameCommonData::Longhit_Checker))
            GameSetting::PlayVibrate();
    }
    if (info->hitResult() == HitResult::Homerun) {
        PlayCommentary(CommentarySituation::Homerun);
        // OnUpdateHit tests the same limit and then waits for this direction to finish. The two
        // conditions must stay alike, or it would wait for a direction that was not started here.
        if (distance > GameGlobal::bigHomerunDistance)
            PlayDirection(ByHand(batter(), IngameDirectionType::Homerun_L, IngameDirectionType::Homerun_R));
    } else {
        PlayCommentary(distance > GameGlobal::outFieldDistance ? CommentarySituation::OutField
                                                               : CommentarySituation::InField);
    }
}

bool BasePlayModule::IsHomeAttack() const {
    Team* team = attackTeam();
    return team && team->fieldType() == FieldType::Home;
}

void BasePlayModule::OnUpdateHit() {
    GameInfo* info = gameInfo();
    const HitResult result = info->hitResult();
    const bool bigHomerun = result == HitResult::Homerun && info->impactDistance() > GameGlobal::bigHomerunDistance;
    float wait = GetPlayTime(GameStateType::Hit);
    // A big home run lasts as long as its direction, another home run takes HitHomerunDelayTime,
    // and the rest take the 0.7 of GetPlayTime.
    if (bigHomerun) {
        GameDirection* direction = gameDirection();
        wait = direction ? direction->directionTime : 0.0f;
    } else if (result == HitResult::Homerun) {
        wait = HitHomerunDelayTime;
    }
    if (timer.Time() < wait) return;
    const bool fair = !info->isFoul();
    if (fair) ActState::OnHitRewindStart();
    timer.SetActive(false);
    // A caught foul is played on like a fair ball and differs only in its commentary. A BuntOut
    // enters neither branch, so it adds no strike and shows no foul.
    if (fair || result == HitResult::FlyOut) {
        // A big home run keeps its own direction, which the trace camera would replace.
        if (!bigHomerun) TraceBatterBall();
        if (!fair) PlayCommentary(CommentarySituation::FoulBall);
    } else if (result != HitResult::BuntOut) {
        info->SetTurnResult(TurnResult::Foul);
        if (GameInterface* ui = gameInterface()) ui->OnTurnResult(TurnResult::Foul, nullptr);
        PlayCommentary(CommentarySituation::Foul);
        PlaySound(EffectSoundType::CallFoul);
        // A foul adds a strike only while there are fewer than two: 0 becomes 1, 1 becomes 2, and
        // 2 stays 2. A foul therefore cannot strike the batter out here.
        if (info->strikeCount <= 1) {
            info->IncStrikeCount();
            if (GameInterface* ui = gameInterface()) ui->OnRefreshScoreBoard();
        }
    }
    // Only a plain foul ends the turn at once. Fair balls, caught fouls and bunt outs go on to
    // Control to be played out.
    const bool plainFoul = !fair && result != HitResult::FlyOut && result != HitResult::BuntOut;
    SetGameState(plainFoul ? GameStateType::TurnEnd : GameStateType::Control);
}

void BasePlayModule::TraceBatterBall() {
    GameCamera* camera = gameCamera();
    GameInfo* info = gameInfo();
    auto* container = Vark::Mechanism::Instance::INFO_CONTAINER.get();
    const bool byCatcher = container && container->hitCatchPlayer == E_PLAYER_POSITION::ePP_C;
    // When the catcher is the one to catch a ball whose LHValue is above 90, or whose LRValue is
    // beyond 90 on either side, a direction is played and the trace camera is left out.
    if (byCatcher && (info->LHValue() > 90.0f || std::fabs(info->LRValue()) > 90.0f)) {
        PlayDirection(IngameDirectionType::BehindCatch);
        return;
    }
    BallManager* ball = ballMgr();
    if (camera) camera->ActiveCamera(CameraType::TraceCamera_02, false, ball ? ball->ballObject : engine::Ref<engine::Object>());
}

void BasePlayModule::OnExitHit() {
    if (Player* hitter = batter()) hitter->ActiveHitPowerEffect(false);
}

void BasePlayModule::OnEnterThrowEnd() {
    GameInfo* info = gameInfo();
    BallManager* ball = ballMgr();
    if (ball && ball->ballType == BallType::PitchBall) {
        GameCamera* camera = gameCamera();
        // This is the case in which OnUpdateThrow has hidden the ball instead of destroying it.
        if (camera && camera->isActiveCatcherArm) HubEvent::Defense(DEFENSE_EVENT_TYPE::PitcherThrowEnd);
        else ball->DestroyBall();
    }
    Team* attack = attackTeam();
    // For a side that is neither controlled nor run by the AI, the result is not worked out here
    // and stays as already set.
    if (attack && (attack->isControl() || attack->isAI()))
    {
        const engine::Vector2 zero = ball ? ball->splineZeroPos : engine::Vector2();
        info->SetHitResult(GameAct::CalcNonHitResult(info, engine::Vector3(zero.x, zero.y, 0.0f)));
    }
    // Has to follow SetHitResult, as the steps from here on, including the strikeout test below,
    // go by the result of this pitch.
    ActState::OnThrowEnd();
    // A steal with fewer than three outs keeps the play alive in Control. On a wild pitch this
    // handler stops early, because OnUpdateThrow asks for ThrowWildPitch next and that state
    // starts the play.
    if (info->isSteal() && info->outCount <= 2) {
        if (info->isWildPitch()) return;
        // Arms a single switch to the steal camera, which IsEnabledTurnEnd makes and then disarms.
        // The wild pitch and hold handlers arm it too.
        enableStealCam = true;
        HubEvent::Defense(DEFENSE_EVENT_TYPE::RunnerSteal);
        ActState::OnDirectionSteal();
        SetGameState(GameStateType::Control);
    } else if (info->hitResult() == HitResult::StrikeOut) {
        // Reached only without a steal, or when the strikeout was the third out; during a live
        // steal the strikeout gets no direction of its own.
        ActState::OnDirectionSO();
        HubEvent::Defense(DEFENSE_EVENT_TYPE::StrikeOut);
    }
}

void BasePlayModule::OnEnterThrowWildPitch() {
    GameInfo* info = gameInfo();
    BallManager* ball = ballMgr();
    if (ball && ball->ballType == BallType::PitchBall) ball->DestroyBall();
    // With three outs there is no play to follow, so the state does not go on to Control and only
    // a strikeout is shown.
    if (info->outCount <= 2) {
        enableStealCam = true;
        HubEvent::Defense(DEFENSE_EVENT_TYPE::WildPitch);
        ActState::OnDirectionWildPitch();
        SetGameState(GameStateType::Control);
    } else if (info->hitResult() == HitResult::StrikeOut) {
        ActState::OnDirectionSO();
    }
    // The offence gets its event in both cases, even when Control has just been requested.
    HubEvent::Offense(OFFENSE_EVENT_TYPE::WildPitch);
}

void BasePlayModule::OnEnterHold() {
    GameInfo* info = gameInfo();
    PlayCommentary(CommentarySituation::Hold);
    Team* defense = defenseTeam();
    const bool homeDefends = defense && defense->fieldType() == FieldType::Home;
    PlaySound(homeDefends ? EffectSoundType::CrowdJeer_Home : EffectSoundType::CrowdJeer_Away);
    switch (info->holdBase) {
    case BaseType::Base_1: PlayDirection(IngameDirectionType::Hold_1B); break;
    case BaseType::Base_2:
        PlayDirection(IsUserAttack() ? IngameDirectionType::Hold_2B_Att : IngameDirectionType::Hold_2B_Def);
        break;
    // Takes third base together with any value that is neither first nor second.
    default: PlayDirection(IngameDirectionType::Hold_3B); break;
    }
    // A runner who goes during the hold throw turns it into a live play. Without one, OnUpdateHold
    // ends the turn.
    if (info->isSteal()) {
        enableStealCam = true;
        SetGameState(GameStateType::Control);
    }
}

void BasePlayModule::OnUpdateHold() {
    if (!IsPlayTimeOver(GameStateType::Hold)) return;
    // The play time alone is not enough: the fielding must be finished as well. A steal is left to
    // Control and is not ended from here.
    if (!Vark::Mechanism::Utility::IsEnableTurnEnd(false) || gameInfo()->isSteal()) return;
    timer.SetActive(false);
    SetGameState(GameStateType::TurnEnd);
}

// Does more than answer: after more than 2.0 on the current camera during a steal it switches to
// the steal camera. Clearing the flag first keeps repeated calls from restarting that camera.
bool BasePlayModule::IsEnabledTurnEnd(bool replayedDefense) {
    GameInfo* info = gameInfo();
    GameCamera* camera = gameCamera();
    if (info->isSteal() && enableStealCam && camera && camera->curCamTime > 2.0f) {
        enableStealCam = false;
        BallManager* ball = ballMgr();
        camera->ActiveCamera(CameraType::Steal_Defense, false, ball ? ball->ballObject : engine::Ref<engine::Object>());
    }
    return IsFieldingOver(replayedDefense);
}

bool BasePlayModule::IsFieldingOver(bool replayedDefense) {
    switch (gameInfo()->hitResult()) {
    // Fielding cannot bring a home run to its end, so the answer stays false however long it is
    // asked.
    case HitResult::Homerun: return false;
    case HitResult::GroundDouble: {
        // The runners' two bases come with the dead ball, which follows the first bounce.
        BallManager* ball = ballMgr();
        return ball && ball->ballPhysics && ball->ballPhysics->IsImpacted() &&
               Vark::Mechanism::AIFunc::IsGroundDoubleAwarded();
    }
    default: return Vark::Mechanism::Utility::IsEnableTurnEnd(replayedDefense);
    }
}

void BasePlayModule::OnEnterHomeRun() {
    GameInfo* info = gameInfo();
    // Counted before ChangeBatter2Runner makes the batter a runner, so he is not included: 2
    // runners make a three-run home run, and 3 or more keep the default of a grand slam.
    const int runners = Vark::Mechanism::AIFunc::GetRunnerCount(Vark::Mechanism::RunnerCountType::normal);
    TurnResult result = TurnResult::Grandslam;
    if (runners <= 0) result = TurnResult::SoloHomerun;
    else if (runners == 1) result = TurnResult::TwoRunHomerun;
    else if (runners == 2) result = TurnResult::ThreeRunHomerun;
    // The home run missions compare against this turn result when they are updated, so it must be
    // set before the turn ends.
    info->SetTurnResult(result);
    if (GameInterface* ui = gameInterface()) ui->OnTurnResult(result, batter());
    PlaySound(EffectSoundType::CallHomeRun);
    PlaySound(IsHomeAttack() ? EffectSoundType::CrowdCheerHomerun_Home : EffectSoundType::CrowdCheerHomerun_Away);
    HubEvent::Offense(OFFENSE_EVENT_TYPE::ChangeBatter2Runner);
    HubEvent::Offense(OFFENSE_EVENT_TYPE::HomeRun);
    HubEvent::Defense(DEFENSE_EVENT_TYPE::HomeRun);
    PlayDirection(IngameDirectionType::HomeRun_base1);
}

void BasePlayModule::OnEnterScore() {
    GameInfo* info = gameInfo();
    PlaySound(EffectSoundType::Score);
    const HitResult result = info->hitResult();
    // These two hits skip the commentary on the point; both already had one on contact, from
    // OnFairHitPresentation.
    if (result == HitResult::Homerun || result == HitResult::GroundDouble) return;
    // A user who controls neither side hears the version for a gained point.
    PlayCommentary(IsUserDefense() ? CommentarySituation::LostPoint : CommentarySituation::GainPoint);
}

// ---- turn end and recording ----

void BasePlayModule::OnEnterTurnEnd() {
    GameInfo* info = gameInfo();
    // The order matters. Recording reads the outs, result and runners of this play, the missions
    // then read the records just written, and only after that does ProcessTurnEnd move the match
    // info on.
    OnRecording();
    if (Instance::dataMgr) Instance::dataMgr->UpdateInGameMission(gameMgr, false);
    info->ProcessTurnEnd();
    BallManager* ball = ballMgr();
    const engine::Vector2 zero = ball ? ball->splineZeroPos : engine::Vector2();
    Team* defense = defenseTeam();
    Player* thrower = pitcher();
    if (defense && thrower && thrower->playerAttribute)
        defense->IncPitchAnalysisData(engine::Vector3(zero.x, zero.y, 0.0f),
                                      thrower->playerAttribute->GetPitchTypeByID(info->pitchTID()));
    ActState::AddPlayPattern();
    // A turn without a result, where no pitch was decided, leaves the batter's pitch history as it
    // is.
    if (info->hitResult() != HitResult::None) info->AddPitchingData(zero);
}

void BasePlayModule::OnExitTurnEnd() {
    if (GameAct* act = gameAct()) act->Reset();
    // The result is kept for the whole of TurnEnd and cleared only on leaving it, so the handlers
    // of that state can still read it and the next pitch starts without one.
    gameInfo()->ResetResult();
    if (gameMgr->gameRecorder) gameMgr->gameRecorder->ChangeScore();
    GameKeeper::OnSend_INGAME_TURNEND();
    Player* thrower = pitcher();
    if (thrower && thrower->playerAttribute) thrower->playerAttribute->RefreshAttributes();
}

void BasePlayModule::OnRecording() {
    bool bForceOut = false;
    bool bAdvance = false;
    int runnerOutCount = 0;
    int score = 0;
    OnRecording_Defender();
    // The runners come before the batter because their four figures decide his entry: the same
    // batted ball can be a sacrifice, a ground out or a double play depending on what the runners
    // did.
    OnRecording_Runner(bForceOut, bAdvance, runnerOutCount, score);
    OnRecording_Batter(bForceOut, bAdvance, runnerOutCount, score);
}

void BasePlayModule::OnRecording_Defender() {
    PlayerManager* players = playerMgr();
    if (!players) return;
    // Positions 1 to 9 are cast straight to the role, so the nine fielders must keep these numbers
    // in the enum.
    for (int position = 1; position <= 9; ++position) {
        const auto role = static_cast<E_PLAYER_POSITION>(position);
        Vark::Mechanism::DPlayer* defender = Vark::Mechanism::Instance::GetDPlayer(role);
        if (!defender || defender->GetErrorCount() <= 0) continue;
        auto player = SharedPlayer(players->GetPlayer(role));
        // The number of errors goes along with the call, so a fielder with two errors gives one
        // entry carrying 2.
        GameRecorder::OnError(player, defender->GetErrorCount());
        GameRecorder::OnSituation(GameSituationType::E, player, defender->GetErrorCount());
    }
}

void BasePlayModule::OnRecording_Runner(bool& bForceOut, bool& bAdvance, int& runnerOutCount, int& score) {
    using Vark::Mechanism::RunnerAI;
    // The results are given values before the early return, so the batter's pass gets defined
    // figures even without a player manager.
    bForceOut = false;
    bAdvance = false;
    runnerOutCount = 0;
    // Runs come from the runner count as a whole and not from the loop below, so the batter's own
    // run can be among them.
    score = Vark::Mechanism::AIFunc::GetRunnerCount(Vark::Mechanism::RunnerCountType::score);
    GameInfo* info = gameInfo();
    PlayerManager* players = playerMgr();
    if (!players) return;
    const HitResult result = info->hitResult();
    // The order follows the loop: entry 0 is the steal of the runner from first, 1 from second, 2
    // from third.
    const bool steals[3] = {info->steal1Bto2B(), info->steal2Bto3B(), info->steal3BtoHB()};
    Team* defense = defenseTeam();
    auto currentPitcher = defense ? defense->pitcher() : nullptr;
    // A walk forces on the runner on first and every runner with all the bases behind him taken;
    // a steal clears a runner's force flag, so the bases the runners began on tell it.
    bool basesBehindTaken = true;
    for (int index = 0; index < 3; ++index) {
        // Relies on the three runner roles following one another in the enum.
        const auto role = static_cast<E_PLAYER_POSITION>(static_cast<int>(E_PLAYER_POSITION::ePP_RUNNER_1B) + index);
        auto player = SharedPlayer(players->GetPlayer(role));
        RunnerAI* runner = Vark::Mechanism::Instance::GetRunner(role);
        // With runners on first and third, first is forced, the empty second base breaks the
        // chain, and the runner on third is not forced. The flag is updated before the skip below,
        // since an empty base has to break the chain too.
        const bool forcedByWalk = basesBehindTaken && runner;
        basesBehindTaken = forcedByWalk;
        if (!player || !runner) continue;
        const bool advanced = runner->currentBase() > runner->startBase();
        // One runner moving up is enough; the batter's pass needs this for a sacrifice.
        if (advanced) bAdvance = true;
        if (runner->isOut()) {
            GameRecorder::OnRunnerOut(currentPitcher);
            if (runner->isForce()) bForceOut = true;
            ++runnerOutCount;
            // A pickoff is an out on the very base the pitcher threw to, with no steal on: a hold
            // on first matches index 0.
            if (!info->isSteal() && static_cast<int>(info->holdBase) == index + 1)
                GameRecorder::OnSituation(GameSituationType::PKO, player, 0);
        } else if (runner->isScore()) {
            GameRecorder::OnRunsSocred(player);
        }
        // On a walk with a runner only on second who steals third, nothing forces him, so the
        // steal still counts. With first base taken as well he would be forced and get no steal.
        const bool walkForced = (runner->isForce() || forcedByWalk) && result == HitResult::Balls;
        if (!info->isHit() && result != HitResult::HitByPitch && !walkForced && steals[index]) {
            if (advanced) {
                GameRecorder::OnStolenBase(player, true);
                GameRecorder::OnSituation(GameSituationType::SB, player, 0);
            } else if (info->outCount < 3 || runner->isOut()) {
                // A stealing runner who did not advance was caught, unless the third out fell
                // elsewhere and ended the play while he was not out himself.
                GameRecorder::OnStolenBase(player, false);
                GameRecorder::OnSituation(GameSituationType::CS, player, 0);
            }
        }
        if (runner->isOut() && info->holdBase == BaseType::Max) {
            // An out on the bases is noted only for a runner who advanced, or who was out on a hit
            // ball without being forced. Pickoffs are left out by the holdBase test above.
            const bool standing = (!info->isHit() || runner->isForce()) && !advanced;
            if (!standing) GameRecorder::OnSituation(GameSituationType::OOB, player, 0);
        }
    }
}

// Enters the batter's result, going from special to general: strikeout, sacrifice, ordinary out,
// out after reaching a base, and last the batter who is safe. The returns in the out cases keep
// one turn from being entered twice.
void BasePlayModule::OnRecording_Batter(bool bForceOut, bool bAdvance, int runnerOutCount, int score) {
    Vark::Mechanism::RunnerAI* runner = Vark::Mechanism::Instance::GetRunner(E_PLAYER_POSITION::ePP_BATTER);
    if (!runner) {
        engine::Log::Info(" >> Batter recording failed! : Null-Batter");
        return;
    }
    GameInfo* info = gameInfo();
    const HitResult result = info->hitResult();
    Team* attack = attackTeam();
    Team* defense = defenseTeam();
    auto hitter = attack ? attack->curBatter() : nullptr;
    // A ball, a strike or a foul leaves the count running: a run scoring on it (a wild pitch that
    // ends the game) leaves the batter's turn unfinished, whatever base he was sent to.
    if (!info->IsNextBatter()) return;
    if (runner->isOut()) {
        // A BuntOut is entered as a strikeout, just like a third strike.
        if (result == HitResult::StrikeOut || result == HitResult::BuntOut) {
            GameRecorder::OnStrikeOut(hitter);
            GameRecorder::OnSituation(GameSituationType::SO, hitter, 0);
            return;
        }
        // Someone must have advanced and no runner been forced out. Then either a bunt with no
        // runner out and fewer than three outs, or a caught fly that brings in a run, is a
        // sacrifice: a fly scoring the runner from third qualifies with a score of 1.
        const bool sacrifice = !bForceOut && bAdvance &&
                               ((runnerOutCount == 0 && info->isBuntReady() && info->outCount < 3) ||
                                (score >= 1 && result == HitResult::FlyOut));
        if (sacrifice) {
            GameRecorder::OnSacrificeHit(hitter);
            GameRecorder::OnSituation(info->isBuntReady() ? GameSituationType::SAC : GameSituationType::SF, hitter,
                                      score);
            return;
        }
        // A caught fly puts the batter out on the catch, however far he has run: his force flag
        // is gone once he rounds first, and the base he reached is no hit.
        if (runner->isForce() || result == HitResult::FlyOut) {
            // The count of runner outs leaves the batter out. With him added, 0 is a plain ground
            // out, 1 a double play, and 2 or more a triple play.
            GameRecorder::OnHitOut(hitter);
            if (result == HitResult::FlyOut) GameRecorder::OnSituation(GameSituationType::AO, hitter, 0);
            else if (runnerOutCount == 0) GameRecorder::OnSituation(GameSituationType::GO, hitter, score);
            else if (runnerOutCount == 1) GameRecorder::OnSituation(GameSituationType::GDP, hitter, 0);
            else GameRecorder::OnSituation(GameSituationType::TP, hitter, 0);
            return;
        }
        // Not forced and not caught, the batter was put out after reaching a base safely. He keeps
        // the hit for that base, so with a current base of 2 he gets a double and an out on the
        // bases.
        RecordHitByBase(hitter, static_cast<int>(runner->currentBase()), score);
        GameRecorder::OnRunnerOut(defense ? defense->pitcher() : nullptr);
        GameRecorder::OnSituation(GameSituationType::OOB, hitter, score);
        return;
    }
    // A home run is counted once, whether it shows as the base reached or as the hit result;
    // the run count already includes the batter-runner.
    bool homerunRecorded = false;
    if (bForceOut) {
        // The batter is safe only because another runner was forced out, so he is charged an
        // at-bat and a ground out and gets no hit.
        GameRecorder::OnAtBat(hitter);
        GameRecorder::OnSituation(GameSituationType::GO, hitter, score);
    } else if (runner->currentBase() == Vark::Mechanism::MBaseType::BaseH) {
        GameRecorder::OnHomeRun(hitter);
        GameRecorder::OnSituation(GameSituationType::HR, hitter, score);
        homerunRecorded = true;
    } else if (runner->currentBase() >= Vark::Mechanism::MBaseType::Base1 &&
               runner->currentBase() <= Vark::Mechanism::MBaseType::Base3) {
        RecordHitByBase(hitter, static_cast<int>(runner->currentBase()), score);
    } else if (result == HitResult::GroundDouble) {
        // Covers an awarded double whose batter is not yet shown on a base when the play is
        // recorded.
        GameRecorder::OnDoubleHit(hitter);
        GameRecorder::OnSituation(GameSituationType::HIT_2B, hitter, score);
    }
    if (result == HitResult::Homerun && !homerunRecorded) {
        GameRecorder::OnHomeRun(hitter);
        GameRecorder::OnSituation(GameSituationType::HR, hitter, score);
    } else if (result == HitResult::Balls) {
        GameRecorder::OnBaseOnBalls(hitter);
        GameRecorder::OnSituation(GameSituationType::BB, hitter, score);
    } else if (result == HitResult::HitByPitch) {
        GameRecorder::OnHitByPitchedBall(hitter);
        GameRecorder::OnSituation(GameSituationType::HBP, hitter, score);
    }
    // The batter's own run is entered here, since the runners' pass covers only the three base
    // roles.
    if (runner->isScore()) GameRecorder::OnRunsSocred(hitter);
}

// Bases 1, 2 and 3 become a single, a double and a triple. Any other base, such as 0, enters
// nothing.
void BasePlayModule::RecordHitByBase(const std::shared_ptr<Player>& hitter, int base, int score) {
    switch (base) {
    case 1:
        GameRecorder::OnSingleHit(hitter);
        GameRecorder::OnSituation(GameSituationType::HIT, hitter, score);
        break;
    case 2:
        GameRecorder::OnDoubleHit(hitter);
        GameRecorder::OnSituation(GameSituationType::HIT_2B, hitter, score);
        break;
    case 3:
        GameRecorder::OnTripleHit(hitter);
        GameRecorder::OnSituation(GameSituationType::HIT_3B, hitter, score);
        break;
    default: break;
    }
}

// ---- inning change ----

void BasePlayModule::OnEnterChangeInning() {
    PlaySound(EffectSoundType::InGameInning);
    PlayDirection(IngameDirectionType::ChangeInning);
    PlayCommentary(CommentarySituation::InningChange);
    HubEvent::Offense(OFFENSE_EVENT_TYPE::ChangeInning);
    gameInfo()->ClearPitchingData();
}

void BasePlayModule::OnUpdateChangeInning() {
    if (!IsPlayTimeOver(GameStateType::ChangeInning)) return;
    // Stops further updates, so the change is requested once.
    timer.SetActive(false);
    SetGameState(GameStateType::ChangeInningEnd);
}

void BasePlayModule::OnExitChangeInning() {
    StopSound(EffectSoundType::InGameInning, 1.0f);
    GameInfo* info = gameInfo();
    // The info moves on first, since inningType() on the next line must already name the new half.
    // The sides change only on leaving the state, so the inning direction plays over the old
    // line-up.
    info->ChangeInning();
    gameMgr->ChangeInning(info->inningType(), false, false);
    if (BallManager* ball = ballMgr()) ball->Reset();
    // The old defence and runners are reset and cleared, and the actors switched off, before the
    // new defence is made; cleared afterwards, the new players would be hit by it.
    HubEvent::Defense(DEFENSE_EVENT_TYPE::Reset);
    HubEvent::Offense(OFFENSE_EVENT_TYPE::Reset, 0);
    HubEvent::Defense(DEFENSE_EVENT_TYPE::Clear);
    HubEvent::Offense(OFFENSE_EVENT_TYPE::ClearRunner);
    Vark::Mechanism::Instance::SetAllActorActive(false, false);
    if (PlayerManager* players = playerMgr()) {
        players->CreatePitcher();
        players->CreateDefender();
    }
    HubEvent::Defense(DEFENSE_EVENT_TYPE::Setup);
}

void BasePlayModule::OnExitChangeInningEnd() {
    GameInfo* info = gameInfo();
    // Tie-break runners wait for this state to end because OnExitChangeInning clears the runners;
    // placed before that they would be lost.
    if (info && info->isTieBreaking()) ActState::SetTieBreakingRunner();
}

// ---- player change and pause ----

void BasePlayModule::OnEnterChangePlayer() {
    PlaySound(EffectSoundType::InGamePlayerChange);
    // The ball and the old actors go first, then the players are made anew. The runners are not
    // created here.
    if (BallManager* ball = ballMgr()) ball->Reset();
    if (GameSound* sound = gameSound()) sound->StopCheer(1.0f);
    Vark::Mechanism::Instance::SetActorActive(E_PLAYER_POSITION::ePP_BATTER, false);
    Vark::Mechanism::Instance::SetAllActorActive(false, true);
    if (PlayerManager* players = playerMgr()) {
        players->CreatePitcher();
        players->CreateBatter();
        players->CreateDefender();
    }
    HubEvent::Defense(DEFENSE_EVENT_TYPE::Setup);
    gameMgr->OnReset();
    Team* attack = attackTeam();
    Team* defense = defenseTeam();
    GameRecorder::OnEnterAtBat(attack ? attack->curBatter() : nullptr, defense ? defense->pitcher() : nullptr);
    // Shown last, when the new players exist, because the direction may be aimed at one of them by
    // role.
    ShowOneChange();
}

void BasePlayModule::ShowOneChange() {
    GameAct* act = gameAct();
    if (!act || !act->change) return;
    GameAct::Change& change = *act->change;
    // A defending user sees a defence change first; otherwise an attack change comes first. If the
    // preferred list is empty the other is used, and only the first entry of one list is shown.
    if ((change.offenseTeamChangeList.empty() || IsUserDefense()) && !change.defenseTeamChangeList.empty()) {
        const auto& entry = change.defenseTeamChangeList.front();
        Player* in = entry->inPlayer.get();
        const E_PLAYER_POSITION role = in ? in->actorPosition() : E_PLAYER_POSITION::ePP_NONE;
        change.SetChangePlayerRole(false, role);
        if (role == E_PLAYER_POSITION::ePP_P) {
            // Only a defending user gets the pitcher's default view; others keep the camera they
            // have.
            if (IsUserDefense()) {
                if (GameCamera* camera = gameCamera()) camera->SetDefaultPitcherCamera();
            }
            PlayDirection(ByHand(in, IngameDirectionType::ChangePitcher_L, IngameDirectionType::ChangePitcher_R));
            PlayCommentary(CommentarySituation::PitcherChange);
        } else if (role == E_PLAYER_POSITION::ePP_C) {
            PlayDirection(IngameDirectionType::ChangeCatcher);
        } else {
            PlayDirection(IngameDirectionType::ChangeDefender, role);
        }
        return;
    }
    if (change.offenseTeamChangeList.empty()) return;
    const auto& entry = change.offenseTeamChangeList.front();
    GameRecorder::OnSituation(GameSituationType::CHANGE_OUT, entry->outPlayer, 0);
    GameRecorder::OnSituation(GameSituationType::CHANGE_IN, entry->inPlayer, 0);
    Player* in = entry->inPlayer.get();
    // Without an incoming player the role is ePP_NONE, which takes the runner branch below.
    const E_PLAYER_POSITION role = in ? in->actorPosition() : E_PLAYER_POSITION::ePP_NONE;
    change.SetChangePlayerRole(true, role);
    if (role == E_PLAYER_POSITION::ePP_BATTER) {
        PlayDirection(ByHand(in, IngameDirectionType::ChangeBatter_L, IngameDirectionType::ChangeBatter_R));
        PlayCommentary(CommentarySituation::BatterChange);
        // A new batter has the shift laid out afresh, as at his admission; a new runner leaves it
        // alone.
        if (act->shift) {
            act->shift->Reset();
            act->shift->OnDefenseFormation();
        }
    } else {
        PlayDirection(IngameDirectionType::ChangeRunner, role);
    }
}

void BasePlayModule::OnUpdateChangePlayer() {
    // Goes to PlayerCompare and not to BatterAdmission, so a substitution during a turn does not
    // clear the pitch history or raise the first-ball flag again.
    if (IsPlayTimeOver(GameStateType::ChangePlayer)) SetGameState(GameStateType::PlayerCompare);
}

void BasePlayModule::OnExitChangePlayer() {
    StopSound(EffectSoundType::InGamePlayerChange, 0.0f);
    GameAct* act = gameAct();
    // The lists are kept for the whole state and emptied here, so entries that were not shown are
    // dropped and do not appear at the next change.
    if (act && act->change) act->change->Clear();
}

void BasePlayModule::OnEnterPause() {
    GameAct* act = gameAct();
    if (!act || !act->change || !act->change->manager) return;
    ChangeManager& manager = *act->change->manager;
    // A change already under way is left alone; starting again would clear it.
    if (manager.isStart) return;
    manager.Clear();
    manager.Start(IsUserAttack());
    gameMgr->RefreshPlayerStatus();
}

// ---- match end ----

void BasePlayModule::OnEnterGameEnd() {
    // The records are closed first, then gathered into the result, and only then is the end of the
    // match sent.
    GameRecorder::OnGameEnd();
    if (GameResult* result = gameResult()) result->GatherBy(*gameMgr);
    GameKeeper::OnSend_INGAME_GAMEEND();
    GameInfo* info = gameInfo();
    // The home team is taken whenever the away team is not the user's, so a home team must exist.
    // The two scores below are then read from that side's point of view.
    Team* mine = gameMgr->awayTeam && gameMgr->awayTeam->isMyTeam() ? gameMgr->awayTeam.get() : gameMgr->homeTeam.get();
    const bool mineAway = mine == gameMgr->awayTeam.get();
    const int myRuns = mineAway ? info->awayScore() : info->homeScore();
    const int otherRuns = mineAway ? info->homeScore() : info->awayScore();
    PlaySound(myRuns > otherRuns ? EffectSoundType::InGameWin : EffectSoundType::InGameLose);
    PlayDirection(IngameDirectionType::GameEnd);
    PlayCommentary(CommentarySituation::Closing);
}

void BasePlayModule::OnUpdateGameEnd() {
    if (IsPlayTimeOver(GameStateType::GameEnd)) SetGameState(GameStateType::GameExit);
}

void BasePlayModule::OnEnterGameExit() {
    GameInterface* ui = gameInterface();
    DataManager* data = Instance::dataMgr;
    if (!ui) return;
    const GameMode mode = data ? data->gameMode : GameMode::Max;
    const GameSubMode subMode = data ? data->gameSubMode : GameSubMode::Basic_AI;
    ui->OnGameEnd(mode, subMode, GetModuleType());
}

} // namespace Match
