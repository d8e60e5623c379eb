/*
 * Each handler turns one event around the pitch into animation parameters, a ball holder and play
 * clock state, and most of them then send an event to the formation manager. The wait gives the
 * ball to the pitcher with play stopped; the start of the motion clears the holder, zeroes CurTime
 * and turns play on. OnCatcherCatchSetup reads the catch type that OnEnterThrowStart stored on the
 * catcher, so it has to run later, and the catch and framing follow as delayed calls. A steal goes
 * straight on to BaseDefense, while a pick-off waits for OnHold_Throw to name the base.
 */
#include "mechanism/fielding/DefenseManager.h"

#include "ball/BallManager.h"
#include "ball/BallPhysics.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "mechanism/Actor.h"
#include "mechanism/ActorObject.h"
#include "mechanism/AniParamFunc.h"
#include "mechanism/fielding/DFieldFormationManager.h"
#include "mechanism/fielding/DInvokeManager.h"
#include "mechanism/fielding/DLoseBallCatchManager.h"
#include "mechanism/fielding/DPlayer.h"
#include "mechanism/fielding/DTimeExpectManager.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/running/AIFunc.h"
#include "mechanism/running/OffenseManager.h"
#include "mechanism/running/RunnerAI.h"
#include "tables/AIDefenseConstTBL.h"
#include "tables/DefenseFormationTBL.h"

#include <string>

