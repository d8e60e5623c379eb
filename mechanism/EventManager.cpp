/*
 * Turns match events into calls on the offence and defence managers, the runner functions and the
 * shared play state. Each side has one switch, and the meaning of its int parameter changes with
 * the event: a role, a base, an order number or a flag. The managers are fetched from Instance on
 * each call and tested for null, so work that needs a missing manager is skipped. A hit is handled
 * on both sides separately, and the offence side also settles the catch type that later steps
 * read.
 */
#include "mechanism/EventManager.h"

#include "ball/BallManager.h"
#include "mechanism/Actor.h"
#include "mechanism/InfoContainer.h"
#include "mechanism/Instance.h"
#include "mechanism/Option.h"
#include "mechanism/Utility.h"
#include "mechanism/fielding/DFieldFormationManager.h"
#include "mechanism/fielding/DefenseManager.h"
#include "mechanism/running/AIFunc.h"
#include "mechanism/running/OffenseManager.h"
#include "mechanism/running/RunnerAI.h"

namespace Vark::Mechanism {

namespace {

using O = OFFENSE_EVENT_TYPE;
using D = DEFENSE_EVENT_TYPE;

// The runner logic of the actor in the role; none without either.
RunnerAI* RunnerOfRole(int param) {
    Actor* actor = Instance::GetActor(static_cast<E_PLAYER_POSITION>(param));
    return actor ? actor->aiRunner.get() : nullptr;
}

// Both ends of the range are included, and a role without an actor is skipped. ResetPosition comes
// last, so the place and facing it sets are not touched by the actor's own Reset.
void ResetActors(int firstRole, int lastRole) {
    for (int role = firstRole; role <= lastRole; ++role) {
        Actor* actor = Instance::GetActor(static_cast<E_PLAYER_POSITION>(role));
        if (!actor) continue;
        actor->Reset();
        Utility::ResetPosition(actor);
    }
}

// Control outranks ai: with control set, autoPlay alone decides between AI and Player. Without
// control, autoPlay is ignored, so (false, false, true) gives None while (true, false, true) gives
// AI.
MControlType ControlType(bool control, bool ai, bool autoPlay) {
    if (control) return autoPlay ? MControlType::AI : MControlType::Player;
    return ai ? MControlType::AI : MControlType::None;
}

} // namespace

// RunnerWait, OnBaseOut, OnBaseSafe and OnFlyOut take a role in param; if that role has no actor
// or no runner logic, the event does nothing.
void EventManager::OnEvent_Offense(OFFENSE_EVENT_TYPE eventType, int param) {
    OffenseManager* offense = Instance::OFFENSE_MANAGER;
    InfoContainer* info = Instance::INFO_CONTAINER;
    switch (eventType) {
    case O::Reset:
        ResetActors(10, 13);
        if (offense) offense->Reset(param != 0);
        break;
    case O::EnterPitchAndSteal:
        AIFunc::OnEnterPitchAndSteal();
        if (info) info->SetLastBatterOrder(param);
        break;
    case O::CalcRunnerLead:
        for (int base = 1; base <= 3; ++base) AIFunc::SetAILeadPosition(base);
        break;
    // Just the value 1 counts as true here, whereas Reset above accepts any nonzero param.
    case O::PitcherThrowMotionStart: AIFunc::OnPitcherThrowMotionStart(param == 1); break;
    case O::EnterThrow:
        AIFunc::SetBatterHitStep(batter_hitstep::ready, false);
        AIFunc::FakeStealAction();
        break;
    case O::Pitching_End: break;
    case O::RunnerWait:
        if (RunnerAI* runner = RunnerOfRole(param)) AIFunc::SetRunnerRunStep(runner, runner_runstep::wait);
        break;
    case O::BatterWait: AIFunc::SetBatterHitStep(batter_hitstep::wait, false); break;
    case O::PressBunt:
        if (offense) offense->OnBunt(true);
        break;
    case O::ReleaseBunt:
        if (offense) offense->OnBunt(false);
        break;
    case O::BatterHitCancel:
        // The batter keeps his current step while a steal of home is on or the ball is a wild
        // pitch. Without shared state neither can be known, and the cancel goes ahead.
        if (info && (info->GetIsSteal(StealType::Base3ToBaseH) || info->hitBallCatchType == HITBALL_CATCH_TYPE::WildPitch))
            break;
        AIFunc::SetBatterHitStep(batter_hitstep::cancel, false);
        break;
    case O::WildPitch:
        if (offense) offense->OnWildPitchRunnerState();
        AIFunc::SetBatterOnWildPitch();
        break;
    case O::BaseOnBalls: AIFunc::OnBaseOnBalls(false); break;
    case O::HitByPitch: AIFunc::OnBaseOnBalls(true); break;
    case O::ThrowEnd: {
        // On a wild pitch neither the batter's home-steal step nor the lead return runs; the
        // WildPitch event drives runners and batter instead.
        if (info && info->hitBallCatchType == HITBALL_CATCH_TYPE::WildPitch) break;
        RunnerAI* third = Instance::GetRunner(E_PLAYER_POSITION::ePP_RUNNER_3B);
        // Needs both a runner on third and his steal flag. The lead return below follows whether
        // or not this applies.
        if (third && info && info->GetIsSteal(E_PLAYER_POSITION::ePP_RUNNER_3B)) AIFunc::SetBatterOnHomeSteal();
        AIFunc::SetRunnerLeadReturn();
        break;
    }
    case O::BatterHit: AIFunc::SetBatterHitStep(batter_hitstep::hit, false); break;
    case O::Hit: OnHit_Offense(); break;
    case O::HitRewind:
        if (offense) offense->OnRewind();
        break;
    case O::ChangeBatter2Runner: AIFunc::SwitchBatterToRunnerParts(); break;
    case O::OnBaseOut:
        // The second argument of OnOut separates the two kinds of out: false here, true for the
        // fly out further down.
        if (RunnerAI* runner = RunnerOfRole(param); runner && offense) offense->OnOut(runner, false);
        break;
    case O::OnBaseSafe:
        if (RunnerAI* runner = RunnerOfRole(param); runner && offense) offense->OnSafe(runner);
        break;
    case O::HomeRun: AIFunc::OnHomerun(); break;
    case O::GroundDouble: AIFunc::OnGroundDouble(); break;
    case O::Update:
        // Frame updates and fixed steps share OUpdate; the flag is true for the fixed step.
        if (offense) offense->OUpdate(false);
        break;
    case O::FixedStep:
        if (offense) offense->OUpdate(true);
        break;
    case O::ClearRunner:
        if (offense) offense->ClearRunner(param == 1);
        break;
    case O::DeactiveRunner:
        if (offense) offense->DeactiveRunner();
        break;
    case O::TurnEnd:
        // A param of 1 suppresses the turn-end work, and any other value runs it.
        if (param != 1) AIFunc::OnTurnEnd();
        break;
    case O::ChangeInning: AIFunc::OnChangeInning(); break;
    case O::StrikeOut: AIFunc::OnStrikeOut(); break;
    case O::OnFlyOut:
        if (RunnerAI* runner = RunnerOfRole(param); runner && offense) offense->OnOut(runner, true);
        break;
    default: break;
    }
}

// Needs the shared state to be filled in for the hit beforehand, because the catch type, foul flag
// and hit result are all read from it.
void EventManager::OnHit_Offense() {
    InfoContainer* info = Instance::INFO_CONTAINER;
    if (!info) return;
    const HITBALL_CATCH_TYPE type = info->hitBallCatchType;
    const HITBALL_CATCH_TYPE first = AIFunc::Hit_Catch_Type_First_Decision(type);
    // The original type is stored together with the first decision derived from it, before the
    // runners react below.
    info->SetHitBallCatchType(type, first);
    // The flag is copied whatever its value, so a false isHit also clears bHit on the pitcher and
    // catcher.
    Instance::SetParameterBool(E_PLAYER_POSITION::ePP_P, "bHit", info->isHit);
    Instance::SetParameterBool(E_PLAYER_POSITION::ePP_C, "bHit", info->isHit);
    if (OffenseManager* offense = Instance::OFFENSE_MANAGER) {
        offense->OnHitRunnerState(info->isFoul);
        offense->RunnerRecord();
    }
    // Comes after the normal runner state and record, so the home run handling is applied on top
    // of them.
    if (info->hitResult == Match::HitResult::Homerun) AIFunc::OnHitHomerun();
}

void EventManager::OnEvent_Defense(DEFENSE_EVENT_TYPE eventType, int param) {
    DefenseManager* defense = Instance::DEFENSE_MANAGER;
    const InfoContainer* info = Instance::INFO_CONTAINER;
    switch (eventType) {
    case D::Setup:
        if (defense) defense->SetupDefensePlayer();
        break;
    case D::Clear:
        // Switches off the nine fielding roles but leaves the defence manager's own state as it
        // is; Reset is the case that touches both.
        for (int role = 1; role <= 9; ++role)
            if (Actor* actor = Instance::GetActor(static_cast<E_PLAYER_POSITION>(role))) actor->SetActive(false);
        break;
    case D::Reset:
        ResetActors(1, 9);
        if (defense) defense->Reset();
        break;
    case D::SetFormation:
        // The formation ID lives in the shared state, so the shift needs that as well as the
        // manager.
        if (defense && info) defense->SetFormationShift(info->formationID, false);
        break;
    case D::Catcher_Camera_Parts_Set:
        if (Actor* catcher = Instance::GetActor(E_PLAYER_POSITION::ePP_C); catcher && catcher->model)
            catcher->ExceptActiveParts_Camera(param == 1);
        break;
    case D::PitcherThrowWait:
    case D::Ready2Hit:
        if (defense) defense->OnEnterThrowWait();
        break;
    case D::HoldBase:
        if (!defense) break;
        // The hold is reported for any param, but a throw follows just for bases 1 to 3. A param
        // of 0 therefore holds without throwing.
        defense->OnHold_Event();
        if (param >= 1 && param <= 3) defense->OnHold_Throw(static_cast<MBaseType>(param));
        break;
    case D::PitcherThrowMotionStart:
        // This event takes its input from parameterVector instead of param, so the vector must be
        // set before the event is sent.
        if (defense) defense->OnEnterThrowStart(parameterVector);
        break;
    case D::PitcherThrowBall:
    case D::PitcherHoldMotionStart: break;
    case D::PitcherThrowEnd: {
        const BallManager* ball = Instance::BALL_MANAGER;
        // The catcher receives the ball while it still counts as a pitch; a ball of another type
        // stays where it is.
        if (defense && ball && ball->ballType == BallType::PitchBall)
            defense->AttachBall(E_PLAYER_POSITION::ePP_C, BallAttachType::Glove);
        break;
    }
    case D::RunnerSteal:
        if (defense) defense->OnSteal();
        break;
    case D::Pitching_Catcher_Catch_Ready:
        if (defense) defense->OnCatcherCatchSetup();
        break;
    case D::Pitching_Catcher_Return:
        if (defense) defense->OnCatcherReturnBall(param);
        break;
    case D::StrikeOut:
        if (defense) defense->OnStrikeOut();
        break;
    case D::WildPitch:
        if (defense) defense->OnWildPitch();
        break;
    case D::Hit:
        if (defense) defense->OnHit();
        break;
    case D::Hit_Defense_Setup: {
        if (defense) defense->OnHitDefenseSetup();
        const Option* option = Instance::OPTION;
        // With the option on, the rewind step follows the setup at once. The nested call goes one
        // level deep, since the HitRewind case sends no further event and ignores the -1.
        if (option && option->GetFlag(Option::Flag::Disable_HitRewind)) OnEvent_Defense(D::HitRewind, -1);
        break;
    }
    case D::HitRewind:
        if (defense) defense->OnRewind(DEFENSE_REWIND_TIMING::Timing_Ball_Hit);
        break;
    case D::RunnerRun:
        if (defense) defense->OnRunnerRun(static_cast<MBaseType>(param));
        break;
    case D::RunnerArrive:
        if (defense) defense->OnRunnerArrive(static_cast<MBaseType>(param));
        break;
    case D::HomeRun:
        if (defense) defense->OnHomeRun();
        break;
    case D::DefenseBase:
        // Bases 1 to 5 are passed on; a param of 0 or 6 is dropped.
        if (defense && param >= 1 && param <= 5) defense->OnBaseButton(static_cast<MBaseType>(param));
        break;
    case D::Update:
        if (defense) defense->DUpdate(false);
        break;
    case D::FixedStep:
        if (defense) defense->DUpdate(true);
        break;
    case D::Hit_Pitcher_Reaction: OnHitPitcherReaction(); break;
    default: break;
    }
}

// The formation manager is reached through the defence manager, so a lack of either ends the
// reaction here.
void EventManager::OnHitPitcherReaction() {
    DefenseManager* defense = Instance::DEFENSE_MANAGER;
    DFieldFormationManager* formation = defense ? defense->FIELD_FORMATION_MANAGER() : nullptr;
    if (!formation) return;
    formation->OnEvent(FIELD_FORMATION_EVENT::Batter_Hit_Pitcher_Reaction);
    const InfoContainer* info = Instance::INFO_CONTAINER;
    // With two outs already counted, a bunt out brings the inning-end event right after the
    // reaction. With outCount 1 the reaction is sent alone.
    if (info && info->outCount >= 2 && info->hitResult == Match::HitResult::BuntOut)
        formation->OnEvent(FIELD_FORMATION_EVENT::Inning_End);
}

// The sides are resolved independently. With dControl and oAi set and the other flags false, the
// defence becomes Player and the offence AI.
void EventManager::OnSetup_ControlType(bool dControl, bool dAi, bool dAuto, bool oControl, bool oAi, bool oAuto) {
    InfoContainer* info = Instance::INFO_CONTAINER;
    if (!info) return;
    info->SetDefenseControlType(ControlType(dControl, dAi, dAuto));
    info->SetOffenseControlType(ControlType(oControl, oAi, oAuto));
}

// Passing ePP_NONE names no fielder, so the choice of holder is left to AttachBall; the pitch end,
// by contrast, names the catcher.
void EventManager::OnAttachBall2Hand() {
    if (DefenseManager* defense = Instance::DEFENSE_MANAGER)
        defense->AttachBall(E_PLAYER_POSITION::ePP_NONE, BallAttachType::Hand);
}

void EventManager::OnAttachBall2Glove() {
    if (DefenseManager* defense = Instance::DEFENSE_MANAGER)
        defense->AttachBall(E_PLAYER_POSITION::ePP_NONE, BallAttachType::Glove);
}

} // namespace Vark::Mechanism
