#include "mechanism/fielding/DefenseManager.h"

#include "ball/BallManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "mechanism/Actor.h"
#include "mechanism/InfoContainer.h"
#include "mechanism/Instance.h"
#include "mechanism/Option.h"
#include "mechanism/Utility.h"
#include "mechanism/defender/DActManager.h"
#include "mechanism/fielding/DCatchIdleManager.h"
#include "mechanism/fielding/DDefine.h"
#include "mechanism/fielding/DErrorJudgeManager.h"
#include "mechanism/fielding/DInvokeManager.h"
#include "mechanism/fielding/DFieldFormationManager.h"
#include "mechanism/fielding/DHitCatchManager.h"
#include "mechanism/fielding/DLoseBallCatchManager.h"
#include "mechanism/fielding/DRunToBaseManager.h"
#include "mechanism/fielding/DTagManager.h"
#include "mechanism/fielding/DThrowCatchManager.h"
#include "mechanism/fielding/DThrowManager.h"
#include "mechanism/fielding/DTimeExpectManager.h"
#include "mechanism/fielding/DUserControllManager.h"
#include "mechanism/running/AIFunc.h"
#include "mechanism/running/OffenseManager.h"
#include "mechanism/running/RunnerAI.h"
#include "tables/AIDefenseConstTBL.h"
#include "tables/DefenseFormationTBL.h"

