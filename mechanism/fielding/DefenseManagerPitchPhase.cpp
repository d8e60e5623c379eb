#include "mechanism/fielding/DefenseManager.h"

#include "mechanism/InfoContainer.h"
#include "mechanism/Instance.h"
#include "mechanism/fielding/DFieldFormationManager.h"
#include "mechanism/running/AIFunc.h"
#include "mechanism/running/OffenseManager.h"
#include "mechanism/running/RunnerAI.h"
#include "tables/AIDefenseConstTBL.h"
#include "tables/DefenseFormationTBL.h"

// The defence in the pitch phase: the pitcher's wait and motion, the catcher's catch and return,
// steals, wild pitches, pick-offs, strike-outs, home runs and the pre-pitch formation.
namespace Vark::Mechanism {

void DefenseManager::SetFormationShift(int formationGroupTID, bool bHomerunFormation) {
    const InfoContainer* info = Instance::INFO_CONTAINER;
    const FormationData* data =
        info ? DefenseFormationTBL::GetFormationData_ByGroupTID(info->stadiumTID, formationGroupTID) : nullptr;
    if (!data) return;
    CurrentFormationID = formationGroupTID;
    fieldFormationManager->Reset(false, false);
    fieldFormationManager->OnFormationShift(data, bHomerunFormation, Instance::GetRunner(E_PLAYER_POSITION::ePP_RUNNER_1B),
                                            Instance::GetRunner(E_PLAYER_POSITION::ePP_RUNNER_3B));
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

void DefenseManager::OnCatcherCatch() {}

void DefenseManager::CatcherCatchFramingStart() {}

void DefenseManager::CatcherCatchFramingEnd() {}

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

} // namespace Vark::Mechanism