// The defence in the pitch phase: the pitcher's wait and motion, the catcher's catch and return,
// steals, wild pitches, pick-offs, strike-outs, home runs and the pre-pitch formation.
namespace Vark::Mechanism {

using engine::Vector3;
using Ev = FIELD_FORMATION_EVENT;

namespace {

// The pitcher's wait or throw state: the one ending in 2 with the bases empty, in 1 with a runner on.
const std::string& PitcherState(bool wait) {
    // The first index is the wait flag, the second is 1 with the bases empty. The table is static,
    // so the returned reference outlives the call.
    static const std::string states[2][2] = {{"DEFENDER.PITCHER.P_THROW.P_throw_1", "DEFENDER.PITCHER.P_THROW.P_throw_2"},
                                             {"DEFENDER.PITCHER.P_WAIT.P_wait_1", "DEFENDER.PITCHER.P_WAIT.P_wait_2"}};
    // With one runner on, a throw reads states[0][0], P_throw_1; with nobody on, a wait reads
    // states[1][1], P_wait_2.
    return states[wait ? 1 : 0][AIFunc::GetRunnerCount(RunnerCountType::normal) < 1 ? 1 : 0];
}

bool HasActor(const DPlayer* player) { return player && player->GetActor(); }

} // namespace

// Both lookups come before any change, so a failed one leaves the current formation and
// CurrentFormationID as they were.
void DefenseManager::SetFormationShift(int formationGroupTID, bool bHomerunFormation) {
    const InfoContainer* info = Instance::INFO_CONTAINER;
    if (!info) {
        engine::Log::ErrorOnce("SetFormationShift: the hub has no InfoContainer");
        return;
    }
    const FormationData* data = DefenseFormationTBL::GetFormationData_ByGroupTID(info->stadiumTID, formationGroupTID);
    if (!data) {
        // Plain concatenation: the simulator, which sets no stadium, comes here on every shift.
        engine::Log::ErrorOnce("SetFormationShift: DefenseFormationTBL has no group " + std::to_string(formationGroupTID) +
                               " for stadium " + std::to_string(info->stadiumTID));
        return;
    }
    CurrentFormationID = formationGroupTID;
    fieldFormationManager->Reset(false, false);
    fieldFormationManager->OnFormationShift(data, bHomerunFormation, Instance::GetRunner(E_PLAYER_POSITION::ePP_RUNNER_1B),
                                            Instance::GetRunner(E_PLAYER_POSITION::ePP_RUNNER_3B));
}

void DefenseManager::OnEnterThrowWait() {
    Play = false;
    fieldFormationManager->OnEvent(Ev::PitcherThrow_Ready);
    AttachBall(E_PLAYER_POSITION::ePP_P, BallAttachType::Hand);
    SetBallHavePlayer(E_PLAYER_POSITION::ePP_P);
    if (DPlayer* pitcher = GetDPlayer(E_PLAYER_POSITION::ePP_P)) {
        pitcher->SetParameterFloat("PitchMotionSpeed", 1.0f);
        pitcher->SetParameterBool("PRewind", false);
        if (HasActor(pitcher)) pitcher->PlayAnimation(PitcherState(true), 0, 0.0f);
    }
    // Starts at slot 1 because the pitcher's flag was already cleared above.
    for (size_t idx = 1; idx < DefensePlayer.size(); ++idx)
        if (DPlayer* player = DefensePlayer[idx].Get()) player->SetParameterBool("PRewind", false);
}

void DefenseManager::OnEnterThrowStart(Vector3 pitchIndicatorPos) {
    for (DPlayer* player : DefensePlayers()) {
        if (!player) continue;
        player->ClearNotStartAct(D_ACT_TYPE::None, -1.0f);
        // Triggers are cleared before the role branches: the catcher's branch sets
        // CatcherCatchReadyTrigger, which a later clear could wipe out.
        AniParamFunc::ClearTriggers(player->GetActor());
        const E_PLAYER_POSITION role = player->DefenseRole();
        if (role == E_PLAYER_POSITION::ePP_P) {
            player->PlayAnimation(PitcherState(false), 0, 0.0f);
        } else if (role == E_PLAYER_POSITION::ePP_C) {
            int catchType = 0, detailType = 0;
            float x = 0.0f, y = 0.0f;
            // The motion is worked out twice. This call uses the pitch indicator and supplies the
            // ready pose and the catch type; the one below uses the ball's arrival point and
            // supplies the detail type and the catch pose. Both write to the same variables, so
            // the ready values must be stored before the second call.
            AIFunc::GetCatcherCatchMotion(pitchIndicatorPos, catchType, detailType, x, y);
            player->SetParameterFloat("CatcherCatchReadyX", x);
            player->SetParameterFloat("CatcherCatchReadyY", y);
            player->SetParameter("CatcherCatchType", catchType);
            const BallManager* ball = BALL_MANAGER();
            // Only x and y come from the ball; z is set to 0. Without a ball manager a default
            // Vector3 stands in.
            const Vector3 arrival = ball ? Vector3(ball->splineZeroPos.x, ball->splineZeroPos.y, 0.0f) : Vector3();
            AIFunc::GetCatcherCatchMotion(arrival, catchType, detailType, x, y);
            player->SetParameter("CatcherCatchDetailType", detailType);
            player->SetParameterFloat("CatcherCatchX", x);
            player->SetParameterFloat("CatcherCatchY", y);
            float framingX = 0.0f, framingY = 0.0f;
            // x and y now hold the catch pose of the second call, so the framing follows where the
            // ball arrives and not the indicator.
            AIFunc::GetFramingRate(x, y, framingX, framingY);
            player->SetParameterFloat("CatcherFramingX", framingX);
            player->SetParameterFloat("CatcherFramingY", framingY);
            // CatcherCatchFramingEnd leaves this speed at 10, so it has to be put back to 1 for
            // the next pitch.
            player->SetParameterFloat("CatcherCatchEndMotionSpeed", 1.0f);
            player->SetParameterBool("bPitcherThrow", true);
            player->SetTrigger("CatcherCatchReadyTrigger");
        } else {
            player->SetReady(0.0f, 0.0f, -1, true);
        }
    }
    SetBallHavePlayer(E_PLAYER_POSITION::ePP_NONE);
    // Zeroed before play is turned on, so that the play clock counts from the start of the
    // pitching motion.
    CurTime = 0.0f;
    SetPlay(true);
    fieldFormationManager->OnEvent(Ev::Pitcher_ThrowMotion_Start);
    const OffenseManager* offense = Instance::OFFENSE_MANAGER;
    if (offense && offense->isStealScene) fieldFormationManager->OnEvent(Ev::Runner_Steal);
}

// Starts the catch early enough for its motion to meet the ball. If the ball needs 0.5 s and the
// motion 0.3 s, the catch is invoked after 0.2 s. A motion longer than the flight gives a negative
// delay, which is passed on unchanged.
void DefenseManager::OnCatcherCatchSetup() {
    DPlayer* catcher = GetDPlayer(E_PLAYER_POSITION::ePP_C);
    if (!catcher) return;
    const InfoContainer* info = Instance::INFO_CONTAINER;
    const float reach = info ? info->pitchBallReachTime : 0.0f;
    const float delay = reach - AIFunc::GetCatcherCatchMotionTime(catcher->GetParameter("CatcherCatchDetailType"));
    DInvokeManager::Invoke("OnCatcherCatch", [this] { OnCatcherCatch(); }, delay);
}

void DefenseManager::OnCatcherCatch() {
    DPlayer* catcher = GetDPlayer(E_PLAYER_POSITION::ePP_C);
    if (!catcher) return;
    catcher->SetTrigger("CatcherCatchTrigger");
    // Both framing delays count from this call and are not chained, so the end comes 1.05 s after
    // the start.
    DInvokeManager::Invoke("CatcherCatchFramingStart", [this] { CatcherCatchFramingStart(); }, 0.2f);
    DInvokeManager::Invoke("CatcherCatchFramingEnd", [this] { CatcherCatchFramingEnd(); }, 1.25f);
}

void DefenseManager::CatcherCatchFramingStart() {
    if (DPlayer* catcher = GetDPlayer(E_PLAYER_POSITION::ePP_C))
        catcher->SetParameterFloat("CatcherCatchEndMotionSpeed", 1.0f);
}

void DefenseManager::CatcherCatchFramingEnd() {
    if (DPlayer* catcher = GetDPlayer(E_PLAYER_POSITION::ePP_C))
        catcher->SetParameterFloat("CatcherCatchEndMotionSpeed", 10.0f);
}

// Throws from the catcher's throwing hand, and does nothing without a model, a hand or a ball
// manager. Base 3 turns the throw towards negative x and base 1 towards positive x, each at 45
// degrees; any other value goes straight along z. The slanted vectors are about 1.41 long, not 1.
void DefenseManager::OnCatcherReturnBall(int returnBase) {
    const DPlayer* catcher = GetDPlayer(E_PLAYER_POSITION::ePP_C);
    const ActorObject* model = catcher ? catcher->model() : nullptr;
    const engine::Ref<engine::Object> hand = model ? model->throwHand() : engine::Ref<engine::Object>();
    BallManager* ball = BALL_MANAGER();
    if (!hand || !ball) return;
    Vector3 dir(0.0f, 0.0f, 1.0f);
    if (returnBase == 3) dir.x = -1.0f;
    else if (returnBase == 1) dir.x = 1.0f;
    ball->MakeDirectionalThrowBall(hand->transform()->position(), dir, 20.0f, 1.74f);
}

void DefenseManager::OnSteal() {
    if (DPlayer* pitcher = GetDPlayer(E_PLAYER_POSITION::ePP_P)) pitcher->SetMoundCheckException(false);
    if (InfoContainer* info = Instance::INFO_CONTAINER) info->SetStealOrHoldOrWildPitch(true);
    // The formation and the fielders must be given the old clock before it is zeroed below. If the
    // steal comes at 1.4 s they receive 1.4; after the reset they would receive 0.
    fieldFormationManager->ReCalcCurTime(CurTime);
    for (DPlayer* player : DefensePlayers())
        if (player) player->ReCalcCurTime(CurTime);
    CurTime = 0.0f;
    fieldFormationManager->SetFieldFormation_ByHost(true);
    fieldFormationManager->OnEvent(Ev::Steal_Defense);
    SetBallHavePlayer(E_PLAYER_POSITION::ePP_C);
    AttachBall(E_PLAYER_POSITION::ePP_C, BallAttachType::Glove);
    DPlayer* holder = GetDPlayer(BallHavePlayer);
    if (HasActor(holder)) {
        holder->SetState(DEFENSE_STATE_TYPE::CatcherCatch);
        // CurTime is 0 here, so the end time equals the delay itself: a delay of 0.4 ends at 0.4
        // on the new clock.
        holder->SetCatchDelayEndTime(CurTime + holder->GetCatcher_Steal_Throw_Delay());
        // A positive delay replaces CatcherCatch with HaveBall at once; with no delay the catcher
        // stays in CatcherCatch.
        if (holder->GetCatcher_Steal_Throw_Delay() > 0.0f) holder->SetState(DEFENSE_STATE_TYPE::HaveBall);
        holder->SetEndMotionTime(CurTime + 0.15f);
        holder->SetParameter("CatchEndType", 102);
        fieldFormationManager->OnEventPlayer(Ev::Throw_Catch_End_Act, holder, MBaseType::None, 0.0f);
        // Called once the holder's state and end times are set, as it decides that fielder's next
        // play. The two None values mean that no user chose a base and the ball has not just
        // reached one.
        BaseDefense(MBaseType::None, MBaseType::None);
    }
    SetPlay(true);
}

void DefenseManager::OnWildPitch() {
    InfoContainer* info = Instance::INFO_CONTAINER;
    if (info) {
        info->SetHitBallCatchType(HITBALL_CATCH_TYPE::WildPitch, HITBALL_CATCH_TYPE::WildPitch);
        info->SetStealOrHoldOrWildPitch(true);
    }
    SetBallHavePlayer(E_PLAYER_POSITION::ePP_NONE);
    if (BallManager* ball = BALL_MANAGER(); ball && info) {
        ball->OnLoseBall(info->wildPitchStartPos);
        // The loose ball gets its path the way a batted ball does. This must precede
        // Setup_CatchMiss, which is handed that path.
        ball->MakeHitBall(info->wildPitchStartPos, info->wildPitchLHDegeree, info->wildPitchLRDegeree,
                          info->wildPitchPower, false, 0.0f, 0.0f);
    }
    DPlayer* catcher = GetDPlayer(E_PLAYER_POSITION::ePP_C);
    // With nobody on base no pick-up is planned: the ball still rolls away, but only the catcher's
    // bHit is set.
    if (AIFunc::GetRunnerCount(RunnerCountType::normal) < 1) {
        if (catcher) catcher->SetParameterBool("bHit", true);
        return;
    }
    if (const BallPhysics* ball = Ball(); ball && catcher) loseBallCatchManager->Setup_CatchMiss(catcher, *ball, 0.0f);
    fieldFormationManager->SetFieldFormation_ByHost(true);
    fieldFormationManager->OnEvent(Ev::Wild_Pitch);
    fieldFormationManager->OnEventPlayer(Ev::Catch_Miss_CatchPlayer, catcher, MBaseType::None, 0.0f);
    // The chaser is taken from the loose-ball manager and not assumed to be the catcher; with
    // none, no times are estimated.
    if (DPlayer* chaser = loseBallCatchManager->CatchPlayer()) {
        chaser->SetState(DEFENSE_STATE_TYPE::LoseBallCatch);
        timeExpectManager->ExpectTime_Simple(chaser);
    }
}

// Unlike OnSteal, this restarts the clock without passing the old time on, and starts no play by
// itself.
void DefenseManager::OnHold_Event() {
    if (DPlayer* pitcher = GetDPlayer(E_PLAYER_POSITION::ePP_P)) pitcher->SetMoundCheckException(false);
    if (InfoContainer* info = Instance::INFO_CONTAINER) info->SetStealOrHoldOrWildPitch(true);
    CurTime = 0.0f;
    SetBallHavePlayer(E_PLAYER_POSITION::ePP_P);
    if (DPlayer* pitcher = GetDPlayer(E_PLAYER_POSITION::ePP_P)) pitcher->SetState(DEFENSE_STATE_TYPE::PitcherHold);
    fieldFormationManager->OnEvent(Ev::Pitcher_Hold);
    SetPlay(true);
}

void DefenseManager::OnHold_Throw(MBaseType Base) {
    // The estimate for the holder comes first, because the throw below is given an entry of
    // TimeExpectPerBase.
    timeExpectManager->ExpectTime_Simple(GetDPlayer(BallHavePlayer));
    if (InfoContainer* info = Instance::INFO_CONTAINER) info->HoldBase = Base;
    AIFunc::OnHold_RunnerSet();
    const auto index = static_cast<size_t>(Base);
    // The runners are set on every client, but only the one that decides the defence throws. The
    // unsigned cast turns a negative base into a huge index, so the single upper bound rejects it
    // too.
    if (IsMyClientControl() && index < timeExpectManager->TimeExpectPerBase.size())
        Play_Throw(&timeExpectManager->TimeExpectPerBase[index]);
}

void DefenseManager::OnStrikeOut() {
    const InfoContainer* info = Instance::INFO_CONTAINER;
    // The count must already include this strike-out: 3 sends the event, 2 does not.
    if (info && info->outCount > 2) fieldFormationManager->OnEvent(Ev::Inning_End);
}

void DefenseManager::OnHomeRun() {
    SetFormationShift(static_cast<int>(AIDefenseConstTBL::GetData(AIDefenseConstantsType::HomeRun_Formation_ID)), true);
    for (DPlayer* player : DefensePlayers()) {
        if (!player) continue;
        // The reset comes before the trigger, so that it cannot undo the change to idle.
        player->Reset(true);
        player->SetTrigger("Idle");
    }
}

void DefenseManager::OnRunnerRun(MBaseType targetBase) {
    // Runs to first are not reported to the formation, and neither, below, are those of a runner
    // marked as stealing.
    if (targetBase == MBaseType::Base1) return;
    const RunnerAI* runner = AIFunc::GetBaseAheadRunner(targetBase, false);
    const InfoContainer* info = Instance::INFO_CONTAINER;
    if (!runner || (info && info->GetIsSteal(runner->playerRole()))) return;
    // The event carries no base of its own, so the base has to be set before it is sent.
    fieldFormationManager->SetRunnerParameterBase(targetBase);
    fieldFormationManager->OnEvent(Ev::Runner_Start_To_Base);
}

// Arrivals are not filtered as starts are: first base and stealing runners are reported too.
void DefenseManager::OnRunnerArrive(MBaseType targetBase) {
    fieldFormationManager->SetRunnerParameterBase(targetBase);
    fieldFormationManager->OnEvent(Ev::Runner_Reach_Base);
}

} // namespace Vark::Mechanism