namespace Vark::Mechanism {

namespace {

// Set up and not yet played out.
template <class M>
bool Pending(const M* manager) {
    return manager && manager->SetupDone && !manager->PlayDone;
}

MControlType DefenseControl() {
    const InfoContainer* info = Instance::INFO_CONTAINER;
    return info ? info->DefenseControlType : MControlType::None;
}

} // namespace

DefenseManager::DefenseManager() { Initialize(); }

// The delayed calls hold callbacks bound to this manager and its fielders: none may outlive it.
DefenseManager::~DefenseManager() { DInvokeManager::ReleaseManager(this); }

void DefenseManager::Initialize() {
    timeExpectManager = std::make_unique<DTimeExpectManager>(this);
    actManager = std::make_unique<DActManager>(this);
    hitCatchManager = std::make_unique<DHitCatchManager>(this);
    fieldFormationManager = std::make_unique<DFieldFormationManager>(this);
    throwManager = std::make_unique<DThrowManager>();
    throwCatchManager = std::make_unique<DThrowCatchManager>();
    runToBaseManager = std::make_unique<DRunToBaseManager>(this);
    userControlManager = std::make_unique<DUserControllManager>(this);
    tagManager = std::make_unique<DTagManager>(this);
    catchIdleManager = std::make_unique<DCatchIdleManager>(this);
    loseBallCatchManager = std::make_unique<DLoseBallCatchManager>(this);
    errorJudgeManager = std::make_unique<DErrorJudgeManager>(this);
    DInvokeManager::SetManager(this);
}

void DefenseManager::SetupDefensePlayer() {
    for (int idx = 0; idx < 9; ++idx) SetPlayer(idx, Instance::GetDPlayer(idx));
}

void DefenseManager::SetPlayer(int idx, DPlayer* player) {
    if (idx < 0 || idx > 8) return;
    DefensePlayer[static_cast<size_t>(idx)] = player;
    if (player) player->ballOrCatcherPos = [this] { return BallPos(); };
}

DPlayer* DefenseManager::GetDPlayer(int idx) const {
    return idx >= 0 && idx <= 8 ? DefensePlayer[static_cast<size_t>(idx)] : nullptr;
}

DPlayer* DefenseManager::GetDPlayer(E_PLAYER_POSITION player) const { return GetDPlayer(static_cast<int>(player) - 1); }

BallManager* DefenseManager::BALL_MANAGER() const { return Instance::BALL_MANAGER; }

BallPhysics* DefenseManager::Ball() const {
    const BallManager* ball = BALL_MANAGER();
    return ball ? ball->ballPhysics.Get() : nullptr;
}

void DefenseManager::SetPlay(bool bPlay) {
    Play = bPlay;
    if (bPlay && CurTime < 0.0f) CurTime = 0.0f;
}

void DefenseManager::SetBallHavePlayer(E_PLAYER_POSITION role) {
    BallHavePlayer = role;
    if (role == E_PLAYER_POSITION::ePP_NONE) CurrentBallAttachPlayer = E_PLAYER_POSITION::ePP_NONE;
}

bool DefenseManager::IsAIControl() const { return DefenseControl() == MControlType::AI; }
bool DefenseManager::IsPlayerControl() const { return DefenseControl() == MControlType::Player; }
bool DefenseManager::IsReplayRecording() const { return DefenseControl() == MControlType::Replay_Recording; }
bool DefenseManager::IsReplayPlaying() const { return DefenseControl() == MControlType::Replay_Playing; }

bool DefenseManager::IsMyClientControl() const { return IsAIControl() || IsPlayerControl() || IsReplayRecording(); }

bool DefenseManager::IsEnableTurnEnd() const {
    if (Pending(hitCatchManager.get()) || Pending(tagManager.get()) || Pending(loseBallCatchManager.get())) return false;
    if (loseBallCatchManager && loseBallCatchManager->OnJuggle) return false;
    if (FirstDefenseAfterCatchDone) return true;
    return !Pending(throwManager.get()) && !Pending(throwCatchManager.get()) && !Pending(runToBaseManager.get());
}

engine::Vector3 DefenseManager::BallPos() const {
    const BallManager* ball = BALL_MANAGER();
    if (!ball || !ball->ballPhysics) return engine::Vector3();
    const FIELD_FORMATION_EVENT event = fieldFormationManager->CurEvent;
    if (event == FIELD_FORMATION_EVENT::Pitcher_Hold || event == FIELD_FORMATION_EVENT::Runner_Steal)
        return BallHavePlayer == E_PLAYER_POSITION::ePP_P ? Utility::MoundPos : engine::Vector3();
    engine::Vector3 pos = ball->GetBallPos();
    if (const DPlayer* holder = GetDPlayer(BallHavePlayer)) pos = holder->FootStepPos();
    if (Pending(hitCatchManager.get()) && hitCatchManager->Info && hitCatchManager->Info->Player)
        pos = hitCatchManager->Info->Player->FootStepPos();
    return engine::Vector3(pos.x, 0.0f, pos.z);
}

engine::Vector3 DefenseManager::GetBallPos_For_Camera() const {
    engine::Vector3 pos;
    if (const BallManager* ball = BALL_MANAGER()) pos = ball->GetBallPos();
    if (hitCatchManager && hitCatchManager->SetupDone && hitCatchManager->Info) {
        pos = hitCatchManager->Info->Position;
        pos.y = 0.0f;
    }
    if (loseBallCatchManager && loseBallCatchManager->SetupDone && loseBallCatchManager->Info.Player) {
        pos = loseBallCatchManager->Info.Position;
        pos.y = 0.0f;
    }
    return pos;
}

void DefenseManager::AttachBall(E_PLAYER_POSITION playerPosition, BallAttachType type) {
    if (playerPosition == E_PLAYER_POSITION::ePP_NONE) playerPosition = CurrentBallAttachPlayer;
    DPlayer* player = GetDPlayer(playerPosition);
    if (!player) return;
    CurrentBallAttachPlayer = playerPosition;
    BallManager* ball = BALL_MANAGER();
    const ActorObject* model = player->actor ? player->actor->model.get() : nullptr;
    if (!ball || !model || !model->sceneObject) return;
    engine::Ref<engine::Object> holder;
    if (type == BallAttachType::Hand) holder = model->throwHand();
    else if (type == BallAttachType::Glove) holder = model->glove();
    else return;
    if (holder) ball->CatchTheBall(holder, model->sceneObject->transform());
}

void DefenseManager::Reset() {
    isAfterRewind = false;
    for (DPlayer* player : DefensePlayer) {
        if (!player) continue;
        player->ErrorCount = 0;
        player->Fumbled = false;
        player->Juggled = false;
    }
    hitCatchManager->Reset();
    throwManager->Reset();
    throwCatchManager->Reset();
    tagManager->Reset();
    runToBaseManager->Reset();
    timeExpectManager->Reset();
    loseBallCatchManager->Reset();
    userControlManager->Reset();
    fieldFormationManager->Reset(true, true);
    InvokedThrowStartTIme = 0.0f;
    if (InfoContainer* info = Instance::INFO_CONTAINER) {
        info->SetHitBallCatchType(HITBALL_CATCH_TYPE::None, HITBALL_CATCH_TYPE::None);
        info->SetStealOrHoldOrWildPitch(false);
        info->RunnerHoldDelay = 0.0f;
        info->HoldBase = MBaseType::None;
    }
    FirstDefenseAfterCatchDone = false;
    EndSituationOneMoreThrow = false;
}

void DefenseManager::DUpdate(bool bFixed) {
    if (!Play) return;
    CurTime += bFixed ? engine::Time::FixedDeltaTime() : engine::Time::DeltaTime();
}

void DefenseManager::SetFormationShift(int formationGroupTID, bool) {
    const InfoContainer* info = Instance::INFO_CONTAINER;
    if (!info || !DefenseFormationTBL::GetFormationData_ByGroupTID(info->stadiumTID, formationGroupTID)) return;
    CurrentFormationID = formationGroupTID;
}

void DefenseManager::OnEnterThrowWait() {
    Play = false;
    fieldFormationManager->OnEvent(FIELD_FORMATION_EVENT::PitcherThrow_Ready);
    AttachBall(E_PLAYER_POSITION::ePP_P, BallAttachType::Hand);
    SetBallHavePlayer(E_PLAYER_POSITION::ePP_P);
}

void DefenseManager::OnEnterThrowStart(engine::Vector3) {
    SetBallHavePlayer(E_PLAYER_POSITION::ePP_NONE);
    CurTime = 0.0f;
    SetPlay(true);
    fieldFormationManager->OnEvent(FIELD_FORMATION_EVENT::Pitcher_ThrowMotion_Start);
    const OffenseManager* offense = Instance::OFFENSE_MANAGER;
    if (offense && offense->isStealScene) fieldFormationManager->OnEvent(FIELD_FORMATION_EVENT::Runner_Steal);
}

void DefenseManager::OnCatcherCatchSetup() {}

void DefenseManager::OnCatcherReturnBall(int) {}

void DefenseManager::OnSteal() {
    if (InfoContainer* info = Instance::INFO_CONTAINER) info->SetStealOrHoldOrWildPitch(true);
    CurTime = 0.0f;
    fieldFormationManager->SetFieldFormation_ByHost(true);
    fieldFormationManager->OnEvent(FIELD_FORMATION_EVENT::Steal_Defense);
    SetBallHavePlayer(E_PLAYER_POSITION::ePP_C);
    AttachBall(E_PLAYER_POSITION::ePP_C, BallAttachType::Glove);
    SetPlay(true);
}

void DefenseManager::OnWildPitch() {
    if (InfoContainer* info = Instance::INFO_CONTAINER) {
        info->SetHitBallCatchType(HITBALL_CATCH_TYPE::WildPitch, HITBALL_CATCH_TYPE::WildPitch);
        info->SetStealOrHoldOrWildPitch(true);
    }
    SetBallHavePlayer(E_PLAYER_POSITION::ePP_NONE);
    if (AIFunc::GetRunnerCount(RunnerCountType::normal) < 1) return;
    fieldFormationManager->SetFieldFormation_ByHost(true);
    fieldFormationManager->OnEvent(FIELD_FORMATION_EVENT::Wild_Pitch);
}

void DefenseManager::OnHold_Event() {
    if (InfoContainer* info = Instance::INFO_CONTAINER) info->SetStealOrHoldOrWildPitch(true);
    CurTime = 0.0f;
    SetBallHavePlayer(E_PLAYER_POSITION::ePP_P);
    fieldFormationManager->OnEvent(FIELD_FORMATION_EVENT::Pitcher_Hold);
    SetPlay(true);
}

void DefenseManager::OnHold_Throw(MBaseType Base) {
    if (InfoContainer* info = Instance::INFO_CONTAINER) info->HoldBase = Base;
}

void DefenseManager::OnStrikeOut() {
    const InfoContainer* info = Instance::INFO_CONTAINER;
    if (info && info->outCount > 2) fieldFormationManager->OnEvent(FIELD_FORMATION_EVENT::Inning_End);
}

void DefenseManager::OnHomeRun() {
    SetFormationShift(static_cast<int>(AIDefenseConstTBL::GetData(AIDefenseConstantsType::HomeRun_Formation_ID)), true);
}

void DefenseManager::OnRunnerRun(MBaseType targetBase) {
    if (targetBase == MBaseType::Base1) return;
    const RunnerAI* runner = AIFunc::GetBaseAheadRunner(targetBase, false);
    const InfoContainer* info = Instance::INFO_CONTAINER;
    if (!runner || (info && info->GetIsSteal(runner->playerRole))) return;
    fieldFormationManager->SetRunnerParameterBase(targetBase);
    fieldFormationManager->OnEvent(FIELD_FORMATION_EVENT::Runner_Start_To_Base);
}

void DefenseManager::OnRunnerArrive(MBaseType targetBase) {
    fieldFormationManager->SetRunnerParameterBase(targetBase);
    fieldFormationManager->OnEvent(FIELD_FORMATION_EVENT::Runner_Reach_Base);
}

void DefenseManager::OnHit() {
    fieldFormationManager->SetFieldFormation_ByHost(false);
    FirstDefenseAfterCatchDone = false;
    if (InfoContainer* info = Instance::INFO_CONTAINER) info->SetStealOrHoldOrWildPitch(false);
    SetBallHavePlayer(E_PLAYER_POSITION::ePP_NONE);
    CurTime = 0.0f;
}

void DefenseManager::OnHitDefenseSetup() {
    InfoContainer* info = Instance::INFO_CONTAINER;
    if (!info) return;
    if (info->DefenseControlType == MControlType::Replay_Playing &&
        info->OffenseControlType == MControlType::Replay_Playing)
        return;
    const Match::HitResult result = info->hitResult;
    if (result == Match::HitResult::Foul || result == Match::HitResult::BuntOut ||
        result == Match::HitResult::Homerun) {
        info->SetHitBallCatchType(
            result == Match::HitResult::Homerun ? HITBALL_CATCH_TYPE::HomeRun : HITBALL_CATCH_TYPE::None,
            HITBALL_CATCH_TYPE::None);
    }
    fieldFormationManager->OnEvent(FIELD_FORMATION_EVENT::Batter_Hit);
}

void DefenseManager::OnRewind(DEFENSE_REWIND_TIMING timing) {
    if (timing != DEFENSE_REWIND_TIMING::Timing_Ball_Hit) return;
    isAfterRewind = true;
    CurTime = 0.0f;
    throwManager->Reset();
    throwCatchManager->Reset();
    runToBaseManager->Reset();
    timeExpectManager->Reset();
    userControlManager->Reset();
    fieldFormationManager->Reset(false, false);
    loseBallCatchManager->Reset();
    fieldFormationManager->SetFieldFormation_ByHost(true);
    hitCatchManager->PlayDone = false;
    fieldFormationManager->OnEvent(FIELD_FORMATION_EVENT::Batter_Hit_Rewind);
}

void DefenseManager::OnBaseButton(MBaseType base) { userControlManager->OnBaseButton(base); }

} // namespace Vark::Mechanism
