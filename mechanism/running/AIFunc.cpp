// AIFunc: the runner queries, speeds and run times, forced runners, base reach and scoring.
#include "mechanism/running/AIFunc.h"

#include "engine/core/Quaternion.h"
#include "mechanism/Actor.h"
#include "mechanism/ActorAttribute.h"
#include "mechanism/Utility.h"
#include "mechanism/hub/CallBackManager.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/running/ODefine.h"
#include "mechanism/running/OffenseManager.h"
#include "mechanism/running/RunnerAI.h"
#include "mechanism/running/RunnerAIMotion.h"
#include "mechanism/running/move/RunnerAIMove.h"
#include "mechanism/running/move/RunnerAIRunPath.h"
#include "mechanism/types/AI_REPORT.h"
#include "tables/DefaultRunnerConstTBL.h"

#include <algorithm>
#include <limits>

namespace Vark::Mechanism {

namespace {

using Role = E_PLAYER_POSITION;

// An empty slot and a missing offence manager both give null, so callers need one test. Slot 0
// holds the batter-runner, and 1 to 3 the runners who began on those bases.
RunnerAI* Slot(int slot) {
    const OffenseManager* offense = Instance::OFFENSE_MANAGER;
    return offense ? offense->GetRunner(slot) : nullptr;
}

// The comparisons below rely on the bases being numbered in running order: a value of 4 or more is
// read as home, and adding 1 gives the next base.
int Value(MBaseType base) { return static_cast<int>(base); }

// Depends on the numbering of runDirection. IsAdvancedRun splits the same range into 1 to 4 for
// forward runs and 5 to 7 for returns, so renumbering the enum breaks both.
bool Running(const RunnerAI& runner) {
    const int state = static_cast<int>(runner.runState());
    return state >= 1 && state <= 7;
}

// The report names the role but passes None for the base. Some callers therefore set the run
// direction just before this call and restore it afterwards, so the runner shows the direction of
// the reach while the callback runs.
void ReportReach(const RunnerAI& runner) {
    if (CallBackManager* callbacks = Instance::CALLBACK_MANAGER)
        callbacks->OnJudgeReport(AI_REPORT::eAR_ATTACKER_BASE_REACH, runner.playerRole(), MBaseType::None);
}

} // namespace

// Queries.

BaseRunnerState AIFunc::GetBaseRunnerState() {
    const OffenseManager* offense = Instance::OFFENSE_MANAGER;
    return offense ? StateOf(*offense) : BaseRunnerState::None;
}

// The tests must run from most bases to fewest, because each assumes the larger sets have been
// ruled out. With first and third occupied, the full and second-third tests fail and Base1B3B
// matches; testing third alone any earlier would hide the runner on first.
BaseRunnerState AIFunc::StateOf(const OffenseManager& offense) {
    const bool first = offense.GetRunner(1) != nullptr;
    const bool second = offense.GetRunner(2) != nullptr;
    const bool third = offense.GetRunner(3) != nullptr;
    if (first && second && third) return BaseRunnerState::BaseFull;
    if (second && third) return BaseRunnerState::Base2B3B;
    if (first && third) return BaseRunnerState::Base1B3B;
    if (first && second) return BaseRunnerState::Base1B2B;
    if (third) return BaseRunnerState::Base3B;
    if (second) return BaseRunnerState::Base2B;
    if (first) return BaseRunnerState::Base1B;
    return BaseRunnerState::None;
}

// Say the batter-runner is live, the runner in slot 1 is out and the one in slot 3 has scored.
// Then normal gives 2 because it ignores status, alive 0, alive_include_batter 1, dead 1 and score
// 1.
int AIFunc::GetRunnerCount(RunnerCountType type) {
    const bool withBatter = type == RunnerCountType::alive_include_batter || type == RunnerCountType::dead ||
                            type == RunnerCountType::score;
    int count = 0;
    for (int slot = withBatter ? 0 : 1; slot <= 3; ++slot) {
        const RunnerAI* runner = Slot(slot);
        if (!runner) continue;
        const bool alive = !runner->isOut() && !runner->isScore();
        switch (type) {
        case RunnerCountType::normal: ++count; break;
        case RunnerCountType::alive:
        case RunnerCountType::alive_include_batter: count += alive ? 1 : 0; break;
        case RunnerCountType::dead: count += runner->isOut() ? 1 : 0; break;
        case RunnerCountType::score: count += runner->isScore() ? 1 : 0; break;
        case RunnerCountType::running: count += Running(*runner) ? 1 : 0; break;
        }
    }
    return count;
}

bool AIFunc::IsEmptyRunner() { return !Slot(1) && !Slot(2) && !Slot(3); }

MBaseType AIFunc::GetFrontRunnerTargetBase() {
    const OffenseManager* offense = Instance::OFFENSE_MANAGER;
    if (!offense) return MBaseType::None;
    // Searching down from home makes the first hit the highest base. A runner who is out or has
    // scored does not end the search: if the one bound for home has scored and another is bound
    // for third, the result is third.
    for (int base = 4; base >= 1; --base) {
        const RunnerAI* runner = offense->GetRunner(offense->GetRunnerAheadToBase(base));
        if (runner && !runner->isOut() && !runner->isScore()) return static_cast<MBaseType>(base);
    }
    return MBaseType::None;
}

// First, second and third are looked up in the offence's aheadBaseRunner table, while home is
// answered by a search on the current target base. bJudge therefore matters for home alone.
RunnerAI* AIFunc::GetBaseAheadRunner(MBaseType TargetBase, bool bJudge) {
    const OffenseManager* offense = Instance::OFFENSE_MANAGER;
    if (!offense) return nullptr;
    switch (TargetBase) {
    case MBaseType::Base1: {
        const Role role = offense->aheadBaseRunner[1];
        if (role != Role::ePP_NONE) return offense->GetRunner(role);
        const InfoContainer* info = Instance::INFO_CONTAINER;
        // With nobody registered for first, the batter can stand in, but not during a steal, hold
        // or wild pitch. Otherwise he qualifies while running to first or still in the box, as
        // long as he is not out.
        if (info && info->StealOrHoldOrWildPitch) return nullptr;
        RunnerAI* batter = offense->GetRunner(0);
        if (!batter || batter->isOut()) return nullptr;
        return batter->runState() == runDirection::RunTo1B || batter->runState() == runDirection::OnBatterBox ? batter
                                                                                                           : nullptr;
    }
    case MBaseType::Base2:
    case MBaseType::Base3: {
        const Role role = offense->aheadBaseRunner[static_cast<size_t>(Value(TargetBase))];
        return role == Role::ePP_NONE ? nullptr : offense->GetRunner(role);
    }
    case MBaseType::BaseH: return offense->GetRunnerByCurrentTargetBase(MBaseType::BaseH, bJudge);
    default: return nullptr;
    }
}

bool AIFunc::IsRunnerOut(Role pos) {
    const RunnerAI* runner = Instance::GetRunner(pos);
    return !runner || runner->isOut();
}

// Counts the force flags as they stand now, so the order of outs matters. If slot 1 is forced out
// and then slot 0, both flags survive RefreshForcePlayer_InPlay and the count is 2. If slot 0 goes
// first and a still forced slot 1 follows, the refresh clears slot 0's flag and the count is 1.
bool AIFunc::IsDoublePlay() {
    int count = 0;
    for (int slot = 0; slot <= 3; ++slot)
        if (const RunnerAI* runner = Slot(slot); runner && runner->isOut() && runner->isForce()) ++count;
    return count > 1;
}

bool AIFunc::IsRunnerTurnEnd() {
    if (const InfoContainer* info = Instance::INFO_CONTAINER) {
        if (info->hitResult == Match::HitResult::Foul || info->hitResult == Match::HitResult::BuntOut) return true;
    }
    // Being out is the one status that excuses a runner here. One who has scored but still has a
    // running state keeps the turn open.
    for (int slot = 0; slot <= 3; ++slot)
        if (const RunnerAI* runner = Slot(slot); runner && !runner->isOut() && Running(*runner)) return false;
    return true;
}

// bReturn reverses the runner: RunTo3B becomes Return2B, and Return2B becomes RunTo3B again.
// Without it a forward run moves on one base, and a return becomes the forward run to the same
// base. RunTo1B ignores the flag, and states not listed come back unchanged.
runDirection AIFunc::GetNextRunState(runDirection eState, bool bReturn) {
    using Direction = runDirection;
    switch (eState) {
    case Direction::RunTo1B: return Direction::RunTo2B;
    case Direction::RunTo2B: return bReturn ? Direction::Return1B : Direction::RunTo3B;
    case Direction::RunTo3B: return bReturn ? Direction::Return2B : Direction::RunToH;
    case Direction::RunToH: return bReturn ? Direction::Return3B : Direction::OnBaseH;
    case Direction::Return1B: return bReturn ? Direction::RunTo2B : Direction::RunTo1B;
    case Direction::Return2B: return bReturn ? Direction::RunTo3B : Direction::RunTo2B;
    case Direction::Return3B: return bReturn ? Direction::RunToH : Direction::RunTo3B;
    case Direction::OnBatterBox: return Direction::RunTo1B;
    default: return eState;
    }
}

bool AIFunc::IsAdvancedRun(const RunnerAI* runner, MBaseType checkBase, bool& isTurn, bool& isAdvance) {
    isTurn = false;
    isAdvance = false;
    if (!runner) return true;
    // Equal bases do not count as an advance. A forward runner whose current base is 2 therefore
    // gets isTurn for a check base of 2 or 1, but not for 3; for a returning runner the result is
    // the opposite. In other states, except the batter's box, isTurn stays false.
    isAdvance = Value(runner->currentBase()) < Value(checkBase);
    const int state = static_cast<int>(runner->runState());
    if ((state >= 1 && state <= 4) || runner->runState() == runDirection::OnBatterBox)
        isTurn = !isAdvance;
    else if (state >= 5 && state <= 7)
        isTurn = isAdvance;
    return true;
}

int AIFunc::ConvertPositionToRunnerIndex(Role role) {
    const int value = static_cast<int>(role);
    if (value == 0) return static_cast<int>(runnerIndex::Destroy);
    return value >= 10 && value <= 13 ? value - 10 : static_cast<int>(runnerIndex::IndexError);
}

// Speeds and times.

float AIFunc::CalcRunnerSpeed(const RunnerAI* runner, bool, int) {
    if (!runner) return 0.0f;
    return runner->GetAttrib(ActorAttributeType::R_Default_Speed) + runner->GetAttrib(ActorAttributeType::R_AddRun_Normal);
}

// Two special results need different handling. The largest float means he never arrives and loses
// a comparison of times naturally, but -1 means there is no answer and is smaller than any real
// time, so test for it first.
float AIFunc::CalcExpectedRunTime(const RunnerAI* runner, engine::Vector3 startPos, engine::Vector3 endPos,
                                  bool isNextBase, bool) {
    if (!runner) return -1.0f;
    const float v = CalcRunnerSpeed(runner, true, -1);
    if (!runner->curvedMove()) {
        // A runner without speed never gets there.
        if (v <= 0.0f) return std::numeric_limits<float>::max();
        const float d = engine::Vector3::Distance(startPos, endPos);
        // A runner advancing more than one base from his start is taken to be at full speed
        // already. From base 1 to target 3, 3 > 2 holds and the time is plain distance over speed;
        // from 1 to 2 the acceleration allowance applies.
        if (Value(runner->targetBase()) > Value(runner->startBase()) + 1 && runner->isAdvance()) return d / v;
        const float A = ODefine::AccelRun_Default_Dist;
        const float S0 = ODefine::AccelRun_Default_Speed;
        // The first A units are run at the average of S0 and v, the rest at v. With illustrative
        // values d = 27, A = 5, S0 = 3 and v = 7, this is 22 / 7 + 10 / 10, about 4.14 seconds,
        // against 3.86 without the allowance.
        return (d - A) / v + 2.0f * A / (v + S0);
    }
    // On a curved run the two positions passed in play no part; the times come from the movement
    // or the path section.
    if (!isNextBase) return runner->moveRemainTime();
    const auto path = runner->runPath() ? runner->runPath()->GetPath(runPathType::OutField, Value(runner->startBase()),
                                                                 Value(runner->currentBase()))
                                      : nullptr;
    return path ? path->reachTime : -1.0f;
}

// A straight-line estimate from where his feet are now, with no acceleration allowance. A speed of
// zero or less gives -1 here, whereas CalcExpectedRunTime gives the largest float on a straight
// run.
float AIFunc::GetRunnerRemainTime(MBaseType TargetBase) {
    const RunnerAI* runner = GetBaseAheadRunner(TargetBase, false);
    if (!runner) return -1.0f;
    const float speed = CalcRunnerSpeed(runner, true, -1);
    if (speed <= 0.0f) return -1.0f;
    return engine::Vector3::Distance(Utility::GetBasePos(TargetBase), runner->FootPos()) / speed;
}

// The point lies a set distance from the start base towards the target, not at the midpoint. If
// the table gives 6 and the runner's attribute 1, he stands 7 units out however far apart the
// bases are.
engine::Vector3 AIFunc::CalcHalfwayPosition(const RunnerAI* runner) {
    if (!runner) return {};
    const engine::Vector3 s = Utility::GetBasePos(runner->startBase());
    const engine::Vector3 u = (Utility::GetBasePos(runner->targetBase()) - s).Normalized();
    return s + u * (DefaultRunnerConstTBL::GetData(DefaultRunnerConstType::BaseAdvCheckDistanceFlyBall) +
                    runner->GetAttrib(ActorAttributeType::R_AddDist_Halfway));
}

engine::Vector3 AIFunc::CalcAccelDirection(engine::Vector3 _startPos, engine::Vector3 _targetPos, bool isCurve) {
    const engine::Vector3 direction = (_targetPos - _startPos).Normalized();
    if (!isCurve) return direction;
    // The turn is about the vertical axis, so the result keeps its unit length and its slope; just
    // the heading changes.
    return engine::Quaternion::Euler(0.0f, ODefine::AccelRun_CurveRotation, 0.0f) * direction;
}

float AIFunc::GetAccelFirstSpeed() { return ODefine::AccelRun_Default_Speed; }

float AIFunc::GetAccelMoveDist() { return ODefine::AccelRun_Default_Dist; }

bool AIFunc::IsStealScene() {
    const InfoContainer* info = Instance::INFO_CONTAINER;
    // The negation covers the null test too, so a missing play state counts as a steal scene.
    return !(info && info->outCount == 2 && info->strikeCount == 2 && info->ballCount == 3);
}

bool AIFunc::IsEnableUseAI() {
    const OffenseManager* offense = Instance::OFFENSE_MANAGER;
    return offense && (offense->IsAIControl() || offense->IsReplayRecording());
}

// Forced runners.

void AIFunc::RefreshForcePlayer() {
    const OffenseManager* offense = Instance::OFFENSE_MANAGER;
    if (!offense) return;
    const BaseRunnerState bases = StateOf(*offense);
    const bool firstSecond = bases == BaseRunnerState::Base1B2B || bases == BaseRunnerState::BaseFull;
    const bool full = bases == BaseRunnerState::BaseFull;
    // A runner is forced when every base behind him is occupied. With first and third occupied,
    // slot 1 is forced and slot 3 is not, because second is empty. Slots 0 and 1 have no base
    // behind them that could be empty.
    const bool flags[4] = {true, true, firstSecond, full};
    for (int slot = 0; slot <= 3; ++slot)
        if (RunnerAI* runner = offense->GetRunner(slot)) runner->SetForce(flags[slot]);
}

// Updates the flags after an event concerning one runner. When he is out, the others' flags may
// change; when he is not, just his own is worked out again.
void AIFunc::RefreshForcePlayer_InPlay(Role targetPosition, bool isOut) {
    const InfoContainer* info = Instance::INFO_CONTAINER;
    if (info && info->StealOrHoldOrWildPitch && info->hitBallCatchType == HITBALL_CATCH_TYPE::WildPitch) {
        UnForceAllRunner();
        return;
    }
    const int slot = ConvertPositionToRunnerIndex(targetPosition);
    RunnerAI* runner = Slot(slot);
    if (!runner) return;
    if (isOut) {
        // Clearing the flag of runners behind who are already out removes them from the count in
        // IsDoublePlay.
        if (runner->isForce())
            for (int behind = 0; behind < slot; ++behind)
                if (RunnerAI* other = Slot(behind); other && other->isOut()) other->SetForce(false);
        // An out lifts the force from everyone ahead who is still in play: when the batter-runner
        // is out, slots 1 to 3 no longer have to run. Runners already out keep their flag, which
        // IsDoublePlay reads.
        for (int ahead = slot + 1; ahead <= 3; ++ahead)
            if (RunnerAI* other = Slot(ahead); other && !other->isOut()) other->SetForce(false);
        return;
    }
    // A single gap or out behind him ends his force, since nobody is then pushing him on.
    for (int behind = 0; behind < slot; ++behind) {
        const RunnerAI* other = Slot(behind);
        if (!other || other->isOut()) {
            runner->SetForce(false);
            return;
        }
    }
    if (!runner->isAdvance() || runner->isSteal()) {
        runner->SetForce(false);
        return;
    }
    // The force covers one base. Starting from first, he is forced while his target is second and
    // no longer once it is third.
    runner->SetForce(Value(runner->targetBase()) == Value(runner->startBase()) + 1);
}

// Starts at slot 1, so the batter-runner keeps his force flag.
void AIFunc::UnForceAllRunner() {
    for (int slot = 1; slot <= 3; ++slot)
        if (RunnerAI* runner = Slot(slot)) runner->SetForce(false);
}

// Base reach and scoring.

void AIFunc::IsValidBaseReach(RunnerAI* runner) {
    if (!runner) return;
    if (!IsValidBaseReach_HitResult(runner, true)) return;
    // True from this second call means the reach is already dealt with, either reported there or a
    // forced advance on balls, so going on would handle it twice. The first call must come before
    // it because it filters out runners and results that need no handling.
    if (IsValidBaseReach_HitResult(runner, false)) return;
    InfoContainer* info = Instance::INFO_CONTAINER;
    OffenseManager* offense = Instance::OFFENSE_MANAGER;
    if (!info || !offense || info->outCount > 2) return;
    // Set for a runner at home before IsValidScore is asked, so it does not prove that a run
    // counted.
    if (Value(runner->currentBase()) >= 4) info->SetLastScoreRunner(runner->playerRole());
    const int role = static_cast<int>(runner->playerRole());
    if (role == 10) {
        if (info->hitResult == Match::HitResult::FlyOut) return;
        if (runner->isJudgeResultWait() || !runner->isBaseReach()) return;
        if (!runner->isOut() && Value(runner->currentBase()) >= 4 && IsValidScore(runner)) runner->SetScore(true);
        ReportReach(*runner);
        // The batter-runner's arrival releases the runs held back until he was in. An entry that
        // fails the checks stays queued, because its reset is not reached.
        for (int entry = 3; entry >= 1; --entry) {
            RunnerAI* waiting = offense->GetRunner(offense->GetJudgewaitScoreRunner(entry));
            if (!waiting || waiting->runState() != runDirection::OnBaseH || !IsValidScore(waiting)) continue;
            // The runner shows RunToH while his reach is reported, then goes back to OnBaseH. The
            // entry is reset before the report so that the same run is not released again.
            waiting->SetRunDirection(runDirection::RunToH);
            waiting->SetScore(true);
            offense->ResetJudgewaitScoreRunner(entry);
            ReportReach(*waiting);
            waiting->SetRunDirection(runDirection::OnBaseH);
        }
        return;
    }
    if (role < 11 || role > 13) return;
    const RunnerAI* batter = offense->GetRunner(0);
    if (!batter) return;
    if (info->outCount >= 2 && info->hitResult == Match::HitResult::FlyOut && !batter->isOut()) return;
    const bool home = Value(runner->currentBase()) >= 4;
    // While the batter-runner is still on his way, a run is held back rather than scored. With two
    // outs and a runner crossing home first, the score flag is cleared and his role queued. If the
    // batter reaches, the run is released above; if he makes the third out, the outCount test
    // stops that release. Reaching another base is reported at once.
    if (!batter->isOut() && !batter->isBaseReach()) {
        if (!home) {
            ReportReach(*runner);
        } else if (IsValidScore(runner)) {
            runner->SetScore(false);
            offense->SetJudgewaitScoreRunner(runner->playerRole());
        }
        return;
    }
    if (!batter->isOut() && batter->isJudgeResultWait()) return;
    // Here the batter-runner is either out or on base with his judgement settled, so the run needs
    // no waiting.
    if (home && IsValidScore(runner)) runner->SetScore(true);
    ReportReach(*runner);
}

// The flag selects one of two questions. True asks whether this reach needs handling at all; false
// asks whether it is complete without the scoring steps, and may send the report itself.
bool AIFunc::IsValidBaseReach_HitResult(RunnerAI* runner, bool isBallDead) {
    if (!runner) return false;
    const InfoContainer* info = Instance::INFO_CONTAINER;
    const Match::HitResult result = info ? info->hitResult : Match::HitResult::None;
    using Result = Match::HitResult;
    if (isBallDead) return result != Result::GroundDouble && result != Result::Homerun && result != Result::HitByPitch && !runner->isOut();
    switch (result) {
    case Result::None:
    case Result::Strike:
    case Result::Ball:
        // During a steal, hold or wild pitch a runner can really gain a base without a batted
        // ball, so false sends him on through the scoring steps in IsValidBaseReach.
        if (info && info->StealOrHoldOrWildPitch) return false;
        ReportReach(*runner);
        return true;
    case Result::Balls: return runner->isForce();
    default: return false;
    }
}

// Merely answers; callers set the score flag themselves. No runner means false, while a missing
// play state just skips the out limit.
bool AIFunc::IsValidScore(const RunnerAI* targetRunner) {
    const InfoContainer* info = Instance::INFO_CONTAINER;
    if (!targetRunner || (info && info->outCount > 2)) return false;
    if (Value(targetRunner->currentBase()) < 4 || targetRunner->isOut()) return false;
    return !Utility::IsWorkOff(false);
}

bool AIFunc::IsValidScore(Role role) { return IsValidScore(Instance::GetRunner(role)); }

// Settles whatever is still queued without asking about the batter-runner. Each runner is shown
// running to the base he stands on while the report goes out, then gets his own state back.
void AIFunc::Verify_CompleteRunner() {
    OffenseManager* offense = Instance::OFFENSE_MANAGER;
    const InfoContainer* info = Instance::INFO_CONTAINER;
    if (!offense) return;
    for (int entry = 1; entry <= 3; ++entry) {
        RunnerAI* runner = offense->GetRunner(offense->GetJudgewaitScoreRunner(entry));
        if (!runner) continue;
        const runDirection kept = runner->runState();
        switch (kept) {
        case runDirection::OnBase1B: runner->SetRunDirection(runDirection::RunTo1B); break;
        case runDirection::OnBase2B: runner->SetRunDirection(runDirection::RunTo2B); break;
        case runDirection::OnBase3B: runner->SetRunDirection(runDirection::RunTo3B); break;
        case runDirection::OnBaseH:
            // The out limit decides the run alone. With three outs the runner is still taken off
            // the queue and reported, but his score flag is not set here.
            if (!info || info->outCount <= 2) runner->SetScore(true);
            runner->SetRunDirection(runDirection::RunToH);
            break;
        default: break;
        }
        offense->ResetJudgewaitScoreRunner(entry);
        ReportReach(*runner);
        runner->SetRunDirection(kept);
    }
}

// A forced out cancels the score flag in all four slots, whichever runner was out, including a
// flag set earlier in the play. Other outs leave the flags alone.
void AIFunc::Verify_NotScore_OnRunnerOut(Role, bool isForce) {
    if (!isForce) return;
    for (int slot = 0; slot <= 3; ++slot)
        if (RunnerAI* runner = Slot(slot)) runner->SetScore(false);
}

void AIFunc::SetRunnerReachMotion(MBaseType TargetBase) {
    if (TargetBase == MBaseType::None) return;
    RunnerAI* runner = GetBaseAheadRunner(TargetBase, false);
    // A runner already in the reach state is left alone, so a repeated call does not start the
    // motion again.
    if (!runner || runner->currState() == runnerState::reach) return;
    if (OffenseManager* offense = Instance::OFFENSE_MANAGER) offense->SetEnableRun_Throw(runner->playerRole(), TargetBase);
    if (runner->motion()) runner->motion()->SetReachMotion_ThrowBase();
}

// Decisions.

bool AIFunc::CheckNextBase(const RunnerAI* runner) {
    const OffenseManager* offense = Instance::OFFENSE_MANAGER;
    if (!runner || !offense) return false;
    const int next = Value(runner->targetBase()) + 1;
    // A runner bound for third or beyond always gets true; the runner ahead is not looked at.
    if (next > 3) return true;
    const Role role = offense->GetRunnerAheadToBase(next);
    if (role == Role::ePP_NONE || role == runner->playerRole()) return true;
    const RunnerAI* ahead = offense->GetRunner(role);
    if (!ahead) return false;
    if (Value(ahead->targetBase()) != next) return true;
    // The base is still his target, so it counts as free only if he is sure to leave it. For next
    // = 3, the runner ahead must be AI-run, advancing and have a reserve base above 3.
    return ahead->isAI() && ahead->isAdvance() && Value(ahead->reserveBase()) > next;
}

// False has two meanings: this client does not control the offence and nothing was done, or a
// steal was under way and has been cancelled here. True means there was no steal to cancel.
bool AIFunc::IsStealStopState(RunnerAI* runner, bool isReturnBase) {
    OffenseManager* offense = Instance::OFFENSE_MANAGER;
    if (!offense || !offense->IsMyClientControl()) return false;
    if (!runner || !runner->isSteal()) return true;
    // His claim on a base is cleared first, and only then is he sent back to his current base if
    // asked.
    offense->SetAheadBaseRunner(runner->playerRole(), MBaseType::None, true, false);
    if (isReturnBase) offense->SetBaseRun(runner, runner->currentBase(), runner_reach::none, false);
    return false;
}

} // namespace Vark::Mechanism
