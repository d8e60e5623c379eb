// AIFunc: the run checks against the defence's expected times, whether a runner may run to a base,
// and the user's advance and return orders.
#include "ball/BallManager.h"
#include "ball/BallPhysics.h"
#include "mechanism/ActorAttribute.h"
#include "mechanism/Utility.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/running/AIFunc.h"
#include "mechanism/running/ODefine.h"
#include "mechanism/running/OffenseManager.h"
#include "mechanism/running/RunnerAI.h"
#include "tables/DefaultRunnerConstTBL.h"

namespace Vark::Mechanism {

namespace {

using Role = E_PLAYER_POSITION;
using Direction = runDirection;
using Catch = HITBALL_CATCH_TYPE;

// Base numbers are used in sums: the next base is the number plus one, and 4 is home. From home
// the sum gives 5, which is why Verify_not_reach_base_default refuses a step past 4.
int Value(MBaseType base) { return static_cast<int>(base); }
MBaseType Base(int base) { return static_cast<MBaseType>(base); }

RunnerAI* RunnerOf(Role role) {
    const OffenseManager* offense = Instance::OFFENSE_MANAGER;
    return offense ? offense->GetRunner(role) : nullptr;
}

// The runner of the next role (the one who began a base further on); none after the third.
RunnerAI* NextRunner(const RunnerAI& runner) {
    // Role numbers go from 10 for the batter to 13 for the runner who began on third. So 11 gives
    // 12, while 13 gives null because nobody started further on.
    const int role = static_cast<int>(runner.playerRole());
    if (role < 10 || role > 12) return nullptr;
    return RunnerOf(static_cast<Role>(role + 1));
}

// His time from where he stands to the base.
float TimeTo(const RunnerAI& runner, int base, bool isNextBase) {
    return AIFunc::CalcExpectedRunTime(&runner, runner.FootPos(), Utility::GetBasePos(base), isNextBase, false);
}

// A run to first is left out, so a batter on his way there does not count as running on.
bool RunningOn(const RunnerAI& runner) {
    return runner.runState() == Direction::RunTo2B || runner.runState() == Direction::RunTo3B || runner.runState() == Direction::RunToH;
}

// The run direction as a number, to be compared with base numbers: n means running to base n, and
// n + 8 means standing on it. So 2 is a run to second and 10 is standing on second. Returning has
// values of its own, which the code tests by name.
int State(const RunnerAI& runner) { return static_cast<int>(runner.runState()); }

const InfoContainer* Info() { return Instance::INFO_CONTAINER; }

} // namespace

// The argument is the base before the one that is timed: second gives the defence's time at third.
// The false asks for the time without a force play.
float AIFunc::GetNextBaseDefenseExpectTime(MBaseType targetBase) {
    return Utility::GetDefenseExpectTimeFromNow(Base(Value(targetBase) + 1), false);
}

// Each case either settles the answer at once or lets a Verify_ function fill in the target base,
// the run time and the attribute bonus. Whatever leaves the switch by a break is then decided by
// the one time comparison at the end. A null runner and an unlisted type give false.
bool AIFunc::IsEnableRunAI(EnableRunCheck type, const RunnerAI* runner, bool isNextRunner, bool isHitBall) {
    if (!runner) return false;
    const InfoContainer* info = Info();
    const bool homerun = info && info->hitResult == Match::HitResult::Homerun;
    MBaseType target = MBaseType::None;
    float bonus = 0.0f;
    float runTime = 0.0f;
    float nextTime = 0.0f;
    switch (type) {
    case EnableRunCheck::not_reach_base_default:
        if (homerun) return true;
        if (!Verify_not_reach_base_default(runner, target, bonus, runTime, nextTime)) {
            // The runner behind is dealt with here, when the check itself refuses. A runner who
            // passes the check but loses the time comparison below returns false without this
            // call, so the function is not a pure question.
            if (OffenseManager* offense = Instance::OFFENSE_MANAGER)
                offense->ForceBackRun_PrevRunner(runner->playerRole(), runner->targetBase());
            return false;
        }
        break;
    case EnableRunCheck::on_reach_base:
        if (homerun) return true;
        // The result can be ignored because this check returns true on every path; the time
        // comparison alone decides.
        Verify_on_reach_base(runner, target, bonus, runTime);
        break;
    case EnableRunCheck::on_groundball: {
        const bool thirdWithFirstOnly = runner->playerRole() == Role::ePP_RUNNER_3B && info && info->outCount >= 1 &&
                                        GetBaseRunnerState() == BaseRunnerState::Base1B3B;
        // A forced or stealing runner goes whatever the times are. So does the runner from third
        // with at least one out and the first-and-third state, though nothing forces him.
        if (runner->isForce() || runner->isSteal() || thirdWithFirstOnly) return true;
        if (!Verify_on_groundball(runner, isHitBall, target, bonus, runTime)) return false;
        break;
    }
    case EnableRunCheck::on_wildPitch:
        if (runner->isSteal()) return true;
        if (!Verify_On_WildPitch(runner, isNextRunner, target, bonus, runTime)) return false;
        break;
    case EnableRunCheck::on_flyball:
        if (!Verify_on_flyball(runner, isNextRunner, isHitBall, target, bonus, runTime)) return false;
        break;
    default: return false;
    }
    // A force play can be made only at the base the runner is forced to; at any base beyond it the
    // defence must tag him.
    const bool forcedThere = runner->isForce() && Value(target) == Value(runner->startBase()) + 1;
    // The bonus shortens the run: 3.0 s to the base with a bonus of 0.3 counts as 2.7 and beats a
    // defence time of 2.8. A tie is not enough. The second leg is zero except for
    // not_reach_base_default.
    return runTime + nextTime - bonus < Utility::GetDefenseExpectTimeFromNow(target, forcedThere);
}

// For a runner still on his way to his target base: may he go through it to the next one? The path
// is timed in two legs, so with first as target the legs are from his feet to first and from first
// to second.
bool AIFunc::Verify_not_reach_base_default(const RunnerAI* runner, MBaseType& targetBase, float& statAttribute,
                                           float& runTime, float& runTimeToNextBase) {
    // The outputs are cleared before any test, so a refusal leaves no base and zero times behind,
    // not the caller's old values.
    targetBase = MBaseType::None;
    statAttribute = runTime = runTimeToNextBase = 0.0f;
    if (!runner) return false;
    const int next = Value(runner->targetBase()) + 1;
    if (next > 4) return false;
    // This call can also change the runner: when it allows the advance it may clear his
    // must-return mark, even if the hit-type test after it refuses.
    if (!IsEnableRun2TargetBase(ConvertPositionToRunnerIndex(runner->playerRole()), Base(next), true)) return false;
    if (!IsEnableOverrun_HitBallType()) return false;
    targetBase = Base(next);
    statAttribute = runner->GetAttrib(ActorAttributeType::R_AddRun_Normal);
    runTime = TimeTo(*runner, Value(runner->targetBase()), false);
    // The second leg starts at the base and not at his feet, and it is the one marked as the
    // next-base run.
    runTimeToNextBase = CalcExpectedRunTime(runner, Utility::GetBasePos(runner->targetBase()), Utility::GetBasePos(next),
                                            true, false);
    return true;
}

// Here the runner has reached a base, so a single leg from his feet to the base after his current
// one is timed. Even a null runner gives true, with no target and zero times.
bool AIFunc::Verify_on_reach_base(const RunnerAI* runner, MBaseType& targetBase, float& statAttribute, float& runTime) {
    targetBase = MBaseType::None;
    statAttribute = runTime = 0.0f;
    if (!runner) return true;
    targetBase = Base(Value(runner->currentBase()) + 1);
    statAttribute = runner->GetAttrib(ActorAttributeType::R_AddRun_Normal);
    runTime = TimeTo(*runner, Value(targetBase), true);
    return true;
}

// The runner from first skips the extra tests and is judged on time alone. The others can pass
// only at the hit itself (isHitBall), and then depend on the runner ahead or, with nobody ahead,
// on a time margin.
bool AIFunc::Verify_on_groundball(const RunnerAI* runner, bool isHitBall, MBaseType& targetBase, float& statAttribute,
                                  float& runTime) {
    targetBase = MBaseType::None;
    statAttribute = runTime = 0.0f;
    if (!runner || !IsEnableUseAI()) return false;
    if (runner->playerRole() != Role::ePP_RUNNER_1B) {
        if (!isHitBall) return false;
        if (const RunnerAI* next = NextRunner(*runner)) {
            // The groundball handlers go through the runners from slot 3 down, so the one ahead
            // has had his order before his state is read here.
            if (!RunningOn(*next)) return false;
        } else {
            const int base = Value(runner->currentBase()) + 1;
            const float margin = Utility::GetDefenseExpectTimeFromNow(Base(base), false) - TimeTo(*runner, base, false);
            // The margin must exceed the constant, not just equal it. A defence time of 4.0
            // against a run of 3.2 leaves 0.8, which passes only if GroundBall_Enable_Time is
            // lower than that.
            if (!(margin > ODefine::GroundBall_Enable_Time)) return false;
        }
    }
    targetBase = Base(Value(runner->startBase()) + 1);
    statAttribute = runner->GetAttrib(ActorAttributeType::R_AddTime_Groundball);
    runTime = TimeTo(*runner, Value(targetBase), false);
    return true;
}

bool AIFunc::Verify_On_WildPitch(const RunnerAI* runner, bool, MBaseType& targetBase, float& statAttribute,
                                 float& runTime) {
    targetBase = MBaseType::None;
    statAttribute = runTime = 0.0f;
    if (!runner) return false;
    const int base = Value(runner->currentBase()) + 1;
    const float expect = Utility::GetDefenseExpectTimeFromNow(Base(base), false);
    const float time = TimeTo(*runner, base, false);
    const RunnerAI* next = NextRunner(*runner);
    const bool firstOrSecond =
        runner->playerRole() == Role::ePP_RUNNER_1B || runner->playerRole() == Role::ePP_RUNNER_2B;
    // A runner from first or second with somebody ahead follows that runner's move: one who last
    // touched second must be in state 3, running to third. The follower's own time is not tested
    // here but in IsEnableRunAI. With nobody ahead, or for any other role, he must beat the
    // defence's time.
    if (firstOrSecond && next) {
        // Only behind a runner who is himself running on to his next base.
        if (State(*next) != Value(next->currentBase()) + 1) return false;
    } else if (!(time < expect)) {
        return false;
    }
    targetBase = Base(Value(runner->startBase()) + 1);
    statAttribute = runner->GetAttrib(ActorAttributeType::R_AddTime_Groundball);
    runTime = time;
    return true;
}

// Decides whether a runner may leave after a caught fly. The runner ahead is asked first, through
// IsEnableRunAI with isNextRunner set, and he asks the next in turn. The chain ends at the runner
// from third, and one refusal in it holds everybody behind.
bool AIFunc::Verify_on_flyball(const RunnerAI* runner, bool isNextRunner, bool isHitBall, MBaseType& targetBase,
                               float& statAttribute, float& runTime) {
    targetBase = MBaseType::None;
    statAttribute = runTime = 0.0f;
    if (!runner || !IsEnableUseAI()) return false;
    const InfoContainer* info = Info();
    if (!info || !IsTagUpScene(runner, info->isFoul, isNextRunner, info->hitBallCatchType)) return false;
    const float expect = GetNextBaseDefenseExpectTime(runner->startBase());
    switch (runner->playerRole()) {
    case Role::ePP_RUNNER_1B:
    case Role::ePP_RUNNER_2B:
        if (const RunnerAI* next = NextRunner(*runner);
            next && !IsEnableRunAI(EnableRunCheck::on_flyball, next, true, isHitBall))
            return false;
        break;
    case Role::ePP_RUNNER_3B: break;
    default: return false;
    }
    const int base = Value(runner->startBase()) + 1;
    const float time = TimeTo(*runner, base, false);
    // The bare run time must already beat the defence here. The fly ball bonus is taken off later,
    // in IsEnableRunAI, so it cannot rescue a runner refused at this point.
    if (!(expect > time)) return false;
    targetBase = Base(base);
    statAttribute = runner->GetAttrib(ActorAttributeType::R_AddTime_Flyball);
    runTime = time;
    return true;
}

// A runner whose current base is first is refused whatever the ball, so a caught fly does not send
// him on. The others need a long easy or a hard outfield fly and must be on their base, except
// when they are asked about on behalf of the runner behind.
bool AIFunc::IsTagUpScene(const RunnerAI* runner, bool isFoul, bool nextRunnerCheck, HITBALL_CATCH_TYPE defType) {
    if (!runner || runner->currentBase() == MBaseType::Base1 || isFoul) return false;
    return (defType == Catch::EasyOutfieldFly_Long || defType == Catch::HardOutfieldFly) &&
           (nextRunnerCheck || runner->isBaseReach());
}

bool AIFunc::IsEnableOverrun_HitBallType() {
    const InfoContainer* info = Info();
    if (!info) return false;
    // With two outs a caught ball ends the inning, so there is nothing to hold back for.
    if (info->outCount == 2) return true;
    const Catch type = info->hitBallCatchType;
    if (static_cast<int>(type) > 11) return false;
    switch (type) {
    case Catch::HardInfieldFly:
    case Catch::HardOutfieldFly:
    case Catch::HardInfieldGround: {
        // Until these balls are caught the runner may go on. Once one is caught, it must have hit
        // something first; a missing ball or missing physics counts as no impact.
        const OffenseManager* offense = Instance::OFFENSE_MANAGER;
        if (!offense || !offense->isCatch) return true;
        const BallManager* balls = Instance::BALL_MANAGER;
        return balls && balls->ballPhysics && balls->ballPhysics->IsImpacted();
    }
    case Catch::InfieldGroundHit:
    case Catch::OutfieldHit_Short:
    case Catch::OutfieldHit_Long: return true;
    default: return false;
    }
}

// The shared gate for advancing to a base and for going back to one, judged against whoever is
// bound for it or standing on it. Index 0 is the batter. An empty slot gives true, so the answer
// says nothing about whether a runner exists.
bool AIFunc::IsEnableRun2TargetBase(int index, MBaseType targetBase, bool bAdvance, bool) {
    OffenseManager* offense = Instance::OFFENSE_MANAGER;
    RunnerAI* runner = offense ? offense->GetRunner(index) : nullptr;
    if (!runner) return true;
    Role otherRole = offense->GetRunnerAheadToBase(targetBase);
    if (otherRole == Role::ePP_NONE) otherRole = offense->GetOnBaseRunner(targetBase);
    const RunnerAI* other = offense->GetRunner(otherRole);
    // He may himself be the one bound for the base or standing on it, and must not block his own
    // move.
    if (other == runner) other = nullptr;
    const InfoContainer* info = Info();
    const int target = Value(targetBase);

    if (bAdvance) {
        if (runner->stealDelay() > 0.0f || targetBase == runner->targetBase() || (index == 0 && runner->isJudgeResultWait()) ||
            !runner->isEnableRun() || (info && info->isFoul))
            return false;
        if (other) {
            // Home does not fill up, so a runner ahead who is bound for it is no obstacle.
            if (target > 3) return true;
            if (!CheckNextBase(runner)) return false;
            // A base with a runner standing on it is closed, except first to the batter. For
            // second the test is state 10.
            if (State(*other) == target + 8) return index == 0 && targetBase == MBaseType::Base1;
            // One running to the base while the other turns back to it would bring both to the
            // same base.
            if ((runner->runState() == Direction::RunTo2B && other->runState() == Direction::Return2B) ||
                (runner->runState() == Direction::RunTo3B && other->runState() == Direction::Return3B))
                return false;
        }
        // Accepting the advance drops an earlier duty to return. The early yes answers above leave
        // that mark as it is.
        runner->SetMustReturn(false);
        return true;
    }

    // A forced runner has lost his base and may go back only when he is marked as having to
    // return.
    if ((runner->isForce() && !runner->isMustReturn()) || runner->isSteal()) return false;
    const Role heading = offense->GetRunnerAheadToBase(targetBase);
    if (heading == Role::ePP_BATTER) {
        const RunnerAI* batter = offense->GetRunner(0);
        // The batter closes the base he is running to once he is neither out nor waiting for a
        // decision. While the decision is open, the runner may still go back there.
        if (batter && !batter->isOut() && !batter->isJudgeResultWait()) return false;
    } else if (heading != Role::ePP_NONE && heading != runner->playerRole()) {
        const RunnerAI* ahead = offense->GetRunner(heading);
        if (ahead && !ahead->isOut()) return false;
    }
    if (!other || other->isOut()) return true;
    if (runner->runState() == other->runState()) return false;
    // The lower of the two numbers is the rear end of the other runner's path: between first and
    // second it is 1, whichever way he is facing. If that is this runner's own current base, both
    // would end up on it.
    const MBaseType otherBase =
        Value(other->currentBase()) < Value(other->targetBase()) ? other->currentBase() : other->targetBase();
    if (otherBase == runner->currentBase()) return false;
    if (State(*other) == Value(runner->currentBase()) + 8) return false;
    if ((runner->runState() == Direction::Return2B && other->runState() == Direction::RunTo2B) ||
        (runner->runState() == Direction::Return3B && other->runState() == Direction::RunTo3B))
        return false;
    return true;
}

// User orders.

void AIFunc::IsEnableRunManual(int targetBase, bool isAdvance) {
    // Despite the name there is no answer: an accepted order is carried out inside the two
    // functions below, and a refused one is dropped without notice.
    if (targetBase < 1 || targetBase > 4) return;
    if (isAdvance)
        Verify_Advance(Base(targetBase));
    else
        Verify_Return(Base(targetBase));
}

// Both tests measure what is left to the base after his current one. An advance order needs him
// close to it, a return order needs him still far from it, each with a limit of its own from the
// table.
bool AIFunc::IsEnableRunCheckDistance(const RunnerAI* runner, bool isAdvance) {
    if (!runner) return false;
    const float distance = runner->CalcDistance_Runner2Base(Base(Value(runner->currentBase()) + 1));
    if (isAdvance)
        return distance < DefaultRunnerConstTBL::GetData(DefaultRunnerConstType::Advance_Input_Length);
    return distance > DefaultRunnerConstTBL::GetData(DefaultRunnerConstType::ReturnInputLength);
}

// First finds the runner the order is meant for, then checks that he can take it. For third, that
// is somebody standing on second or close to reaching it.
void AIFunc::Verify_Advance(MBaseType targetBase) {
    OffenseManager* offense = Instance::OFFENSE_MANAGER;
    const int target = Value(targetBase);
    if (!offense || target < 1 || target > 4) return;
    const int from = target - 1;
    // Nobody is "bound for" the batter's box: the home entry of the table belongs to home plate.
    Role role = from >= 1 ? offense->GetRunnerAheadToBase(from) : Role::ePP_NONE;
    if (target >= 2) {
        // The runner who began on the base before the target and still stands there goes before
        // one who is only on his way to it. For target 3 this is role 12 with current base 2;
        // states 9 to 11 are standing on first to third.
        const Role starter = static_cast<Role>(target + 9);
        const RunnerAI* own = offense->GetRunner(starter);
        if (own && !own->isOut() && !own->isScore() && Value(own->currentBase()) == from && State(*own) >= 9 &&
            State(*own) <= 11)
            role = starter;
    }
    if (role == Role::ePP_NONE) role = offense->GetOnBaseRunner(Base(from));
    RunnerAI* runner = offense->GetRunner(role);
    if (!runner || runner->isOut() || !runner->isEnableRun() || runner->isCatchHold() || runner->isMustReturn() ||
        runner->runState() == Direction::OnBaseH)
        return;
    // Standing on the base before the target, or still running to it; neither exists for the box.
    const int onBase = from >= 1 ? from + 8 : 0;
    const int runTo = from;
    const bool standing = State(*runner) == onBase;
    // The order is also taken shortly before he touches the base, so that he can run through. For
    // target 3 he is then in state 2, while standing would be state 10.
    const bool arriving =
        State(*runner) == runTo && runner->currState() == runnerState::run && IsEnableRunCheckDistance(runner, true);
    if (!standing && !arriving) return;
    if (!IsEnableRun2TargetBase(ConvertPositionToRunnerIndex(role), targetBase, true)) return;
    offense->SetBaseRun(runner, targetBase, runner_reach::none, false);
}

void AIFunc::Verify_Return(MBaseType targetBase) {
    OffenseManager* offense = Instance::OFFENSE_MANAGER;
    const int target = Value(targetBase);
    if (!offense) return;
    // Whoever can return to the target is now bound for the base after it: to go back to first he
    // must be running to second, state 2. Home is not a base to return to, hence the limit of 3
    // below.
    const Role role = offense->GetRunnerAheadToBase(target + 1);
    RunnerAI* runner = offense->GetRunner(role);
    if (!runner) return;
    if (!IsEnableRunCheckDistance(runner, false) || runner->isOut()) return;
    if (target < 1 || target > 3 || State(*runner) != target + 1) return;
    switch (runner->currState()) {
    case runnerState::run:
    case runnerState::movestop:
        if (IsEnableRun2TargetBase(ConvertPositionToRunnerIndex(role), targetBase, false))
            offense->SetBaseRun(runner, targetBase, runner_reach::none, false);
        break;
    // A runner waiting halfway gets a state change instead of a run order, and the gate for
    // occupied bases is not asked.
    case runnerState::halfway: offense->SetRunnerState(runner, runnerState::halfway_return); break;
    default: break;
    }
}

} // namespace Vark::Mechanism
