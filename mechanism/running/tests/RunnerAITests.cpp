// The runner state machine: target and reserve rules, state changes with the time already spent,
// the second lead after five seconds of waiting, the lead placement, tag-up and dugout walks, and
// the rewind record and its replay.
#include "mechanism/Utility.h"
#include "mechanism/running/RunnerAIMotion.h"
#include "mechanism/running/AIFunc.h"
#include "mechanism/running/move/RunnerAIMove.h"
#include "testing/RunnerFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace running_test {
namespace {

using namespace Vark::Mechanism;
using B = MBaseType;
using S = runnerState;
using Role = E_PLAYER_POSITION;

class RunnerAITest : public RunnerFixture {};

TEST_F(RunnerAITest, AnActorInARunnerRoleStartsWaitingOnHisBase) {
    RunnerAI* batter = MakeRunner(Role::ePP_BATTER);
    RunnerAI* second = MakeRunner(Role::ePP_RUNNER_2B);
    EXPECT_EQ(batter->currState(), S::wait);
    // The batter has no base of his own yet, so his start and current base are None and not home.
    EXPECT_EQ(batter->startBase(), B::None);
    EXPECT_EQ(batter->currentBase(), B::None);
    EXPECT_EQ(second->currentBase(), B::Base2);
    EXPECT_EQ(second->targetBase(), B::Base2);
    EXPECT_EQ(second->reserveBase(), B::Base2);
    // The movers are created with the runner, before he is given a move. Until then his recorded
    // move type is None, as the big home run test below shows.
    EXPECT_TRUE(batter->motion() && batter->runPath() && batter->linear_move() && batter->curve_move() && batter->accel_move());
    EXPECT_EQ(Offense().GetRunner(Role::ePP_RUNNER_2B), second);
    EXPECT_EQ(Offense().GetOnBaseRunner(B::Base2), Role::ePP_RUNNER_2B);
}

// All cases use a runner who started from second, so Base2 is the lower limit that an unforced
// order on the base is raised to.
TEST_F(RunnerAITest, TargetAndReserveBaseRules) {
    RunnerAI* runner = MakeRunner(Role::ePP_RUNNER_2B);
    struct Case {
        const char* name;
        B current, target;
        bool advance;
        B order;
        bool force;
        B expectTarget, expectReserve;
    } cases[] = {
        {"forced: taken as given", B::Base2, B::Base3, true, B::Base1, true, B::Base1, B::Base1},
        {"on his base, behind his start: raised to the start", B::Base2, B::Base2, false, B::Base1, false, B::Base2,
         B::Base2},
        {"on his base: the new target", B::Base2, B::Base2, false, B::Base3, false, B::Base3, B::Base3},
        {"advancing between bases: only the reserve", B::Base2, B::Base3, true, B::BaseH, false, B::Base3, B::BaseH},
        {"returning between bases: the new target", B::Base2, B::Base3, false, B::Base2, false, B::Base2, B::Base2},
        {"a relay is never a reserve", B::Base2, B::Base2, false, B::Relay, true, B::Relay, B::Base2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // What an order does depends on the current base, the target and the advance flag, and the
        // cases share one runner. Each field is therefore written anew, or the result of the
        // previous case would leak in.
        runner->SetCurrentBase(c.current);
        runner->SetTargetBaseOnly(c.target);
        // The reserve begins equal to the target, so in the relay case an unchanged Base2 proves
        // that the order left it alone.
        runner->SetReserveBase(c.target);
        runner->SetAdvanceRun(c.advance);
        // Between second and third, an unforced order for home leaves an advancing runner's target
        // at Base3 and stores home as the reserve. A returning runner ordered to second gets Base2
        // in both at once.
        runner->SetTargetBase(c.order, c.force);
        EXPECT_EQ(runner->targetBase(), c.expectTarget);
        EXPECT_EQ(runner->reserveBase(), c.expectReserve);
    }
}

TEST_F(RunnerAITest, StateChangesRunHandlersOnlyOnChangeOrForceAndCreditTheTimeSpent) {
    RunnerAI* runner = MakeRunner(Role::ePP_RUNNER_1B);
    // The out flag serves as a marker: entering the wait clears it, so its value tells whether the
    // enter handler ran.
    runner->SetOutFlag(true);
    runner->SetRunnerState(S::wait, 0.0f, false);
    EXPECT_TRUE(runner->isOut()) << "the same state without force: no enter handler";
    runner->SetRunnerState(S::wait, 0.0f, true);
    EXPECT_FALSE(runner->isOut()) << "forced: the wait entry resets the runner";

    StepFor(1.0f);
    // The 0.25 s is time already spent in the new state. The state's start is set that far back,
    // so its elapsed time begins at 0.25 and not at 0.
    runner->SetRunnerState(S::turn, 0.25f, false);
    EXPECT_EQ(runner->currState(), S::turn);
    EXPECT_NEAR(runner->stateTime(), Offense().curTime - 0.25f, 1e-5f);

    // A runner whose actor has no runner role ignores every change.
    runner->GetActor()->SetPlayerPosition(Role::ePP_P);
    // Even a forced change is dropped here, so the role check outranks the force flag.
    runner->SetRunnerState(S::lead, 0.0f, true);
    EXPECT_EQ(runner->currState(), S::turn);
}

TEST_F(RunnerAITest, WaitingFiveSecondsOnABaseTakesTheSecondLeadWithTheExcessCredited) {
    RunnerAI* runner = MakeRunner(Role::ePP_RUNNER_1B, 7.5f);
    RunnerAI* batter = MakeRunner(Role::ePP_BATTER);
    StepFor(5.0f);
    EXPECT_EQ(runner->currState(), S::wait);
    StepFor(0.3f);
    EXPECT_EQ(runner->currState(), S::lead);
    // The lead is taken to have begun when the five seconds ran out, so after 5.3 s about 0.3 s of
    // it have passed. The tolerance is a little more than one 0.02 s step.
    EXPECT_NEAR(Offense().curTime - runner->stateTime(), 0.3f, 0.021f);
    EXPECT_EQ(batter->currState(), S::wait) << "the batter in the box takes no lead";
}

TEST_F(RunnerAITest, SecondLeadTypeBySpeedOutsAndBase) {
    // The speed cases bracket the first limit: 6.5 gives no lead and 6.6 gives type 2. With two
    // outs or on third even 6.0 is enough, and a steal or pick-off gives type 2 at 6.9, a speed
    // that otherwise reaches type 3.
    struct Case {
        const char* name;
        float defaultSpeed;
        Role role;
        int outs;
        bool stealOrHold;
        int leadType;  // -1: none played
    } cases[] = {
        {"a slow runner takes none", 6.5f, Role::ePP_RUNNER_1B, 0, false, -1},
        {"above the second-lead speed", 6.6f, Role::ePP_RUNNER_1B, 0, false, 2},
        {"above the fake-steal speed", 6.9f, Role::ePP_RUNNER_1B, 1, false, 3},
        {"two outs: every runner", 6.0f, Role::ePP_RUNNER_1B, 2, false, 2},
        {"on third", 6.0f, Role::ePP_RUNNER_3B, 0, false, 2},
        {"a steal or pick-off", 6.9f, Role::ePP_RUNNER_2B, 0, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The speed passed in is 0.5 above the default speed of the case, so the 6.6 case makes a
        // runner with 7.1.
        RunnerAI* runner = MakeRunner(c.role, c.defaultSpeed + 0.5f);
        Info().SetOutCount(c.outs);
        Info().SetStealOrHoldOrWildPitch(c.stealOrHold);
        // A value that no lead type uses, so a runner who plays no lead can be told from one who
        // does.
        runner->animator()->SetInteger("LeadType", -1);
        runner->SetRunnerState(S::lead, 0.0f, false);
        EXPECT_EQ(Int(runner, "LeadType"), c.leadType);
        // Frees the role, because most cases put their runner on first again.
        Offense().DestroyRunner(c.role);
    }
}

TEST_F(RunnerAITest, LeavingTheWaitEarlyPlacesTheRunnerAtHisLead) {
    RunnerAI* runner = MakeRunner(Role::ePP_RUNNER_1B);
    // Setting the lead length does not move the runner. It stores the length and shifts the start
    // of his first path section to the lead point, so a run from there does not begin back at the
    // base.
    runner->SetLeadPosition(3.5f, false);
    EXPECT_FLOAT_EQ(runner->leadEndPosition(), 3.5f);
    const engine::Vector3 lead = RunnerAI::GetLeadPathPos(B::Base1, 3.5f);
    EXPECT_NEAR((lead - Utility::GetBasePos(B::Base1)).Magnitude(), 3.5f, 1e-4f);
    EXPECT_GT(lead.z, Utility::GetBasePos(B::Base1).z) << "toward second base";
    const auto section = runner->runPath()->GetPath(runPathType::OutField, 1, 1);
    ASSERT_TRUE(section);
    EXPECT_NEAR((section->startPos - lead).Magnitude(), 0.0f, 1e-4f) << "his path starts at his lead";
    // Well short of the five seconds after which he would take the second lead by himself.
    StepFor(1.0f);
    runner->SetRunnerState(S::lead, 0.0f, false);
    // Checked right after the state change, with no step between: leaving the wait puts him at the
    // lead point at once.
    EXPECT_NEAR((Pos(runner) - lead).Magnitude(), 0.0f, 1e-3f);
}

TEST_F(RunnerAITest, TagUpStopsShortOfTheBaseAndPlaysTheTagUpMotion) {
    for (Role role : {Role::ePP_RUNNER_2B, Role::ePP_RUNNER_3B}) {
        SCOPED_TRACE(engine::EnumName(role));
        RunnerAI* runner = MakeRunner(role);
        const B base = runner->startBase();
        // Leaving the wait puts the runner at his lead, so that has to happen before he is placed
        // 6 m off the base. Going straight from the wait to the tag-up would overwrite the
        // position.
        runner->SetRunnerState(S::halfway, 0.0f, false);
        runner->model()->SetPosition(RunnerAI::GetLeadPathPos(base, 6.0f), true);
        runner->SetRunnerState(S::tagup, 0.0f, false);
        EXPECT_EQ(runner->runState(), static_cast<runDirection>(static_cast<int>(base) + 8));
        EXPECT_EQ(Offense().GetRunnerAheadToBase(role), static_cast<int>(base));
        // Long enough to finish: he has 6 - 0.75 = 5.25 m to go, which takes 0.7 s at 7.5 m/s.
        StepFor(2.0f);
        EXPECT_TRUE(runner->runnerMove()->moveEnd);
        EXPECT_TRUE(runner->motion()->onEndMotion);
        // He stops 0.75 m from the base. The tolerance is the distance of one step, 7.5 * 0.02 =
        // 0.15 m.
        EXPECT_NEAR(runner->CalcDistance_Runner2Base(base), 0.75f, 7.5f * 0.02f + 1e-3f);
        EXPECT_EQ(Int(runner, "nRunnerEventValue"), static_cast<int>(runner_event::tag_up));
        // The same event carries a value that tells the bases apart: 10 on third and 0 on second.
        EXPECT_EQ(Int(runner, "nRunnerValue"), base == B::Base3 ? 10 : 0);
        Offense().DestroyRunner(role);
    }
}

TEST_F(RunnerAITest, DugoutWalkAvoidsCrossingTheDiamondWhileThePlayGoesOn) {
    // The first-base side is +x. With the dugout there and the runner heading for third, he leaves
    // on the -x side instead of crossing the field. With three outs, or with no other runner, he
    // goes directly to the dugout at x = 22.
    struct Case {
        const char* name;
        bool homeDugout1B;
        int outs;
        bool otherRunner;
        B target;
        engine::Vector3 destination;
    } cases[] = {
        {"first-base dugout, heading to third", true, 1, true, B::Base3, engine::Vector3(-19.1f, 0.3f, 0.0f)},
        {"third-base dugout, heading to first", false, 0, true, B::Base1, engine::Vector3(19.1f, 0.3f, 0.0f)},
        {"three outs: straight to the dugout", true, 3, true, B::Base3, engine::Vector3(22.0f, 0.3f, -3.0f)},
        {"the only runner: straight to the dugout", true, 1, false, B::Base3, engine::Vector3(22.0f, 0.3f, -3.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The actors are of the away team: its dugout is the first-base one when the home one is not.
        Info().SetHomeDugOut1B(!c.homeDugout1B);
        Info().SetOutCount(c.outs);
        RunnerAI* runner = MakeRunner(Role::ePP_RUNNER_2B);
        if (c.otherRunner) MakeRunner(Role::ePP_RUNNER_1B);
        runner->SetTargetBaseOnly(c.target);
        // Leaving the wait places him at his lead first; he walks off from there.
        runner->SetRunnerState(S::lead, 0.0f, false);
        // Read after the lead placement, because the walk's length and time are measured from this
        // point.
        const engine::Vector3 from = Pos(runner);
        runner->SetRunnerState(S::moveDugout, 0.0f, false);
        EXPECT_NEAR((runner->runnerMove()->GetEndPos() - c.destination).Magnitude(), 0.0f, 1e-3f);
        // Walking goes at half the run speed: 15 m would take 2 * 15 / 7.5 = 4 s.
        EXPECT_NEAR(runner->runnerMove()->GetReachTime(), 2.0f * (c.destination - from).Magnitude() / 7.5f, 1e-3f);
        // The last case needs its runner to be alone, so the other one must not survive into it.
        Offense().ClearRunner(true);
    }
}

// A runner whose run speed is 0 (no speed stat) neither divides by it nor moves to a non-finite
// point in the timed walks: the tag-up and the walk to the dugout end where they start from.
TEST_F(RunnerAITest, AZeroSpeedRunnerTagsUpAndWalksOffWithFinitePositions) {
    for (S state : {S::tagup, S::moveDugout}) {
        SCOPED_TRACE(engine::EnumName(state));
        RunnerAI* runner = MakeRunner(Role::ePP_RUNNER_2B, 0.0f);
        // Makes sure the speed really is zero; with any other value the checks below would prove
        // nothing about the division.
        ASSERT_EQ(AIFunc::CalcRunnerSpeed(runner, true, -1), 0.0f);
        runner->SetRunnerState(S::halfway, 0.0f, false);
        runner->model()->SetPosition(RunnerAI::GetLeadPathPos(runner->startBase(), 6.0f), true);
        runner->SetRunnerState(state, 0.0f, false);
        EXPECT_EQ(runner->runnerMove()->GetReachTime(), 0.0f);
        // The steps make the mover work out a position with a reach time of 0, where a plain
        // elapsed / total would give an infinite or undefined share.
        StepFor(1.0f);
        const engine::Vector3 at = Pos(runner);
        EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z)) << at.x << " " << at.z;
        Offense().ClearRunner(true);
    }
}

// The record at the hit and the replay after it: position, state, mover and its elapsed time.
TEST_F(RunnerAITest, RewindReplaysTheRecordedMoveFromItsStart) {
    RunnerAI* runner = MakeRunner(Role::ePP_RUNNER_1B);
    // Moves the clock away from zero, so a time measured from the move's start differs from the
    // clock itself.
    StepFor(1.0f);
    Offense().SetBaseRun(runner, B::Base2, runner_reach::none, true);
    ASSERT_EQ(runner->currState(), S::run);
    StepFor(0.5f);
    const float recordTime = Offense().curTime;
    runner->RecordRunnerInfo(recordTime);
    EXPECT_EQ(runner->state(), S::run);
    EXPECT_EQ(runner->moveType(), runnerMoveType::Accel);
    EXPECT_NEAR(runner->progressTime(), recordTime - runner->runnerMove()->startTime, 1e-5f);
    // Start and progress are copied before the play goes on, so that the rewind is compared with
    // what was recorded.
    const engine::Vector3 recordedStart = runner->startPos();
    const float recordedProgress = runner->progressTime();

    StepFor(3.0f);
    runner->SetRunnerState(S::reach, 0.0f, false);
    // The clock goes back before the rewind, because the restored start of the state is counted
    // back from the current time.
    Offense().curTime = recordTime;
    runner->RewindRunner();
    // The runner returns to where the move began, not to where he was at the record half a second
    // later. The half second is kept as elapsed time, checked at the end.
    EXPECT_NEAR((Pos(runner) - recordedStart).Magnitude(), 0.0f, 1e-3f);
    EXPECT_EQ(runner->currState(), S::run);
    EXPECT_EQ(runner->GetMoveType(), runnerMoveType::Accel);
    EXPECT_FALSE(runner->runnerMove()->moveEnd);
    EXPECT_EQ(runner->moveEndType(), MoveEndType::accelEnd);
    EXPECT_NEAR(Offense().curTime - runner->stateTime(), recordedProgress, 1e-5f);
}

TEST_F(RunnerAITest, RewindAfterABigHomeRunSendsTheRunnerBackToHisStart) {
    RunnerAI* runner = MakeRunner(Role::ePP_RUNNER_2B);
    runner->RecordRunnerInfo(0.0f);
    EXPECT_EQ(runner->moveType(), runnerMoveType::None);
    // Puts him home as if he had already scored, so the checks show that the rewind takes him back
    // to his own base.
    runner->SetCurrentBase(B::BaseH);
    runner->SetTargetBaseOnly(B::BaseH);
    Info().SetHitResult(Match::HitResult::Homerun);
    Info().SetHitDistance(131.0f);
    runner->RewindRunner();
    EXPECT_EQ(runner->currentBase(), B::Base2);
    // The target is the next base and not his own, so he is ready to run again.
    EXPECT_EQ(runner->targetBase(), B::Base3);
}

// A received run order speeds the runner up until a given time; when it ends his elapsed time goes
// on from where the catch-up left it, so the move neither jumps back nor ends late.
TEST_F(RunnerAITest, CatchUpEndsWithoutAJumpBack) {
    RunnerAI* runner = MakeRunner(Role::ePP_RUNNER_1B);
    Info().SetHitBallCatchType(HITBALL_CATCH_TYPE::None, HITBALL_CATCH_TYPE::None);
    runner->SetMove(Pos(runner), Utility::GetBasePos(B::Base2), runnerMoveType::Linear, false);
    runner->SetCurrState(S::halfway_return);
    // Runs at 1.5 times the speed until one second from now; clearing the sync flag next starts
    // the catch-up.
    runner->SetMultiSync(1.5f, Offense().curTime + 1.0f);
    runner->SetSync(false);
    engine::Vector3 last = Pos(runner);
    float most = 0.0f;
    // A hundred steps of 0.02 s make 2 s, so the loop covers the catch-up, its end and a second of
    // normal running.
    for (int i = 0; i < 100; ++i) {
        Step();
        most = std::max(most, (Pos(runner) - last).Magnitude());
        // Second base lies farther along z than first, so a falling z means he slipped back.
        EXPECT_GE(Pos(runner).z, last.z - 1e-4f) << "never back, step " << i;
        last = Pos(runner);
    }
    EXPECT_TRUE(runner->isSync());
    // The longest step allowed is that of the catch-up itself, 7.5 * 1.5 * 0.02 = 0.225 m. A jump
    // forward when it ends would exceed it.
    EXPECT_LE(most, 7.5f * 1.5f * 0.02f + 1e-3f);
}

TEST_F(RunnerAITest, OutFlagReachesTheFigureAndEndsTheJudgeWait) {
    RunnerAI* runner = MakeRunner(Role::ePP_RUNNER_1B);
    // Set beforehand, so that the cleared flag below can be put down to the out call.
    runner->SetJudgeResultWait(true);
    runner->SetOut(true);
    EXPECT_TRUE(runner->isOut());
    EXPECT_TRUE(Bool(runner, "bOut"));
    EXPECT_FALSE(runner->isJudgeResultWait());
    runner->SetOut(false);
    EXPECT_FALSE(Bool(runner, "bOut"));
}

} // namespace
} // namespace running_test
