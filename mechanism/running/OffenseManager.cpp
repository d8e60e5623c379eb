/*
 * Keeps the offence's play state: who fills the four runner slots, which base a runner holds or
 * heads for, which runs await judgement, and a clock with one timed decision. The entries take
 * hits, catches, wild pitches and outs, hand the choice of who runs to AIFunc, and put the
 * resulting orders on the runners through SetBaseRun. A new run or turn also goes out as a
 * change-to-base record, while OUpdate moves the clock, fires the decision and ticks the runners.
 * Tables and slots share one index: 0 is the batter's slot, and in the running-to table home.
 */
#include "mechanism/running/OffenseManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "mechanism/Actor.h"
#include "mechanism/AniParamFunc.h"
#include "mechanism/Utility.h"
#include "mechanism/behaviours/AnimatorEvent.h"
#include "mechanism/fielding/DHitCatchManager.h"
#include "mechanism/fielding/DefenseManager.h"
#include "mechanism/hub/CallBackManager.h"
#include "mechanism/hub/EventManager.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/running/AIFunc.h"
#include "mechanism/running/ODefine.h"
#include "mechanism/running/RunnerAI.h"
#include "mechanism/running/RunnerAIMotion.h"
#include "mechanism/running/move/RunnerAIMove.h"
#include "mechanism/running/move/RunnerAIMove_Accel.h"
#include "tables/RunnerMotionConstTBL.h"

