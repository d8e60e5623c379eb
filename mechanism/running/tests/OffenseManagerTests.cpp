// The offence manager: the offence event table, the timed decision, resets, run orders, the base
// tables and lead-runner queries, out settlement and the role refresh at the end of a play.
#include "mechanism/fielding/DHitCatchInfo.h"
#include "mechanism/fielding/DHitCatchManager.h"
#include "mechanism/fielding/DefenseManager.h"
#include "mechanism/hub/CallBackManager.h"
#include "mechanism/hub/EventManager.h"
#include "mechanism/running/AIFunc.h"
#include "mechanism/running/OChangeToBaseInfo.h"
#include "mechanism/running/RunnerAIMotion.h"
#include "testing/RunnerFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace running_test {
namespace {

using namespace Vark::Mechanism;
using B = MBaseType;
using S = runnerState;
using Role = E_PLAYER_POSITION;
using O = OFFENSE_EVENT_TYPE;

// The change-to-base records the offence sends.
class RecordSender : public CallBackManager::Sender {
public:
    // Appends in the order of sending, so a test can tell from the index which order produced a
    // record and from the size whether an order sent nothing.
    void OnSend_N_MATCH_ATTACKER_CHANGE_TOBASE(OChangeToBaseInfo info) override { records.push_back(info); }
    std::vector<OChangeToBaseInfo> records;
};

// Every test starts with the recording sender registered at the callback manager. The sender
// belongs to the test object, so the registration has to end before that object is destroyed.
class OffenseManagerTest : public RunnerFixture {
protected:
    void SetUp() override {
        // The base SetUp comes first because the next line already goes through Instance; TearDown
        // undoes the two steps in reverse.
        RunnerFixture::SetUp();
        Instance::CALLBACK_MANAGER->SetSender(&sender);
    }
    void TearDown() override {
        // Dropped while the sender still exists. Without this the manager could be left holding a
        // pointer into a finished test.
        Instance::CALLBACK_MANAGER->SetSender(nullptr);
        RunnerFixture::TearDown();
    }
    // What param means depends on the event. In the out and safe rows below it selects a role (10
    // is the batter in slot 0, 11 the runner from first); for Reset and ClearRunner it is a 0 or 1
    // switch.
    static void Event(O type, int param = -1) { Instance::EVENT_MANAGER->OnEvent_Offense(type, param); }
    RecordSender sender;
};

TEST_F(OffenseManagerTest, OffenceEventsReachTheRunners) {
    // Each row is one event with its own preparation and check. The lambdas capture nothing and
    // reach the state through Offense(), so they see whatever runners the loop has just made.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        O event;
        int param;
        std::function<bool()> check;
    } cases[] = {
        {"the pitch motion starts the clock", [] { Offense().curTime = 3.0f; }, O::PitcherThrowMotionStart, 0,
         [] { return Offense().curTime == 0.0f; }},
        {"a fixed step advances clock and runners", [] {}, O::FixedStep, 0,
         [] { return std::abs(Offense().curTime - 0.02f) < 1e-6f; }},
        {"an out at a base", [] {}, O::OnBaseOut, 11, [] { return Offense().GetRunner(Role::ePP_RUNNER_1B)->isOut(); }},
        {"a safe call clears it",
         [] { Offense().GetRunner(Role::ePP_RUNNER_1B)->SetOut(true); }, O::OnBaseSafe, 11,
         [] { return !Offense().GetRunner(Role::ePP_RUNNER_1B)->isOut(); }},
        {"a fly out", [] {}, O::OnFlyOut, 10, [] { return Offense().GetRunner(0)->isOut(); }},
        {"an out of a role nobody has", [] {}, O::OnBaseOut, 13,
         [] { return !Offense().GetRunner(0)->isOut() && !Offense().GetRunner(1)->isOut(); }},
        {"clear the runners, the batter kept", [] {}, O::ClearRunner, 0,
         [] { return Offense().GetRunner(0) && !Offense().GetRunner(1); }},
        {"clear the runners and the batter", [] {}, O::ClearRunner, 1,
         [] { return !Offense().GetRunner(0) && !Offense().GetRunner(1); }},
        {"a reset keeps the runners", [] { Offense().curTime = 2.0f; }, O::Reset, 1,
         [] { return Offense().curTime == 0.0f && Offense().GetRunner(1) && Offense().GetRunner(1)->currState() == S::wait; }},
        {"an inning change empties the slots", [] {}, O::Reset, 0, [] { return !Offense().GetRunner(1); }},
        {"the turn end of a finished game changes nothing",
         [] { Offense().GetRunner(1)->SetTargetBaseOnly(B::Base2); }, O::TurnEnd, 1,
         [] { return Offense().GetRunner(1) && !Offense().GetRunner(2); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MakeRunner(Role::ePP_BATTER);
        MakeRunner(Role::ePP_RUNNER_1B);
        // The reset has to precede arrange: it brings the runners to a common starting state and
        // keeps them, whereas afterwards it would undo preparations such as curTime = 3 or an out
        // flag.
        Offense().Reset(true);
        c.arrange();
        Event(c.event, c.param);
        // EXPECT rather than ASSERT, so a failing row still reaches the reset below and the
        // remaining rows run.
        EXPECT_TRUE(c.check());
        // Empties the slots, so the next row registers its two runners afresh and no out flag or
        // clock value carries over.
        Offense().Reset(false);
    }
}

TEST_F(OffenseManagerTest, TimedDecisionFiresOnceInTheFirstStepPastItsTime) {
    // This first decision would be due at once, but no step runs before the next call. There is
    // one pending decision, not a queue, so the later type and time overwrite it.
    Offense().SetHitRunningDecisionType(RunnerDecisionType::BallDistTime, 0.0f);
    EXPECT_TRUE(Offense().decisionSetup);
    Offense().SetHitRunningDecisionType(RunnerDecisionType::CatchTime, 0.05f);
    EXPECT_EQ(Offense().decisionType, RunnerDecisionType::CatchTime) << "a new call replaces the pending one";
    EXPECT_NEAR(Offense().decisionTime, 0.05f, 1e-6f);
    Step(2);
    EXPECT_TRUE(Offense().decisionSetup) << "0.04 s is not past 0.05 s";
    // A step is 0.02 s, so the third one brings the time to 0.06 s, the first value beyond 0.05 s.
    // The decision fires there and clears decisionSetup, which keeps it from firing again.
    Step();
    EXPECT_FALSE(Offense().decisionSetup);
    EXPECT_TRUE(Offense().isCatch) << "no failed catch reported";

    // A fumble by the chosen fielder: the catch handler hears of a miss.
    Actor* shortstop = Make(Role::ePP_SS, 6);
    // The catch manager is filled by hand as if a fielder had already been chosen: a player, the
    // fumble flag and SetupDone. The same CatchTime decision then ends with isCatch false instead
    // of true.
    DHitCatchManager& catches = *Instance::DEFENSE_MANAGER->HIT_CATCH_MANAGER();
    catches.Info = std::make_unique<DHitCatchInfo>();
    catches.Info->Player = shortstop->dPlayer.Get();
    catches.Info->IsFumble = true;
    catches.SetupDone = true;
    // A time of 0 is still a pending decision; it falls due in the very next step, since 0.02 s is
    // past 0 s.
    Offense().SetHitRunningDecisionType(RunnerDecisionType::CatchTime, 0.0f);
    Step();
    EXPECT_FALSE(Offense().isCatch);

    for (RunnerDecisionType type : {RunnerDecisionType::none, RunnerDecisionType::HitTime}) {
        // The previous part left isCatch false and the fumble still set up. Starting from true
        // makes a stray call of the catch handler visible, because it would turn the flag false
        // again.
        Offense().isCatch = true;
        Offense().SetHitRunningDecisionType(type, 0.0f);
        Step();
        EXPECT_FALSE(Offense().decisionSetup);
        EXPECT_TRUE(Offense().isCatch) << "dropped without any action";
    }
    // A reset brings back the idle values. The idle time is -1 and not 0, because 0 is a valid due
    // time, as used above.
    Offense().Reset(true);
    EXPECT_EQ(Offense().decisionTime, -1.0f);
    EXPECT_EQ(Offense().decisionType, RunnerDecisionType::none);
}

TEST_F(OffenseManagerTest, ResetKeepsOrEmptiesTheSlots) {
    RunnerAI* first = MakeRunner(Role::ePP_RUNNER_1B);
    // He is moved out of the wait state first, so that finding him in wait after the reset proves
    // the reset did it.
    first->SetRunnerState(S::lead, 0.0f, false);
    // Written straight into the table, without a run order; index 2 stands for second base.
    // Reset(true) must clear this entry although it keeps the runner himself.
    Offense().aheadBaseRunner[2] = Role::ePP_RUNNER_1B;
    Offense().Reset(true);
    EXPECT_EQ(Offense().GetRunner(1), first);
    EXPECT_EQ(first->currState(), S::wait);
    EXPECT_EQ(Offense().aheadBaseRunner[2], Role::ePP_NONE);
    // Runner slots and the table of roles on base are separate. After this reset the table still
    // names the runner from first while his slot is null, so code that takes a role from the table
    // must check GetRunner before using the result.
    Offense().Reset(false);
    EXPECT_EQ(Offense().GetRunner(1), nullptr);
    EXPECT_EQ(Offense().GetOnBaseRunner(B::Base1), Role::ePP_RUNNER_1B) << "the role stays until the next registration";
}

TEST_F(OffenseManagerTest, RunOrders) {
    RunnerAI* first = MakeRunner(Role::ePP_RUNNER_1B);
    MakeRunner(Role::ePP_BATTER);
    // Orders are compared with the base he already heads for and with his start base. The first
    // two orders here ask for nothing new or nothing reachable, and both leave him waiting.
    Offense().SetBaseRun(first, B::Base1, runner_reach::none, false);
    EXPECT_EQ(first->currState(), S::wait) << "an order to the base he targets";
    Offense().SetBaseRun(first, B::None, runner_reach::none, false);
    EXPECT_EQ(first->currState(), S::wait) << "an order behind his start base";

    Offense().SetBaseRun(first, B::Base2, runner_reach::base23_leg, false);
    EXPECT_EQ(first->currState(), S::run);
    EXPECT_EQ(first->runState(), runDirection::RunTo2B);
    // The field is looked up by a string, so renaming nEndType would not be caught by the compiler
    // here.
    EXPECT_EQ(Int(first, "nEndType"), static_cast<int>(runner_reach::base23_leg));
    EXPECT_EQ(Offense().GetRunnerAheadToBase(B::Base2), Role::ePP_RUNNER_1B);
    // ASSERT, because the next lines index the vector. A size of one also shows that the two
    // refused orders above sent no record.
    ASSERT_EQ(sender.records.size(), 1u);
    EXPECT_EQ(sender.records[0].targetBase, 2);
    EXPECT_EQ(sender.records[0].runState, runDirection::RunTo2B);

    // Ten steps make the state time clearly nonzero; if the next order restarted the run, the
    // comparison of state times would show it.
    Step(10);
    const float stateTime = first->stateTime();
    // He is under way to second, so third base is only reserved: the target stays second, and the
    // run continues without a new state.
    Offense().SetBaseRun(first, B::Base3, runner_reach::none, false);
    EXPECT_EQ(first->stateTime(), stateTime) << "a running runner keeps his run";
    EXPECT_EQ(first->targetBase(), B::Base2);
    EXPECT_EQ(first->reserveBase(), B::Base3);
    ASSERT_EQ(sender.records.size(), 2u);
    // The record for a reservation carries this marker in targetBase in place of the base number
    // 3, so a receiver can tell it from a new run.
    EXPECT_EQ(sender.records[1].targetBase, ODefine::RUN_PACKET_RESERVE_SETUP_VALUE);

    // First base now lies behind a runner heading for second, so this order is neither ignored nor
    // reserved but turns him round.
    Offense().SetBaseRun(first, B::Base1, runner_reach::none, false);
    EXPECT_EQ(first->currState(), S::turn) << "an order that reverses him";
}

TEST_F(OffenseManagerTest, BaseTablesAndLeadRunnerQueries) {
    RunnerAI* batter = MakeRunner(Role::ePP_BATTER);
    MakeRunner(Role::ePP_RUNNER_2B);
    // The table keeps the first role entered for a base: second base already belongs to the runner
    // made above, so this call changes nothing.
    Offense().SetOnBaseRunner(B::Base2, Role::ePP_RUNNER_3B, false, true);
    EXPECT_EQ(Offense().GetOnBaseRunner(B::Base2), Role::ePP_RUNNER_2B) << "an occupied base";
    Offense().SetOnBaseRunner(B::BaseH, Role::ePP_RUNNER_3B, false, true);
    EXPECT_EQ(Offense().GetOnBaseRunner(B::BaseH), Role::ePP_NONE) << "never home";

    EXPECT_EQ(Offense().GetRunnerAheadToBase(B::Base1), Role::ePP_NONE) << "no hit yet";
    // Whether the batter counts as heading for first depends on three things. Without a hit the
    // answer is none; with a hit he counts even in the box; out in the box he does not; out but
    // already running he counts again.
    Info().SetHit(true);
    batter->SetRunDirection(runDirection::OnBatterBox);
    EXPECT_EQ(Offense().GetRunnerAheadToBase(B::Base1), Role::ePP_BATTER);
    EXPECT_EQ(Offense().GetRunnerAIAheadToBase(B::Base1), batter);
    batter->SetOutFlag(true);
    EXPECT_EQ(Offense().GetRunnerAheadToBase(B::Base1), Role::ePP_NONE) << "out in the box";
    batter->SetRunDirection(runDirection::RunTo1B);
    EXPECT_EQ(Offense().GetRunnerAheadToBase(B::Base1), Role::ePP_BATTER) << "out but running";

    Offense().SetAheadBaseRunner(Role::ePP_RUNNER_2B, B::BaseH, false, false);
    EXPECT_EQ(Offense().GetRunnerAheadToBase(B::BaseH), Role::ePP_RUNNER_2B);
    EXPECT_EQ(Offense().GetRunnerAIAheadToBase(B::BaseH), Offense().GetRunner(Role::ePP_RUNNER_2B))
        << "the runner heading home, as the role query answers";
    EXPECT_EQ(Offense().GetRunnerAIAheadToBase(B::Relay), nullptr) << "not a base";
    // Given a role instead of a base, the query answers the reverse question, which base the
    // runner heads for: 0 is home and -1 is no base. Home is therefore a valid result and must not
    // be treated as false.
    EXPECT_EQ(Offense().GetRunnerAheadToBase(Role::ePP_RUNNER_2B), 0);
    Offense().SetAheadBaseRunner(Role::ePP_RUNNER_2B, B::None, true, false);
    EXPECT_EQ(Offense().GetRunnerAheadToBase(Role::ePP_RUNNER_2B), -1);

    Offense().SetJudgewaitScoreRunner(Role::ePP_RUNNER_2B);
    // Passing no role does not erase an entry. The runner from second stays pending in slot 2
    // until the reset call below, where -1 stands in place of a slot number.
    Offense().SetJudgewaitScoreRunner(Role::ePP_NONE);
    EXPECT_EQ(Offense().GetJudgewaitScoreRunner(2), Role::ePP_RUNNER_2B);
    Offense().ResetJudgewaitScoreRunner(-1);
    EXPECT_EQ(Offense().GetJudgewaitScoreRunner(2), Role::ePP_NONE);
}

TEST_F(OffenseManagerTest, OutsSettleTheRunsOfThePlay) {
    struct Case {
        const char* name;
        int outsBefore;
        bool forced;
        bool fly;
        bool secondOutForced;
        bool scoreKept;
        // False in each row, because the pending entry disappears whether the run counts or is
        // wiped. The two outcomes are told apart by scoreKept.
        bool pendingKept;
    } cases[] = {
        {"third out by force wipes the runs", 2, true, false, false, false, false},
        {"third out on a fly wipes the runs", 2, false, true, false, false, false},
        {"a third out not forced keeps the runs", 2, false, false, false, true, false},
        {"first out forced: pending runs complete", 0, true, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunnerAI* batter = MakeRunner(Role::ePP_BATTER);
        RunnerAI* third = MakeRunner(Role::ePP_RUNNER_3B);
        // The match info and the manager each hold an out count, and the row sets both. With 2
        // before the play this out is the third; with 0 it is the first and the inning goes on.
        Info().SetOutCount(c.outsBefore);
        Offense().currOutCount = c.outsBefore;
        // The run is marked as scored beforehand, so a wipe shows up as the flag going back to
        // false.
        third->SetScore(true);
        batter->SetForce(c.forced);
        Offense().SetJudgewaitScoreRunner(Role::ePP_RUNNER_3B);
        Offense().OnOut(batter, c.fly);
        EXPECT_TRUE(batter->isOut());
        EXPECT_EQ(third->isScore(), c.scoreKept);
        EXPECT_EQ(Offense().GetJudgewaitScoreRunner(3) == Role::ePP_RUNNER_3B, c.pendingKept);
        Offense().ResetJudgewaitScoreRunner(-1);
        // With true the batter is removed as well, so the next row starts with both slots empty.
        Offense().ClearRunner(true);
    }
}

// The runner from second forced out first, then the batter-runner: a double play with two outs
// before the play.
TEST_F(OffenseManagerTest, DoublePlayWithTwoOutsBeforeDropsThePendingRuns) {
    RunnerAI* batter = MakeRunner(Role::ePP_BATTER);
    RunnerAI* second = MakeRunner(Role::ePP_RUNNER_2B);
    MakeRunner(Role::ePP_RUNNER_3B);
    // The first out of the play is given by flags alone. OnOut is called just once, for the
    // batter, and that call has to notice the forced out of the other runner.
    second->SetOutFlag(true);
    second->SetForce(true);
    batter->SetForce(true);
    Info().SetOutCount(2);
    Offense().currOutCount = 1;
    Offense().SetJudgewaitScoreRunner(Role::ePP_RUNNER_3B);
    Offense().OnOut(batter, false);
    EXPECT_EQ(Offense().GetJudgewaitScoreRunner(3), Role::ePP_NONE);
}

TEST_F(OffenseManagerTest, SecondOutOfTheSameRunnerIsLogged) {
    RunnerAI* first = MakeRunner(Role::ePP_RUNNER_1B);
    Offense().OnOut(first, false);
    // Searches for the opening words only, which is the stricter test of absence. One out must log
    // nothing, so the full message found below comes from the second call.
    EXPECT_FALSE(LogContains("주자가 이미 아웃처리가"));
    Offense().OnOut(first, false);
    EXPECT_TRUE(LogContains("주자가 이미 아웃처리가 되어있어서 잘못된 동작을 할 수도 있다."));
    EXPECT_TRUE(first->isOut());
}

TEST_F(OffenseManagerTest, BatterOutBeforeFirstStopsOnlyOnARealPlayAtFirst) {
    struct Case {
        const char* name;
        Match::HitResult result;
        bool foul;
        float distanceToFirst;
        bool stops;
    } cases[] = {
        {"a strike-out", Match::HitResult::StrikeOut, false, 10.0f, false},
        {"a foul fly", Match::HitResult::FlyOut, true, 10.0f, false},
        {"a ground out far from the bag", Match::HitResult::GroundBall, false, 10.0f, true},
        {"a ground out at the bag keeps running", Match::HitResult::GroundBall, false, 0.5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunnerAI* batter = MakeRunner(Role::ePP_BATTER);
        // Result and foul flag live in the shared match info, so each row writes both; otherwise
        // the foul of the second row would still hold in the third.
        Info().SetHitResult(c.result);
        Info().SetFoul(c.foul);
        // He must already be running to first when the out comes, or there would be no run for
        // OnOut to stop.
        Offense().SetBaseRun(batter, B::Base1, runner_reach::none, true);
        const engine::Vector3 first = Utility::GetBasePos(B::Base1);
        // The direction has length 1, since 0.7071 squared twice gives about 1, so the factor is
        // the distance from the bag. A value of 10 puts him about 7.07 off in both x and z, and
        // 0.5 about 0.35.
        batter->model()->SetPosition(first - engine::Vector3(0.7071f, 0, 0.7071f) * c.distanceToFirst, true);
        Offense().OnOut(batter, false);
        // A stopped batter shows in two places that have to agree: his state is no longer updated
        // and his end type becomes base1_out.
        EXPECT_EQ(batter->isUpdateState(), !c.stops);
        EXPECT_EQ(Int(batter, "nEndType") == static_cast<int>(runner_reach::base1_out), c.stops);
        Offense().ClearRunner(true);
    }
}

TEST_F(OffenseManagerTest, RoleRefreshMovesARunnerToTheRoleOfHisBase) {
    RunnerAI* first = MakeRunner(Role::ePP_RUNNER_1B);
    // A refresh to the same role must leave him in his slot rather than clear it as the old one.
    Offense().RefreshRunnerRole(Role::ePP_RUNNER_1B, Role::ePP_RUNNER_1B, false);
    EXPECT_EQ(Offense().GetRunner(1), first);
    Offense().RefreshRunnerRole(Role::ePP_RUNNER_1B, Role::ePP_P, false);
    EXPECT_EQ(Offense().GetRunner(1), first) << "not a runner role";
    // A real move has to change everything that carries the role: slot, runner, start base, actor,
    // scene object name and the table of roles on base. A place left out would have later lookups
    // disagree.
    Offense().RefreshRunnerRole(Role::ePP_RUNNER_1B, Role::ePP_RUNNER_3B, false);
    EXPECT_EQ(Offense().GetRunner(1), nullptr);
    EXPECT_EQ(Offense().GetRunner(3), first);
    EXPECT_EQ(first->playerRole(), Role::ePP_RUNNER_3B);
    EXPECT_EQ(first->startBase(), B::Base3);
    EXPECT_EQ(first->GetActor()->playerRole, Role::ePP_RUNNER_3B);
    EXPECT_EQ(first->model()->sceneObject->Name(), "ePP_RUNNER_3B");
    EXPECT_EQ(Offense().GetOnBaseRunner(B::Base3), Role::ePP_RUNNER_3B);
    // Here no role means he leaves the bases, unlike the fielder role above, which was ignored.
    // The slot becomes empty, yet his actor is still read through the old pointer.
    Offense().RefreshRunnerRole(Role::ePP_RUNNER_3B, Role::ePP_NONE, true);
    EXPECT_EQ(Offense().GetRunner(3), nullptr);
    EXPECT_EQ(first->GetActor()->playerRole, Role::ePP_NONE);
}

// At a turn end with fewer than three outs: the scorer leaves, the runner from first takes
// second, the batter who reached first takes first, a batter with no base left stays the batter.
TEST_F(OffenseManagerTest, TurnEndReassignsTheRunnersFromTheLeadRunnerBack) {
    for (bool batterReached : {true, false}) {
        SCOPED_TRACE(batterReached ? "the batter reached first" : "the batter stayed in the box");
        RunnerAI* batter = MakeRunner(Role::ePP_BATTER);
        RunnerAI* first = MakeRunner(Role::ePP_RUNNER_1B);
        RunnerAI* second = MakeRunner(Role::ePP_RUNNER_2B);
        Info().SetOutCount(1);
        // Only the target bases are set, without run orders; the turn end reads from them where
        // each runner finished.
        second->SetTargetBaseOnly(B::BaseH);
        first->SetTargetBaseOnly(B::Base2);
        batter->SetTargetBaseOnly(batterReached ? B::Base1 : B::None);
        // Working from the lead runner back frees each slot before the next man needs it: second
        // empties, the runner from first moves in, then the batter can take first. In the opposite
        // order the batter would meet an occupied slot.
        AIFunc::OnTurnEnd();
        // Compares pointers, so it proves that the same runner object changed slots and was not
        // replaced by a new one.
        EXPECT_EQ(Offense().GetRunner(Role::ePP_RUNNER_2B), first);
        EXPECT_EQ(Offense().GetRunner(Role::ePP_RUNNER_1B), batterReached ? batter : nullptr);
        EXPECT_EQ(Offense().GetRunner(0), batterReached ? nullptr : batter);
        EXPECT_EQ(second->GetActor()->playerRole, Role::ePP_NONE);
        Offense().ClearRunner(true);
    }
}

} // namespace
} // namespace running_test
