// The idle-catch watch (the defence decides again when the runners' picture changes, at most every
// 0.1 s of its clock) and the error judge (fumbles and juggles against the best play before them,
// missed throws to a base a runner is bound for).
#include "mechanism/fielding/DCatchIdleManager.h"
#include "mechanism/fielding/DDefine.h"
#include "mechanism/fielding/DErrorJudgeManager.h"
#include "mechanism/fielding/DPlayer.h"
#include "mechanism/fielding/DTimeExpectManager.h"
#include "mechanism/fielding/DefenseManager.h"
#include "mechanism/running/AIFunc.h"
#include "testing/RunnerFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace running_test {
namespace {

using namespace Vark::Mechanism;
using engine::Vector3;
using Base = MBaseType;
using Role = E_PLAYER_POSITION;

// Puts nine equal fielders beside the runners, so that a test's outcome depends on the plans,
// runners and clock it sets by hand and not on differences in skill. No play is simulated: the
// tests write the defence's expectations and time directly and then call the manager under test.
class FieldingCompanionTest : public RunnerFixture {
public:
    void SetUp() override {
        RunnerFixture::SetUp();
        // Average fielders: every stat at half.
        for (int role = 1; role <= 9; ++role) {
            Actor* actor = Make(static_cast<Role>(role), role, true);
            actor->actorAttrib->SetPositionStat(ActorAttributeType::D_Position, 1.0f);
            for (int type = 2; type <= 28; ++type)
                actor->actorAttrib->SetAttrib(static_cast<ActorAttributeType>(type), 0.5f);
            // Handed over after the stats are filled in, so whatever the fielder takes from the
            // actor at this point already has its values.
            actor->dPlayer->SetPlayer(actor);
        }
        Defense().CurTime = 0.0f;
    }
    static DefenseManager& Defense() { return *Instance::DEFENSE_MANAGER; }
    static DTimeExpectManager& Expect() { return *Defense().TIME_EXPECT_MANAGER(); }
    static DPlayer* Fielder(Role role) { return Instance::GetDPlayer(role); }
    // The defence can throw the ball to the base this many seconds from now, by the fielder.
    static void Plan(Base base, Role thrower, float seconds, Role receiver = Role::ePP_NONE) {
        // Overwrites the base's entry in the expectation table. Init clears the earlier plan
        // first, and a plan without a receiver keeps a null target. With the start at 0, the reach
        // time equals the seconds given.
        DBaseDefenseTimeInfo& plan = Expect().TimeExpectPerBase[static_cast<size_t>(base)];
        plan.Init();
        plan.Type = DEFENSE_STATE_TYPE::Throw;
        plan.Base = base;
        plan.Player = Fielder(thrower);
        plan.Target = receiver == Role::ePP_NONE ? nullptr : Fielder(receiver);
        plan.StartTime = 0.0f;
        plan.ReachTime = seconds;
    }
    static void NoPlan(Base base) { Expect().TimeExpectPerBase[static_cast<size_t>(base)].Init(); }
    // A runner standing on the base he began on; the batter in his box.
    RunnerAI* Standing(Role role) {
        RunnerAI* runner = MakeRunner(role);
        // Role values run on from the batter's 10, so the difference is the base number. A role of
        // 11 gives base 1 and direction value 9; the batter gives 0 and takes the batter's box
        // instead.
        const int start = static_cast<int>(role) - 10;
        runner->SetCurrentBase(static_cast<Base>(start));
        runner->SetTargetBase(static_cast<Base>(start), true);
        runner->SetRunDirection(start == 0 ? runDirection::OnBatterBox : static_cast<runDirection>(start + 8));
        runner->SetEnableRun(true);
        return runner;
    }
    static void Clock(float seconds) { Defense().CurTime = seconds; }
    static DErrorJudgeManager& Judge() { return *Defense().ERROR_JUDGE_MANAGER(); }
};

// Idle watch.

using CatchIdleTest = FieldingCompanionTest;

TEST_F(CatchIdleTest, NothingRecordedUntilARunnerStartsForABase) {
    DCatchIdleManager& idle = *Defense().CATCH_IDLE_MANAGER();
    RunnerAI* first = Standing(Role::ePP_RUNNER_1B);
    idle.Setup(Fielder(Role::ePP_SS));
    ASSERT_TRUE(idle.SetupDone);
    EXPECT_TRUE(idle.baseAheadRunner.empty());
    EXPECT_FALSE(idle.Check());
    // This check finds nothing but still counts as the last one. That makes 0.55 too early and
    // 0.61, which is 0.11 s later, late enough. The refused call at 0.55 must not restart the
    // interval, or 0.61 would be refused as well.
    Clock(0.5f);
    EXPECT_FALSE(idle.Update());

    Offense().SetBaseRun(first, Base::Base2, runner_reach::none, false);
    ASSERT_EQ(AIFunc::GetBaseAheadRunner(Base::Base2, false), first);
    Clock(0.55f);
    EXPECT_FALSE(idle.Update()) << "within 0.1 s of the last check";
    Clock(0.61f);
    EXPECT_TRUE(idle.Update()) << "the runner started for second";
    EXPECT_EQ(idle.baseAheadRunner.at(2), first) << "the new picture is recorded";
    Clock(0.8f);
    EXPECT_FALSE(idle.Update()) << "an unchanged runner on his way is no change";
    Clock(1.0f);
    EXPECT_FALSE(idle.Update());
}

TEST_F(CatchIdleTest, ARecordedRunnerChangesThePictureOnceWhenHisPlayIsSettled) {
    struct Case {
        const char* name;
        std::function<void(RunnerAI*)> settle;
    } cases[] = {
        {"he reached the base", [](RunnerAI* r) { r->SetCurrentBase(Base::Base2); }},
        {"he is out", [](RunnerAI* r) { r->SetOut(true); }},
        {"he turned back", [](RunnerAI* r) { r->SetRunDirection(runDirection::Return1B); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rebuilds the fixture by hand so that no case sees the runner or the record of the one
        // before. The framework's own SetUp and TearDown still pair up around the loop.
        TearDown();
        SetUp();
        DCatchIdleManager& idle = *Defense().CATCH_IDLE_MANAGER();
        RunnerAI* first = Standing(Role::ePP_RUNNER_1B);
        // The run starts before the watch is set up, so the runner is part of the first picture
        // and the update at 0.2 finds no change.
        Offense().SetBaseRun(first, Base::Base2, runner_reach::none, false);
        idle.Setup(Fielder(Role::ePP_CF));
        ASSERT_EQ(idle.baseAheadRunner.size(), 1u);
        Clock(0.2f);
        EXPECT_FALSE(idle.Update());
        c.settle(first);
        Clock(0.4f);
        EXPECT_TRUE(idle.Update());
        Clock(0.6f);
        EXPECT_FALSE(idle.Update()) << "the settled runner is no longer recorded";
    }
}

TEST_F(CatchIdleTest, SetupWithoutAFielderAndResetStopTheWatch) {
    DCatchIdleManager& idle = *Defense().CATCH_IDLE_MANAGER();
    idle.Setup(nullptr);
    EXPECT_FALSE(idle.SetupDone);
    Standing(Role::ePP_BATTER);
    idle.Setup(Fielder(Role::ePP_P));
    EXPECT_EQ(idle.baseAheadRunner.size(), 1u) << "the batter in his box is bound for first";
    idle.Reset();
    EXPECT_FALSE(idle.SetupDone);
    EXPECT_EQ(idle.Player, nullptr);
    EXPECT_TRUE(idle.baseAheadRunner.empty());
    // Far beyond the 0.1 s interval, so the false below comes from the stopped watch and not from
    // a check made too early.
    Clock(5.0f);
    EXPECT_FALSE(idle.Update());
}

// Error judge.

using ErrorJudgeTest = FieldingCompanionTest;

TEST_F(ErrorJudgeTest, AFumbleIsAnErrorOnlyWhenItCostThePlay) {
    // Each case changes the situation between the record and the judgement; the function gets the
    // test itself because placing a runner needs the fixture object.
    struct Case {
        const char* name;
        std::function<void(ErrorJudgeTest&)> after;
        int errors;
    } cases[] = {
        {"the play is still at first", [](ErrorJudgeTest&) {}, 0},
        {"the play moved to second",
         [](ErrorJudgeTest& t) {
             Offense().SetBaseRun(t.Standing(Role::ePP_RUNNER_1B), Base::Base2, runner_reach::none, false);
             // The throw to second takes 0.5 s against 1.0 s to first, so the best play is no
             // longer the recorded one.
             Plan(Base::Base2, Role::ePP_SS, 0.5f);
         },
         1},
        {"no play is left", [](ErrorJudgeTest&) { NoPlan(Base::Base1); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        DPlayer* shortstop = Fielder(Role::ePP_SS);
        Standing(Role::ePP_BATTER);
        // Forces are worked out from the runners present, so this comes after the batter is placed
        // and before the record is made.
        AIFunc::RefreshForcePlayer();
        Plan(Base::Base1, Role::ePP_SS, 1.0f);
        // The order matters: record the best play, change the situation, then judge the pick-up
        // against the record.
        Judge().RecordBeforeError(shortstop);
        ASSERT_EQ(Judge().targetBase, Base::Base1);
        c.after(*this);
        Judge().Judge(shortstop);
        EXPECT_EQ(shortstop->GetErrorCount(), c.errors);
    }
}

TEST_F(ErrorJudgeTest, ALostDoublePlayIsAnError) {
    DPlayer* shortstop = Fielder(Role::ePP_SS);
    RunnerAI* batter = Standing(Role::ePP_BATTER);
    RunnerAI* first = Standing(Role::ePP_RUNNER_1B);
    AIFunc::RefreshForcePlayer();
    Offense().SetBaseRun(first, Base::Base2, runner_reach::none, false);
    ASSERT_TRUE(first->isForce());
    // The play at second is the quicker one, 0.4 s against 1.5 s, and leaves time for the relay to
    // first, so the record holds second as its target and the double play as possible.
    Plan(Base::Base1, Role::ePP_SS, 1.5f);
    Plan(Base::Base2, Role::ePP_SS, 0.4f, Role::ePP_2B);
    Judge().RecordBeforeError(shortstop);
    ASSERT_TRUE(Judge().b21DoublePossible) << "second to first beats the batter-runner";
    ASSERT_EQ(Judge().targetBase, Base::Base2);

    // Nothing has changed since the record, so the same double play is still there and no error is
    // charged.
    Judge().Judge(shortstop);
    EXPECT_EQ(shortstop->GetErrorCount(), 0) << "nothing lost";
    // The batter-runner is now nearly at first: only the play at second is left.
    batter->model()->SetPosition(Utility::GetBasePos(Base::Base1) - Vector3(1.5f, 0, 1.5f));
    Judge().Judge(shortstop);
    EXPECT_EQ(shortstop->GetErrorCount(), 1) << "a second pick-up is judged against the same record";
}

TEST_F(ErrorJudgeTest, OnlyTheRecordedFielderAndOnlyWithARecordedPlay) {
    DPlayer* shortstop = Fielder(Role::ePP_SS);
    DPlayer* second = Fielder(Role::ePP_2B);
    Standing(Role::ePP_BATTER);
    AIFunc::RefreshForcePlayer();
    Plan(Base::Base1, Role::ePP_SS, 1.0f);
    Judge().RecordBeforeError(shortstop);
    NoPlan(Base::Base1);
    // The recorded play is already gone here, so the shortstop would be charged; a pick-up by
    // someone else charges neither man.
    Judge().Judge(second);
    EXPECT_EQ(second->GetErrorCount(), 0) << "another fielder picked it up";
    EXPECT_EQ(shortstop->GetErrorCount(), 0);

    Judge().Reset();
    Judge().Judge(shortstop);
    EXPECT_EQ(shortstop->GetErrorCount(), 0) << "nothing recorded";

    // No base has a plan at this moment. The record is still made, but without a target, and so
    // the play that appears at first afterwards cannot count as lost.
    Judge().RecordBeforeError(shortstop);
    EXPECT_TRUE(Judge().SetupDone);
    EXPECT_EQ(Judge().targetBase, Base::None) << "no best play before the fumble";
    Plan(Base::Base1, Role::ePP_SS, 1.0f);
    Judge().Judge(shortstop);
    EXPECT_EQ(shortstop->GetErrorCount(), 0);
    // A null fielder leaves the earlier record as it was instead of clearing it.
    Judge().RecordBeforeError(nullptr);
    EXPECT_EQ(Judge().targetPlayer.Get(), shortstop) << "no fielder, no record";
}

TEST_F(ErrorJudgeTest, AMissedThrowIsTheThrowersErrorWhenARunnerIsBoundForThatBase) {
    DPlayer* thrower = Fielder(Role::ePP_3B);
    RunnerAI* first = Standing(Role::ePP_RUNNER_1B);
    struct Case {
        Base base;
        // A running total, since all cases share one thrower. The repeated throw to second leaves
        // it at 1, so the same miss is not charged twice.
        int errors;
    } cases[] = {{Base::Base3, 0}, {Base::Relay, 0}, {Base::Base2, 1}, {Base::Base2, 1}};
    // The runner is bound for second alone, so misses to third and to the relay man cost nothing.
    Offense().SetAheadBaseRunner(first->playerRole(), Base::Base2, false, false);
    for (const Case& c : cases) {
        Judge().ThrowErrorJudge(thrower, c.base);
        EXPECT_EQ(thrower->GetErrorCount(), c.errors) << engine::EnumName(c.base);
    }
    // Has no thrower to charge; the call just has to return.
    Judge().ThrowErrorJudge(nullptr, Base::Base2);
}

} // namespace
} // namespace running_test