namespace Vark::Mechanism {

namespace {

using Role = E_PLAYER_POSITION;

// The slot of a runner role 10 to 13, -1 for other roles.
int SlotOf(Role role) {
    const int index = AIFunc::ConvertPositionToRunnerIndex(role);
    // Folds any negative index into -1, so that callers need only test for a slot below zero
    // before they index the arrays.
    return index >= 0 ? index : -1;
}

int Value(MBaseType base) { return static_cast<int>(base); }

// May be null, so callers test it and fall back, for example to zero outs in OnOut or to no
// control in IsAIControl.
InfoContainer* Info() { return Instance::INFO_CONTAINER; }

void RaiseAnimatorEvent(AnimatorEvent::Type type) {
    if (AnimatorEvent* events = ActorAnimation::AnimEvent()) events->OnEvent(type);
}

} // namespace

// Lifecycle and clock.

void OffenseManager::Initialize() { Reset(true); }

void OffenseManager::Reset(bool bTurnEnd) {
    // With bTurnEnd the runners stay in their slots and only go back to waiting at their default
    // positions; without it the slots are emptied as well. currOutCount is left alone, since the
    // hit and wild pitch entries take it afresh.
    curTime = 0.0f;
    decisionType = RunnerDecisionType::none;
    isCatch = isStealScene = isTagupScene = isGroundDoubleAwarded = decisionSetup = false;
    decisionTime = -1.0f;
    for (size_t slot = 0; slot < runnerAI.size(); ++slot) {
        RunnerAI* runner = runnerAI[slot];
        if (runner) {
            runner->SetRunnerState(runnerState::wait, 0.0f, true);
            Utility::ResetPosition(runner->GetActor());
            AniParamFunc::SetBool(runner->GetActor(), "bLeft", runner->isLeftHand());
        }
        // Slot and start base share a number, so a runner in slot 2 is registered again on second,
        // whatever base he had reached.
        onBaseRunner[slot] = runner ? runner->playerRole() : Role::ePP_NONE;
        aheadBaseRunner[slot] = Role::ePP_NONE;
        JudgewaitScoreRunner[slot] = Role::ePP_NONE;
        if (!bTurnEnd) runnerAI[slot] = nullptr;
    }
    // Comes last because the force state has to be worked out from the slots as the loop leaves
    // them.
    AIFunc::RefreshForcePlayer();
}

void OffenseManager::OUpdate(bool bFixed) {
    curTime += bFixed ? engine::Time::FixedDeltaTime() : engine::Time::DeltaTime();
    // The comparison is strict: a decision armed at 1.0 for 0.5 seconds is due at 1.5, and a step
    // landing exactly on 1.5 does not fire it yet. The decision runs before the ticks below, so
    // runners move on its orders in the same step.
    if (decisionSetup && curTime > decisionTime) {
        // Cleared before the handler is called, so that a handler may arm the next decision
        // without having it wiped on return.
        decisionSetup = false;
        switch (decisionType) {
        case RunnerDecisionType::BallDistTime: AIFunc::OnExpectRunnerState(); break;
        case RunnerDecisionType::CatchTime: {
            const DefenseManager* defense = Instance::DEFENSE_MANAGER;
            const DHitCatchManager* catches = defense ? defense->HIT_CATCH_MANAGER() : nullptr;
            // Counts as a catch unless the catch manager reports a failure; with no defence or no
            // catch manager it is therefore a catch.
            isCatch = !(catches && catches->IsCatchFail());
            AIFunc::OnCatchRunnerState(isCatch);
            break;
        }
        default: break;
        }
    }
    for (RunnerAI* runner : runnerAI)
        if (runner) runner->Tick(curTime);
}

void OffenseManager::SetHitRunningDecisionType(RunnerDecisionType _decisionType, float fTime) {
    decisionType = _decisionType;
    decisionSetup = true;
    // An absolute time on curTime. Setting the clock back, as StartTimer and OnRewind do,
    // postpones a decision that is still pending: one due at 3.5 waits another 1.5 seconds if the
    // clock returns to 2.0.
    decisionTime = curTime + fTime;
}

void OffenseManager::OnExpectRunnerState() { AIFunc::OnExpectRunnerState(); }

void OffenseManager::OnCatchRunnerState(bool bSuccessCatch) {
    isCatch = bSuccessCatch;
    AIFunc::OnCatchRunnerState(bSuccessCatch);
}

// Runner slots.

void OffenseManager::SetRunner(RunnerAI* runner) {
    if (!runner) return;
    // The actor's role wins over the runner's own; the latter serves only a runner without an
    // actor.
    const Role role = runner->GetActor() ? runner->GetActor()->playerRole : runner->playerRole();
    const int slot = SlotOf(role);
    if (slot < 0) return;
    runnerAI[static_cast<size_t>(slot)] = runner;
    // The slot number is cast straight to a base: slot 1 becomes Base1, and the batter's slot 0
    // becomes None. If that base entry is already taken, the registration leaves the table as it
    // was.
    SetOnBaseRunner(static_cast<MBaseType>(slot), role, false, true);
    AIFunc::RefreshForcePlayer();
}

RunnerAI* OffenseManager::GetRunner(runnerIndex index) const { return GetRunner(static_cast<int>(index)); }

RunnerAI* OffenseManager::GetRunner(Role position) const {
    return GetRunner(AIFunc::ConvertPositionToRunnerIndex(position));
}

void OffenseManager::DestroyRunner(Role position) {
    const int slot = SlotOf(position);
    if (slot < 0) return;
    RunnerAI* runner = runnerAI[static_cast<size_t>(slot)];
    if (!runner) return;
    // The role is cleared and the actor hidden while the pointer is still at hand; emptying the
    // slot comes last. The base tables are not touched here.
    runner->SetPlayerRole(Role::ePP_NONE);
    if (runner->GetActor()) runner->GetActor()->SetActive(false);
    runnerAI[static_cast<size_t>(slot)] = nullptr;
}

void OffenseManager::ClearRunner(bool includeBatter) {
    if (includeBatter) DestroyRunner(Role::ePP_BATTER);
    DestroyRunner(Role::ePP_RUNNER_1B);
    DestroyRunner(Role::ePP_RUNNER_2B);
    DestroyRunner(Role::ePP_RUNNER_3B);
}

void OffenseManager::RefreshRunnerRole(Role src, Role dst, bool) {
    if (src == dst) return;
    const int dstSlot = SlotOf(dst);
    // A destination that is neither none nor a runner role is ignored, which also keeps the array
    // index below from going negative.
    if (dst != Role::ePP_NONE && dstSlot < 0) return;
    if (dst == Role::ePP_NONE) {
        DestroyRunner(src);
        return;
    }
    const int srcSlot = SlotOf(src);
    RunnerAI* runner = srcSlot >= 0 ? runnerAI[static_cast<size_t>(srcSlot)] : nullptr;
    // Overwrites the destination slot, even with null when the source is empty. When several
    // runners move up, the leading one must go first: 12 to 13, then 11 to 12. In the other order
    // the runner from first would displace the one from second.
    runnerAI[static_cast<size_t>(dstSlot)] = runner;
    if (srcSlot >= 0) runnerAI[static_cast<size_t>(srcSlot)] = nullptr;
    if (!runner) return;
    runner->SetPlayerRole(dst);
    if (ActorObject* model = runner->model(); model && model->sceneObject)
        model->sceneObject->SetName(std::string(engine::EnumName(dst)));
    onBaseRunner[static_cast<size_t>(dstSlot)] = dst;
}

// Run orders.

void OffenseManager::SetBaseRun(RunnerAI* runner, MBaseType targetBase, runner_reach motion, bool bNoPacket) {
    if (!runner) return;
    // Repeating the current target does nothing, except for a runner waiting halfway, who needs
    // the order to get moving again.
    if (targetBase == runner->targetBase() && runner->currState() != runnerState::halfway) return;
    // A runner is never sent behind the base he began on: one who started on second can be ordered
    // back to second but not to first.
    if (Value(targetBase) < Value(runner->startBase())) return;
    bool isTurn = false;
    bool isAdvance = false;
    AIFunc::IsAdvancedRun(runner, targetBase, isTurn, isAdvance);
    // The state is read before SetRunnerState replaces it. A runner coming back from halfway never
    // counts as advancing, whatever IsAdvancedRun answered.
    runner->SetAdvanceRun(runner->currState() == runnerState::halfway_return ? false : isAdvance);
    runner->SetTargetBase(targetBase, false);
    if (isTurn) {
        // Only a turn enters the new target in the running-to table here, which also tells the
        // defence; the plain run below leaves that table alone.
        SetAheadBaseRunner(runner->playerRole(), targetBase, false, false);
        runner->SetRunnerState(runnerState::turn, 0.0f, false);
    } else {
        // Must be saved before the next line sets the state to run, or every order would look like
        // one given to a man already running.
        const bool wasRunning = runner->currState() == runnerState::run;
        runner->SetRunnerState(runnerState::run, 0.0f, false);
        if (motion != runner_reach::none && runner->motion()) runner->motion()->SetReachMotion(motion, false, false);
        if (wasRunning) {
            // A man already running sends no new change-to-base record. If his target lies more
            // than one base past his start, the controlling client sends a reserve instead: from
            // first, a target of third does so (3 > 2), a target of second does not.
            if (IsMyClientControl() && Value(targetBase) > Value(runner->startBase()) + 1) SetReserveNextBaseRun(runner);
            return;
        }
    }
    SetChangeToBase(runner->playerRole(), false, targetBase, runner->startBase(), bNoPacket);
}

void OffenseManager::SetBaseRun(runnerIndex index, MBaseType targetBase, runner_reach motion, bool bNoPacket) {
    SetBaseRun(GetRunner(index), targetBase, motion, bNoPacket);
}

void OffenseManager::SetBaseRun(Role position, MBaseType targetBase, runner_reach motion, bool bNoPacket) {
    SetBaseRun(GetRunner(position), targetBase, motion, bNoPacket);
}

void OffenseManager::SetBaseReturnRun_OnLead(RunnerAI* runner) {
    // Serves only a runner in his lead. SetBaseRun would drop the order if his target were already
    // his start base, so target, table, state and record are set directly here.
    if (!runner || runner->currState() != runnerState::lead) return;
    runner->SetAdvanceRun(false);
    runner->SetTargetBase(runner->startBase(), false);
    SetAheadBaseRunner(runner->playerRole(), runner->startBase(), false, false);
    runner->SetRunnerState(runnerState::run, 0.0f, false);
    SetChangeToBase(runner->playerRole(), false, runner->startBase(), runner->startBase(), false);
}

void OffenseManager::SetupRunnerMustReturn() {
    for (int slot = 1; slot <= 3; ++slot) {
        RunnerAI* runner = GetRunner(slot);
        if (!runner) continue;
        // Writes the flag both ways: a runner who has reached a base or is tagging up has any
        // earlier duty to return cancelled. The batter in slot 0 is left out.
        runner->SetMustReturn(runner->currState() != runnerState::reach && runner->currState() != runnerState::tagup);
    }
}

void OffenseManager::SetReturnRunner(RunnerAI* runner, bool) {
    // Only the controlling client decides returns. The duty is set first, and the state changes
    // only if IsStealStopState agrees.
    if (!IsMyClientControl() || !runner) return;
    runner->SetMustReturn(true);
    if (AIFunc::IsStealStopState(runner, true)) SetRunnerState(runner, runnerState::returnbase);
}

void OffenseManager::SetReturnRunner(bool) {
    for (int slot = 1; slot <= 3; ++slot) SetReturnRunner(GetRunner(slot), false);
}

void OffenseManager::SetEnableRun(bool isEnable, Role position) {
    // ePP_NONE stands for all four slots, the batter included.
    if (position != Role::ePP_NONE) {
        if (RunnerAI* runner = GetRunner(position)) runner->SetEnableRun(isEnable);
        return;
    }
    for (RunnerAI* runner : runnerAI)
        if (runner) runner->SetEnableRun(isEnable);
}

void OffenseManager::SetCatchHold(bool isEnable, Role position) {
    if (position != Role::ePP_NONE) {
        if (RunnerAI* runner = GetRunner(position)) runner->SetCatchHold(isEnable);
        return;
    }
    for (RunnerAI* runner : runnerAI)
        if (runner) runner->SetCatchHold(isEnable);
}

void OffenseManager::SetRunnerCatchHold(bool bActive, runnerIndex index) {
    // Total means the runners in slots 1 to 3. Unlike SetCatchHold with ePP_NONE, this leaves the
    // batter's hold as it is.
    if (index != runnerIndex::Total) {
        if (RunnerAI* runner = GetRunner(index)) runner->SetCatchHold(bActive);
        return;
    }
    for (int slot = 1; slot <= 3; ++slot)
        if (RunnerAI* runner = GetRunner(slot)) runner->SetCatchHold(bActive);
}

void OffenseManager::SetEnableRun_Throw(Role playerRole, MBaseType targetBase) {
    for (RunnerAI* runner : runnerAI) {
        if (!runner) continue;
        if (runner->playerRole() != playerRole) {
            runner->SetEnableRun(true);
            continue;
        }
        // The named runner gets the target and is barred from running while the others are freed.
        // One with a steal delay other than zero keeps the target he has.
        if (runner->stealDelay() == 0.0f) runner->SetTargetBase(targetBase, false);
        runner->SetEnableRun(false);
    }
}

void OffenseManager::SetOverrunCheckHurry() {
    for (int slot = 3; slot >= 1; --slot)
        if (RunnerAI* runner = GetRunner(slot)) runner->SetOverrunCheckForce();
}

// Base tables.

void OffenseManager::SetOnBaseRunner(MBaseType targetBase, Role position, bool isIgnore, bool isReg) {
    if (isIgnore) return;
    const int base = Value(targetBase);
    if (isReg) {
        // The first to register keeps the base. This test comes before the role's old entry is
        // cleared, so a refused runner stays registered where he was; home, 4, is outside the
        // table.
        if (base < 0 || base > 3 || onBaseRunner[static_cast<size_t>(base)] != Role::ePP_NONE) return;
        for (Role& entry : onBaseRunner)
            if (entry == position) entry = Role::ePP_NONE;
        onBaseRunner[static_cast<size_t>(base)] = position;
        return;
    }
    // Taking a runner off ignores targetBase and removes his role wherever it stands.
    for (Role& entry : onBaseRunner)
        if (entry == position) entry = Role::ePP_NONE;
}

Role OffenseManager::GetOnBaseRunner(MBaseType targetBase) const {
    const int base = Value(targetBase);
    return base >= 0 && base <= 3 ? onBaseRunner[static_cast<size_t>(base)] : Role::ePP_NONE;
}

void OffenseManager::SetAheadBaseRunner(Role position, MBaseType targetBase, bool isInit, bool isReturn) {
    // Clearing first keeps a role at one base at most; with isInit that is all that happens.
    for (Role& entry : aheadBaseRunner)
        if (entry == position) entry = Role::ePP_NONE;
    if (isInit) return;
    const int base = Value(targetBase);
    if (base < 0) return;
    // Home has no entry of its own number: 4 and above go to entry 0, as does None. Whoever was
    // recorded there is replaced.
    aheadBaseRunner[static_cast<size_t>(base < 4 ? base : 0)] = position;
    if (isReturn) return;
    // The defence gets the base number itself, so home arrives as 4 and not as table index 0. A
    // return is recorded without this event.
    if (EventManager* events = Instance::EVENT_MANAGER) events->OnEvent_Defense(DEFENSE_EVENT_TYPE::RunnerRun, base);
}

Role OffenseManager::GetRunnerAheadToBase(MBaseType targetBase) const { return GetRunnerAheadToBase(Value(targetBase)); }

Role OffenseManager::GetRunnerAheadToBase(int targetBase) const {
    if (targetBase >= 4) return aheadBaseRunner[0];
    if (targetBase < 0) return Role::ePP_NONE;
    const InfoContainer* info = Info();
    // After a hit the batter answers for first even before he is recorded there. Still in the box
    // he must not be out; once running to first he counts even if out. The table itself is not
    // changed.
    if (targetBase == 1 && aheadBaseRunner[1] == Role::ePP_NONE && info && info->isHit) {
        const RunnerAI* batter = GetRunner(0);
        if (batter && ((!batter->isOut() && batter->runState() == runDirection::OnBatterBox) ||
                       batter->runState() == runDirection::RunTo1B))
            return Role::ePP_BATTER;
    }
    return aheadBaseRunner[static_cast<size_t>(targetBase)];
}

int OffenseManager::GetRunnerAheadToBase(Role position) const {
    // A result of 0 means running home, since that is where home is stored.
    for (size_t base = 0; base < aheadBaseRunner.size(); ++base)
        if (aheadBaseRunner[base] == position) return static_cast<int>(base);
    return -1;
}

// Home answers the runner of entry 0, as the role query does: the defence looks for the runner
// heading home through this query.
RunnerAI* OffenseManager::GetRunnerAIAheadToBase(MBaseType targetBase) const {
    const int base = Value(targetBase);
    // Targets beyond home are turned away here because the role query would fold them into home's
    // entry.
    if (base > 4 || base < 0) return nullptr;
    const Role role = GetRunnerAheadToBase(base);
    return role == Role::ePP_NONE ? nullptr : GetRunner(role);
}

RunnerAI* OffenseManager::GetRunnerByCurrentTargetBase(MBaseType currBase, bool isJudge) const {
    const int base = Value(currBase);
    if (base != 4) {
        for (RunnerAI* runner : runnerAI) {
            if (!runner) continue;
            const int state = static_cast<int>(runner->runState());
            // Run directions for one base lie four apart, so second matches 2, 6 and 10. The
            // lowest matching slot wins.
            if (state == base || state == base + 4 || state == base + 8) return runner;
        }
    } else {
        RunnerAI* lastScored = nullptr;
        for (int slot = 3; slot >= 0; --slot) {
            RunnerAI* runner = GetRunner(slot);
            if (!runner || runner->isOut()) continue;
            if (runner->runState() != runDirection::RunToH && runner->runState() != runDirection::OnBaseH) continue;
            // A runner still to score is preferred, searching from slot 3 down. Those who have
            // scored are only remembered, so with isJudge and nobody left to score, the one in the
            // lowest slot is returned.
            if (!runner->isScore()) return runner;
            lastScored = runner;
        }
        if (isJudge && lastScored) return lastScored;
    }
    // Reached from both branches when nobody matched: a stealing runner from third answers then,
    // whichever base was asked for.
    RunnerAI* third = GetRunner(3);
    return third && third->isSteal() ? third : nullptr;
}

RunnerAI* OffenseManager::GetRunnerByCurrentTargetBase(int currBase, bool isJudge) const {
    return GetRunnerByCurrentTargetBase(static_cast<MBaseType>(currBase), isJudge);
}

RunnerAI* OffenseManager::GetNextBasePlayer(MBaseType nextBase) const {
    for (RunnerAI* runner : runnerAI)
        if (runner && runner->reserveBase() == nextBase) return runner;
    return nullptr;
}

void OffenseManager::SetJudgewaitScoreRunner(Role addPosition) {
    const int slot = SlotOf(addPosition);
    if (slot < 0) return;
    for (Role entry : JudgewaitScoreRunner)
        if (entry == addPosition) return;
    JudgewaitScoreRunner[static_cast<size_t>(slot)] = addPosition;
}

void OffenseManager::ResetJudgewaitScoreRunner(int index) {
    if (index == -1) {
        JudgewaitScoreRunner.fill(Role::ePP_NONE);
    } else if (index >= 0 && index < 4) {
        JudgewaitScoreRunner[static_cast<size_t>(index)] = Role::ePP_NONE;
    }
}

Role OffenseManager::GetJudgewaitScoreRunner(int index) const {
    return index >= 0 && index < 4 ? JudgewaitScoreRunner[static_cast<size_t>(index)] : Role::ePP_NONE;
}

// Event entries.

void OffenseManager::OnBunt(bool bBunt) {
    RunnerAI* batter = GetRunner(0);
    if (batter && batter->motion()) AniParamFunc::SetBool(batter->GetActor(), "bBunt", bBunt);
}

void OffenseManager::OnWildPitchRunnerState() {
    // Nobody is forced on a wild pitch, so the forces are lifted before the AI chooses. Only the
    // controlling client chooses; the other follows the records it receives.
    AIFunc::UnForceAllRunner();
    if (const InfoContainer* info = Info()) currOutCount = info->outCount;
    if (IsMyClientControl()) AIFunc::OnLoseBallRunnerState();
}

void OffenseManager::OnHitRunnerState(bool bFoul) {
    AIFunc::RefreshForcePlayer();
    isStealScene = false;
    // Keeps the outs as they stood at the hit, because outCount may change during the play and
    // SettlePendingRuns needs the earlier figure.
    if (const InfoContainer* info = Info()) currOutCount = info->outCount;
    AIFunc::OnHitRunnerState(bFoul);
}

void OffenseManager::RunnerRecord() {
    for (int slot = 1; slot <= 3; ++slot)
        if (RunnerAI* runner = GetRunner(slot)) runner->RecordRunnerInfo(curTime);
}

void OffenseManager::OnRewind() {
    // The clock returns to the moment of the hit. Runners 1 to 3 go back to what RunnerRecord
    // saved, while the batter, who is not recorded, is put at his default place in the swing step.
    if (const InfoContainer* info = Info()) curTime = info->hitTime;
    if (RunnerAI* batter = GetRunner(0); batter && batter->model())
        batter->model()->SetPosition(Utility::GetDefaultPosition(Role::ePP_BATTER, batter->isLeftHand()), true);
    AIFunc::SetBatterHitStep(batter_hitstep::swing, true);
    for (int slot = 1; slot <= 3; ++slot)
        if (RunnerAI* runner = GetRunner(slot)) runner->RewindRunner();
}

void OffenseManager::OnOut(RunnerAI* runner, bool isFlyOut) {
    if (!runner) return;
    // Only logs; a second out for the same runner still goes through all the steps below.
    if (runner->isOut()) engine::Log::Error("주자가 이미 아웃처리가 되어있어서 잘못된 동작을 할 수도 있다.");
    runner->SetOut(true);
    const InfoContainer* info = Info();
    const int outs = info ? info->outCount : 0;
    const bool forcedOrFly = runner->isForce() || isFlyOut;
    // In baseball no run counts when the third out is a force or the batter's fly, so such an out
    // at a count of two has the scores checked before the waiting runs are settled.
    if (outs == 2 && forcedOrFly) AIFunc::Verify_NotScore_OnRunnerOut(runner->playerRole(), true);
    SettlePendingRuns(*runner, forcedOrFly, outs);
    StopBatterOutBeforeFirst(*runner);
}

void OffenseManager::SettlePendingRuns(const RunnerAI& runner, bool forcedOrFly, int outs) {
    // An out that is neither a force nor a fly does not cancel runs, so the waiting ones are
    // completed at once.
    if (!forcedOrFly) {
        AIFunc::Verify_CompleteRunner();
        return;
    }
    if (currOutCount > 2) {
        AIFunc::Verify_CompleteRunner();
    } else if (currOutCount == 2) {
        // Two were out at the hit, so this out ends the inning and the waiting runs are dropped.
        ResetJudgewaitScoreRunner(-1);
    } else {
        const int role = static_cast<int>(runner.playerRole());
        // The role one lower is the runner behind: for 12 it is 11. While that slot is filled the
        // runs stay waiting; the batter, role 10, has nobody behind him and settles them now.
        const RunnerAI* previous = role > 10 ? GetRunner(static_cast<Role>(role - 1)) : nullptr;
        if (previous) return;
        if (outs == 2 && AIFunc::IsDoublePlay())
            ResetJudgewaitScoreRunner(-1);
        else
            AIFunc::Verify_CompleteRunner();
    }
}

void OffenseManager::StopBatterOutBeforeFirst(RunnerAI& runner) {
    if (runner.playerRole() != Role::ePP_BATTER || runner.currentBase() != MBaseType::None) return;
    const InfoContainer* info = Info();
    if (info) {
        const Match::HitResult result = info->hitResult;
        if (result == Match::HitResult::StrikeOut || result == Match::HitResult::BuntOut) return;
        if (result == Match::HitResult::FlyOut && info->isFoul) return;
    }
    const float limit = RunnerMotionConstTBL::GetData(RunnerMotionConstType::Base1OutForceMotionDist);
    // A batter already close to first and not yet there runs on through instead of stopping short;
    // farther away, or with the base reached, he is halted.
    if (runner.CalcDistance_Runner2Base(MBaseType::Base1) < limit && !runner.isBaseReach()) return;
    runner.SetUpdateState(false);
    runner.SetStopMove();
    if (runner.motion()) runner.motion()->SetReachMotion(runner_reach::base1_out, true, false);
}

void OffenseManager::OnSafe(RunnerAI* runner) {
    if (runner) runner->SetOut(false);
}

void OffenseManager::OnHit() {
    RaiseAnimatorEvent(AnimatorEvent::Type::Hit);
    const InfoContainer* info = Info();
    if (info && info->isBuntReady) AIFunc::SetBatterHitStep(batter_hitstep::swing, false);
}

void OffenseManager::OnRun() {
    RunnerAI* batter = GetRunner(0);
    if (!batter) return;
    RaiseAnimatorEvent(AnimatorEvent::Type::RunToFirstBase);
    // If he was put out before this delayed call came, he only plays the ending motion and gets no
    // order to first.
    if (batter->isOut()) {
        if (batter->motion()) batter->motion()->SetRunEndMotion(runner_reach::base1_out, true);
        return;
    }
    SetBaseRun(batter, MBaseType::Base1, runner_reach::none, false);
}

// Control.

bool OffenseManager::IsAIControl() const {
    const InfoContainer* info = Info();
    return info && info->OffenseControlType == MControlType::AI;
}

bool OffenseManager::IsPlayerControl() const {
    const InfoContainer* info = Info();
    return info && info->OffenseControlType == MControlType::Player;
}

bool OffenseManager::IsReplayRecording() const {
    const InfoContainer* info = Info();
    return info && info->OffenseControlType == MControlType::Replay_Recording;
}

// Replay recording counts as control too. Without an info container all three tests fail, and no
// return or reserve is ordered from here.
bool OffenseManager::IsMyClientControl() const { return IsAIControl() || IsPlayerControl() || IsReplayRecording(); }

} // namespace Vark::Mechanism
