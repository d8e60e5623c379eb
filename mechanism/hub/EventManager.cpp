/*
 * Turns match events into calls on the managers reached through Instance. Each public entry offers
 * an event to its groups in turn; a group returns true once it knows the type, even if a missing
 * manager meant nothing was done, and that ends the search. Facts about the play are read from
 * InfoContainer, so they must be stored there before the event that uses them is sent. The one
 * value kept here between calls is parameterVector, which has to be set ahead of the defence event
 * that passes it on.
 */
#include "mechanism/hub/EventManager.h"

#include "ball/BallManager.h"
#include "mechanism/Actor.h"
#include "mechanism/Utility.h"
#include "mechanism/fielding/DFieldFormationManager.h"
#include "mechanism/fielding/DefenseManager.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/hub/Option.h"
#include "mechanism/running/AIFunc.h"
#include "mechanism/running/OffenseManager.h"
#include "mechanism/running/RunnerAI.h"

namespace Vark::Mechanism {

namespace {

using OffenseEvent = OFFENSE_EVENT_TYPE;
using DefenseEvent = DEFENSE_EVENT_TYPE;

// The runner logic of the actor in the role; none without either.
RunnerAI* RunnerOfRole(int param) {
    // The parameter is the role number itself. Callers must test the result, since a role without
    // an actor and an actor without runner logic both give null.
    Actor* actor = Instance::GetActor(static_cast<E_PLAYER_POSITION>(param));
    return actor ? actor->aiRunner.get() : nullptr;
}

// Both ends are included, so 10 and 13 visit roles 10, 11, 12 and 13. A role without an actor is
// skipped and the remaining ones are still reset.
void ResetActors(int firstRole, int lastRole) {
    for (int role = firstRole; role <= lastRole; ++role) {
        Actor* actor = Instance::GetActor(static_cast<E_PLAYER_POSITION>(role));
        if (!actor) continue;
        actor->Reset();
        Utility::ResetPosition(actor);
    }
}

// control is tested first, so ai has no effect once it is true. autoPlay counts only together with
// control: false, false, true gives None. A replay type never results from this function.
MControlType ControlType(bool control, bool ai, bool autoPlay) {
    if (control) return autoPlay ? MControlType::AI : MControlType::Player;
    return ai ? MControlType::AI : MControlType::None;
}

} // namespace

void EventManager::OnEvent_Offense(OFFENSE_EVENT_TYPE eventType, int param) {
    // The flow group holds the per-step events, the most frequent: it is asked first.
    if (OnOffense_Flow(eventType, param) || OnOffense_Pitch(eventType, param)) return;
    // This is the last group, so its result is not needed: a type that none of the three knows
    // ends here without effect.
    OnOffense_Play(eventType, param);
}

// Reset, the pitch and its motions, the bunt and the batter's steps before the ball is hit.
bool EventManager::OnOffense_Pitch(OFFENSE_EVENT_TYPE eventType, int param) {
    OffenseManager* offense = Instance::OFFENSE_MANAGER;
    InfoContainer* info = Instance::INFO_CONTAINER;
    switch (eventType) {
    case OffenseEvent::Reset:
        ResetActors(10, 13);
        // Any nonzero parameter passes true, so the unused value -1 does as well, unlike
        // ClearRunner, which tests for exactly 1.
        if (offense) offense->Reset(param != 0);
        return true;
    case OffenseEvent::EnterPitchAndSteal:
        AIFunc::OnEnterPitchAndSteal();
        if (info) info->SetLastBatterOrder(param);
        return true;
    case OffenseEvent::CalcRunnerLead:
        for (int base = 1; base <= 3; ++base) AIFunc::SetAILeadPosition(base);
        return true;
    case OffenseEvent::PitcherThrowMotionStart: AIFunc::OnPitcherThrowMotionStart(param == 1); return true;
    case OffenseEvent::EnterThrow:
        AIFunc::SetBatterHitStep(batter_hitstep::ready, false);
        AIFunc::FakeStealAction();
        return true;
    // There is nothing to do at this point, but returning true keeps the event from being offered
    // to the next group.
    case OffenseEvent::Pitching_End: return true;
    case OffenseEvent::RunnerWait:
        if (RunnerAI* runner = RunnerOfRole(param)) AIFunc::SetRunnerRunStep(runner, runner_runstep::wait);
        return true;
    case OffenseEvent::BatterWait: AIFunc::SetBatterHitStep(batter_hitstep::wait, false); return true;
    case OffenseEvent::PressBunt:
        if (offense) offense->OnBunt(true);
        return true;
    case OffenseEvent::ReleaseBunt:
        if (offense) offense->OnBunt(false);
        return true;
    case OffenseEvent::BatterHitCancel:
        // During a steal of home or after a wild pitch the event is consumed without cancelling
        // the batter's step. Without an InfoContainer neither case can be known, and the cancel
        // goes ahead.
        if (info && (info->GetIsSteal(StealType::Base3ToBaseH) || info->hitBallCatchType == HITBALL_CATCH_TYPE::WildPitch))
            return true;
        AIFunc::SetBatterHitStep(batter_hitstep::cancel, false);
        return true;
    default: return false;
    }
}

// What the pitch became: wild pitch, walk, hit, rewind, outs and safe calls, home run.
bool EventManager::OnOffense_Play(OFFENSE_EVENT_TYPE eventType, int param) {
    OffenseManager* offense = Instance::OFFENSE_MANAGER;
    InfoContainer* info = Instance::INFO_CONTAINER;
    switch (eventType) {
    case OffenseEvent::WildPitch:
        if (offense) offense->OnWildPitchRunnerState();
        AIFunc::SetBatterOnWildPitch();
        return true;
    case OffenseEvent::BaseOnBalls: AIFunc::OnBaseOnBalls(false); return true;
    case OffenseEvent::HitByPitch: AIFunc::OnBaseOnBalls(true); return true;
    case OffenseEvent::ThrowEnd: {
        // After a wild pitch the runners are not called back from their leads here; the WildPitch
        // event has its own handling for them.
        if (info && info->hitBallCatchType == HITBALL_CATCH_TYPE::WildPitch) return true;
        RunnerAI* third = Instance::GetRunner(E_PLAYER_POSITION::ePP_RUNNER_3B);
        // The steal flag alone is not enough: there must also be a runner in the third base role.
        // The lead return below follows whether or not this applies.
        if (third && info && info->GetIsSteal(E_PLAYER_POSITION::ePP_RUNNER_3B)) AIFunc::SetBatterOnHomeSteal();
        AIFunc::SetRunnerLeadReturn();
        return true;
    }
    case OffenseEvent::BatterHit: AIFunc::SetBatterHitStep(batter_hitstep::hit, false); return true;
    case OffenseEvent::Hit: OnHit_Offense(); return true;
    case OffenseEvent::HitRewind:
        if (offense) offense->OnRewind();
        return true;
    case OffenseEvent::ChangeBatter2Runner: AIFunc::SwitchBatterToRunnerParts(); return true;
    case OffenseEvent::OnBaseOut:
        // The second argument tells the two kinds of out apart: false here, true for OnFlyOut in
        // the flow group.
        if (RunnerAI* runner = RunnerOfRole(param); runner && offense) offense->OnOut(runner, false);
        return true;
    case OffenseEvent::OnBaseSafe:
        if (RunnerAI* runner = RunnerOfRole(param); runner && offense) offense->OnSafe(runner);
        return true;
    case OffenseEvent::HomeRun: AIFunc::OnHomerun(); return true;
    case OffenseEvent::GroundDouble: AIFunc::OnGroundDouble(); return true;
    default: return false;
    }
}

// The steps, clearing the runners, the turn and inning ends.
bool EventManager::OnOffense_Flow(OFFENSE_EVENT_TYPE eventType, int param) {
    OffenseManager* offense = Instance::OFFENSE_MANAGER;
    switch (eventType) {
    case OffenseEvent::Update:
        // Update and FixedStep share one method, and the flag is what tells it which of the two
        // steps is running.
        if (offense) offense->OUpdate(false);
        return true;
    case OffenseEvent::FixedStep:
        if (offense) offense->OUpdate(true);
        return true;
    case OffenseEvent::ClearRunner:
        if (offense) offense->ClearRunner(param == 1);
        return true;
    case OffenseEvent::DeactiveRunner:
        if (offense) offense->DeactiveRunner();
        return true;
    case OffenseEvent::TurnEnd:
        // A parameter of 1 skips the turn end for base running, yet the event still counts as
        // handled. Any other value, -1 included, runs it.
        if (param != 1) AIFunc::OnTurnEnd();
        return true;
    case OffenseEvent::ChangeInning: AIFunc::OnChangeInning(); return true;
    case OffenseEvent::StrikeOut: AIFunc::OnStrikeOut(); return true;
    case OffenseEvent::OnFlyOut:
        if (RunnerAI* runner = RunnerOfRole(param); runner && offense) offense->OnOut(runner, true);
        return true;
    default: return false;
    }
}

// Needs isHit, isFoul, hitBallCatchType and hitResult to be stored before the Hit event arrives.
// The first decision on the catch is saved before the runners react, so it is already in place
// when OnHitRunnerState runs.
void EventManager::OnHit_Offense() {
    InfoContainer* info = Instance::INFO_CONTAINER;
    if (!info) return;
    const HITBALL_CATCH_TYPE type = info->hitBallCatchType;
    const HITBALL_CATCH_TYPE first = AIFunc::Hit_Catch_Type_First_Decision(type);
    // The catch type is handed back as it was read, so this call changes only the stored first
    // decision.
    info->SetHitBallCatchType(type, first);
    // The value of isHit is written as it stands, so a false also replaces a true left from an
    // earlier play.
    Instance::SetParameterBool(E_PLAYER_POSITION::ePP_P, "bHit", info->isHit);
    Instance::SetParameterBool(E_PLAYER_POSITION::ePP_C, "bHit", info->isHit);
    if (OffenseManager* offense = Instance::OFFENSE_MANAGER) {
        // Fouls come through here too, with the flag passed on. RunnerRecord follows so that it
        // runs after the runners have reacted to the hit.
        offense->OnHitRunnerState(info->isFoul);
        offense->RunnerRecord();
    }
    if (info->hitResult == Match::HitResult::Homerun) AIFunc::OnHitHomerun();
}

void EventManager::OnEvent_Defense(DEFENSE_EVENT_TYPE eventType, int param) {
    // The play group holds the per-step events, the most frequent: it is asked first.
    if (OnDefense_Play(eventType, param) || OnDefense_Setup(eventType, param)) return;
    OnDefense_Pitch(eventType, param);
}

// The fielders' set-up, clearing and reset, the formation and the catcher's camera parts.
bool EventManager::OnDefense_Setup(DEFENSE_EVENT_TYPE eventType, int param) {
    DefenseManager* defense = Instance::DEFENSE_MANAGER;
    const InfoContainer* info = Instance::INFO_CONTAINER;
    switch (eventType) {
    case DefenseEvent::Setup:
        if (defense) defense->SetupDefensePlayer();
        return true;
    case DefenseEvent::Clear:
        // The fielders are only switched off; resetting them and their positions is left to the
        // Reset event.
        for (int role = 1; role <= 9; ++role)
            if (Actor* actor = Instance::GetActor(static_cast<E_PLAYER_POSITION>(role))) actor->SetActive(false);
        return true;
    case DefenseEvent::Reset:
        ResetActors(1, 9);
        if (defense) defense->Reset();
        return true;
    case DefenseEvent::SetFormation:
        // The formation comes from formationID, not from the event parameter, so the ID must be
        // stored before this event is sent.
        if (defense && info) defense->SetFormationShift(info->formationID, false);
        return true;
    case DefenseEvent::Catcher_Camera_Parts_Set:
        // The camera parts are touched only when the catcher has a model. Only a parameter of 1
        // passes true.
        if (Actor* catcher = Instance::GetActor(E_PLAYER_POSITION::ePP_C); catcher && catcher->model)
            catcher->ExceptActiveParts_Camera(param == 1);
        return true;
    default: return false;
    }
}

// The pitch from the throw wait to its end: holds, steals, the catcher's catch and return.
bool EventManager::OnDefense_Pitch(DEFENSE_EVENT_TYPE eventType, int param) {
    DefenseManager* defense = Instance::DEFENSE_MANAGER;
    switch (eventType) {
    case DefenseEvent::PitcherThrowWait:
    case DefenseEvent::Ready2Hit:
        // Both events lead to the same call, so a pitch that sends the two of them runs it twice.
        if (defense) defense->OnEnterThrowWait();
        return true;
    case DefenseEvent::HoldBase:
        if (!defense) return true;
        defense->OnHold_Event();
        // The hold event above goes out for every parameter, the throw only for a real base: 2
        // does both, while -1 or 4 does the first alone. The range test also keeps the cast within
        // bases 1 to 3.
        if (param >= 1 && param <= 3) defense->OnHold_Throw(static_cast<MBaseType>(param));
        return true;
    case DefenseEvent::PitcherThrowMotionStart:
        // The stored vector is not cleared after use, so a second event without a new vector
        // passes the same point again.
        if (defense) defense->OnEnterThrowStart(parameterVector);
        return true;
    case DefenseEvent::PitcherThrowBall:
    case DefenseEvent::PitcherHoldMotionStart: return true;
    case DefenseEvent::PitcherThrowEnd: {
        const BallManager* ball = Instance::BALL_MANAGER;
        // The ball goes to the catcher's glove only while it is still a pitched ball. Once its
        // type has changed, the end of the throw must not pull it back to the catcher.
        if (defense && ball && ball->ballType == BallType::PitchBall)
            defense->AttachBall(E_PLAYER_POSITION::ePP_C, BallAttachType::Glove);
        return true;
    }
    case DefenseEvent::RunnerSteal:
        if (defense) defense->OnSteal();
        return true;
    case DefenseEvent::Pitching_Catcher_Catch_Ready:
        if (defense) defense->OnCatcherCatchSetup();
        return true;
    case DefenseEvent::Pitching_Catcher_Return:
        if (defense) defense->OnCatcherReturnBall(param);
        return true;
    case DefenseEvent::StrikeOut:
        if (defense) defense->OnStrikeOut();
        return true;
    case DefenseEvent::WildPitch:
        if (defense) defense->OnWildPitch();
        return true;
    default: return false;
    }
}

// The ball in play, the runners' runs and arrivals, the base buttons and the steps.
bool EventManager::OnDefense_Play(DEFENSE_EVENT_TYPE eventType, int param) {
    DefenseManager* defense = Instance::DEFENSE_MANAGER;
    switch (eventType) {
    case DefenseEvent::Hit:
        if (defense) defense->OnHit();
        return true;
    case DefenseEvent::Hit_Defense_Setup: {
        if (defense) defense->OnHitDefenseSetup();
        const Option* option = Instance::OPTION;
        // With rewinding disabled, the rewind step is run at once, after the set-up has finished.
        // The nested call comes back into this same method and stops at HitRewind, which does not
        // read the -1.
        if (option && option->GetFlag(Option::Flag::Disable_HitRewind)) OnEvent_Defense(DefenseEvent::HitRewind, -1);
        return true;
    }
    case DefenseEvent::HitRewind:
        if (defense) defense->OnRewind(DEFENSE_REWIND_TIMING::Timing_Ball_Hit);
        return true;
    case DefenseEvent::RunnerRun:
        if (defense) defense->OnRunnerRun(static_cast<MBaseType>(param));
        return true;
    case DefenseEvent::RunnerArrive:
        if (defense) defense->OnRunnerArrive(static_cast<MBaseType>(param));
        return true;
    case DefenseEvent::HomeRun:
        if (defense) defense->OnHomeRun();
        return true;
    case DefenseEvent::DefenseBase:
        // Parameters 1 to 5 are passed on; 0, -1 or 6 is dropped but still counts as handled.
        if (defense && param >= 1 && param <= 5) defense->OnBaseButton(static_cast<MBaseType>(param));
        return true;
    case DefenseEvent::Update:
        if (defense) defense->DUpdate(false);
        return true;
    case DefenseEvent::FixedStep:
        if (defense) defense->DUpdate(true);
        return true;
    case DefenseEvent::Hit_Pitcher_Reaction: OnHitPitcherReaction(); return true;
    default: return false;
    }
}

// The formation manager is reached through the defence manager, so the reaction is skipped when
// either is absent.
void EventManager::OnHitPitcherReaction() {
    DefenseManager* defense = Instance::DEFENSE_MANAGER;
    DFieldFormationManager* formation = defense ? defense->FIELD_FORMATION_MANAGER() : nullptr;
    if (!formation) return;
    formation->OnEvent(FIELD_FORMATION_EVENT::Batter_Hit_Pitcher_Reaction);
    const InfoContainer* info = Instance::INFO_CONTAINER;
    // Inning_End follows the pitcher's reaction rather than replacing it. With outCount 2 and
    // BuntOut the formation gets both events in that order; with outCount 1, or another hit
    // result, it gets only the reaction.
    if (info && info->outCount >= 2 && info->hitResult == Match::HitResult::BuntOut)
        formation->OnEvent(FIELD_FORMATION_EVENT::Inning_End);
}

void EventManager::OnSetup_ControlType(bool dControl, bool dAi, bool dAuto, bool oControl, bool oAi, bool oAuto) {
    InfoContainer* info = Instance::INFO_CONTAINER;
    if (!info) return;
    // Both sides are set in the same call, so the types of defence and offence change together, or
    // not at all without an InfoContainer.
    info->SetDefenseControlType(ControlType(dControl, dAi, dAuto));
    info->SetOffenseControlType(ControlType(oControl, oAi, oAuto));
}

void EventManager::OnAttachBall2Hand() {
    // ePP_NONE names no fielder, so the choice of who gets the ball is left to AttachBall.
    if (DefenseManager* defense = Instance::DEFENSE_MANAGER)
        defense->AttachBall(E_PLAYER_POSITION::ePP_NONE, BallAttachType::Hand);
}

void EventManager::OnAttachBall2Glove() {
    if (DefenseManager* defense = Instance::DEFENSE_MANAGER)
        defense->AttachBall(E_PLAYER_POSITION::ePP_NONE, BallAttachType::Glove);
}

} // namespace Vark::Mechanism
