// The base-running library's decisions: the run checks against the defence's expected time, who
// may run to a base, the user's orders, forced runners; the pitch-time orders (steals, walks,
// ground doubles, home runs, the ends of a turn); the batter's steps; the batted-ball catch types,
// the catcher's motions, his block of a wild pitch and the fielders' turn before running.
#include "engine/core/Random.h"
#include "mechanism/AniParamFunc.h"
#include "mechanism/fielding/DDefine.h"
#include "mechanism/fielding/DHitCatchInfo.h"
#include "mechanism/fielding/DHitCatchManager.h"
#include "mechanism/fielding/DInvokeManager.h"
#include "mechanism/fielding/DPlayer.h"
#include "mechanism/fielding/DTimeExpectManager.h"
#include "mechanism/fielding/DefenseManager.h"
#include "mechanism/hub/EventManager.h"
#include "mechanism/hub/Option.h"
#include "mechanism/running/AIFunc.h"
#include "mechanism/running/RunnerAIMotion.h"
#include "tables/DefaultRunnerConstTBL.h"
#include "testing/RunnerFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>

namespace running_test {
namespace {

using namespace Vark::Mechanism;
using engine::Vector3;
using B = MBaseType;
using S = runnerState;
using D = runDirection;
using H = HITBALL_CATCH_TYPE;
using Role = E_PLAYER_POSITION;

// The largest float. Any finite running time lies below it, and it also serves as the upward
// direction for std::nextafter.
constexpr float kNever = std::numeric_limits<float>::max();

// Looked up on each call instead of being kept, because many tests here run TearDown and SetUp
// again between their cases.
DefenseManager& Defense() { return *Instance::DEFENSE_MANAGER; }
// The defence can make a tag play at the base this many seconds from now.
void SetDefenceTime(B base, float seconds) {
    DBaseDefenseTimeInfo& plan = Defense().TIME_EXPECT_MANAGER()->TimeExpectPerBase[static_cast<size_t>(base)];
    // Clears whatever plan the base had before the fields below are filled in, so a second call
    // for the same base replaces the first.
    plan.Init();
    plan.Type = DEFENSE_STATE_TYPE::Tag;
    plan.Base = base;
    // A start time of 0 together with a clock at 0 makes ReachTime a number of seconds from now.
    // The clock itself is set in NoDefenceTimes, not here.
    plan.StartTime = 0.0f;
    plan.ReachTime = seconds;
}
// The defence's clock at 0 and no tag play it can make at any base; for a fixture's SetUp.
void NoDefenceTimes() {
    // Covers entries 0 to 5 of the per-base plans, so a time check sees an unreachable defence
    // until a test sets a time for its base.
    for (int base = 0; base < 6; ++base) SetDefenceTime(static_cast<B>(base), kNever);
    Defense().CurTime = 0.0f;
}

class DecisionTest : public RunnerFixture {
public:
    using RunnerFixture::Info;

    void SetUp() override {
        RunnerFixture::SetUp();
        // Has to follow the base SetUp, since it writes into the defence manager that the fixture
        // provides.
        NoDefenceTimes();
    }
    static void SetAttrib(RunnerAI* runner, ActorAttributeType type, float value) {
        runner->GetActor()->actorAttrib->SetPositionStat(type, value);
    }
    // A runner standing on the base he began the play on (the batter in his box).
    RunnerAI* OnBase(Role role) {
        RunnerAI* runner = MakeRunner(role);
        // The roles from the batter to the runner on third are numbered from 10, so this gives 0
        // for the batter and 1 to 3 for the runners, which is also their base and their slot.
        const int start = static_cast<int>(role) - 10;
        runner->SetCurrentBase(static_cast<B>(start));
        runner->SetTargetBase(static_cast<B>(start), true);
        // The standing directions lie 8 above the base number: the runner on second gets 10,
        // OnBase2B. The batter has a direction of his own and is handled apart.
        runner->SetRunDirection(start == 0 ? D::OnBatterBox : static_cast<D>(start + 8));
        // With running disabled, IsEnableRun2TargetBase refuses the runner whatever the base.
        runner->SetEnableRun(true);
        return runner;
    }
    // The batter in his box and the runners on their bases, forced as those bases make them.
    void Occupy(const std::vector<Role>& runners) {
        // A force depends on which bases behind a runner are filled, so everybody is placed before
        // the forces are worked out once at the end.
        OnBase(Role::ePP_BATTER);
        for (Role role : runners) OnBase(role);
        AIFunc::RefreshForcePlayer();
    }
    // Moves the model alone. His current base, target and direction keep their values, so a test
    // has to set those itself.
    static void Place(RunnerAI* runner, Vector3 at) { runner->model()->SetPosition(at); }
    // The point on the line from one base to the next this far short of the next.
    static Vector3 ShortOf(B from, B to, float metres) {
        const Vector3 a = Utility::GetBasePos(from);
        const Vector3 b = Utility::GetBasePos(to);
        // Steps back from the target along the unit vector towards the starting base, so the
        // distance is measured from the target however long the leg is.
        return b + (a - b).Normalized() * metres;
    }
    static float TimeTo(const RunnerAI* runner, B base, bool nextBase) {
        // Measures from the runner's feet where he is now. The flag is handed on to the
        // calculation, so a test must pass the same value as the check it imitates.
        return AIFunc::CalcExpectedRunTime(runner, runner->FootPos(), Utility::GetBasePos(base), nextBase, false);
    }
};

// At a defence time equal to the runner's time less his bonus he stays; a hair more and he goes.
TEST_F(DecisionTest, ARunnerGoesOnlyWhenHisTimeLessBonusIsStrictlyBelowTheDefenceTime) {
    struct Case {
        const char* name;
        EnableRunCheck check;
        // A function instead of a finished runner: it is called after the fixture has been rebuilt
        // for the case, when the runner can be created in the current play.
        std::function<RunnerAI*(DecisionTest&)> arrange;
        B target;
        // His time less his bonus, computed as the check does.
        std::function<float(const RunnerAI*)> net;
    } cases[] = {
        {"a runner who has reached first and reserved second", EnableRunCheck::on_reach_base,
         [](DecisionTest& t) {
             RunnerAI* r = t.OnBase(Role::ePP_RUNNER_1B);
             return r;
         },
         B::Base2,
         [](const RunnerAI* r) {
             return TimeTo(r, B::Base2, true) - r->GetAttrib(ActorAttributeType::R_AddRun_Normal);
         }},
        {"the runner from first on a ground ball", EnableRunCheck::on_groundball,
         [](DecisionTest& t) {
             RunnerAI* r = t.OnBase(Role::ePP_RUNNER_1B);
             // A forced runner goes on a ground ball without any time check, so the force is taken
             // off to let the times decide.
             r->SetForce(false);
             // Gives the bonus a known value, so his net time is his running time less 0.3 s.
             SetAttrib(r, ActorAttributeType::R_AddTime_Groundball, 0.3f);
             return r;
         },
         B::Base2,
         [](const RunnerAI* r) {
             return TimeTo(r, B::Base2, false) - r->GetAttrib(ActorAttributeType::R_AddTime_Groundball);
         }},
        {"a runner rounding first with two outs, on to second", EnableRunCheck::not_reach_base_default,
         [](DecisionTest& t) {
             t.Info().SetOutCount(2);
             RunnerAI* r = t.OnBase(Role::ePP_BATTER);
             Offense().SetBaseRun(r, B::Base1, runner_reach::none, false);
             // He is sent to first and then put 4 m short of it, so his time has two parts: the
             // rest of this leg and the whole leg to second.
             Place(r, ShortOf(B::None, B::Base1, 4.0f));
             return r;
         },
         B::Base2,
         [](const RunnerAI* r) {
             const float first = TimeTo(r, B::Base1, false);
             // The second part is measured from base to base, since he will start it from first
             // and not from where he is now.
             const float on = AIFunc::CalcExpectedRunTime(r, Utility::GetBasePos(B::Base1), Utility::GetBasePos(B::Base2),
                                                          true, false);
             return first + on - r->GetAttrib(ActorAttributeType::R_AddRun_Normal);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rebuilds the fixture for each case so that no runner, out or defence time carries over.
        // googletest's own SetUp comes before the first pair and its TearDown after the last, so
        // the calls stay balanced.
        TearDown();
        SetUp();
        // Set after SetUp, which would otherwise put back the fixture's own control type.
        Info().SetOffenseControlType(MControlType::AI);
        RunnerAI* runner = c.arrange(*this);
        // Worked out before the defence time is set, because that time is derived from it. The
        // sums have to follow the check's own float arithmetic, as a difference in the last bit
        // would upset the test for equal times.
        const float net = c.net(runner);
        SetDefenceTime(c.target, net);
        EXPECT_FALSE(AIFunc::IsEnableRunAI(c.check, runner, false, true)) << "equal times";
        // The next float above his net time is the smallest possible margin, so this and the check
        // before it fix the comparison as strictly less.
        SetDefenceTime(c.target, std::nextafter(net, kNever));
        EXPECT_TRUE(AIFunc::IsEnableRunAI(c.check, runner, false, true)) << "the defence a hair slower";
        SetDefenceTime(c.target, net - 0.5f);
        EXPECT_FALSE(AIFunc::IsEnableRunAI(c.check, runner, false, true)) << "the defence faster";
    }
}

// A forced runner can be put out without a tag only at the base he is forced to. Sent on beyond
// it he must be tagged, so the defence's time there includes its tag; at his forced base it does
// not. The throw arrives a little before his time less his bonus, by less than the tag takes.
TEST_F(DecisionTest, AForcedRunnerSentBeyondHisForcedBaseIsJudgedAgainstATagThere) {
    struct Case {
        const char* name;
        EnableRunCheck check;
        std::function<RunnerAI*(DecisionTest&)> arrange;
        B target;
        std::function<float(const RunnerAI*)> net;
        // Whether he goes although the throw reaches the base slightly before his net time.
        bool go;
    } cases[] = {
        {"the batter rounding first, on to second", EnableRunCheck::not_reach_base_default,
         [](DecisionTest& t) {
             t.Info().SetOutCount(2);
             // With nobody on base Occupy creates the batter alone and forces him to first. That
             // is why this case uses it and not OnBase.
             t.Occupy({});
             RunnerAI* r = Offense().GetRunner(Role::ePP_BATTER);
             Offense().SetBaseRun(r, B::Base1, runner_reach::none, false);
             Place(r, ShortOf(B::None, B::Base1, 4.0f));
             return r;
         },
         B::Base2,
         [](const RunnerAI* r) {
             return TimeTo(r, B::Base1, false) +
                    AIFunc::CalcExpectedRunTime(r, Utility::GetBasePos(B::Base1), Utility::GetBasePos(B::Base2), true,
                                                false) -
                    r->GetAttrib(ActorAttributeType::R_AddRun_Normal);
         },
         true},
        {"the runner from second with a runner on first, rounding third, on to home",
         EnableRunCheck::not_reach_base_default,
         [](DecisionTest& t) {
             t.Info().SetOutCount(2);
             // The runner on first is needed to force the runner from second to third. Without him
             // the chain is broken and the precondition checked below would fail.
             t.Occupy({Role::ePP_RUNNER_1B, Role::ePP_RUNNER_2B});
             RunnerAI* r = Offense().GetRunner(Role::ePP_RUNNER_2B);
             Offense().SetBaseRun(r, B::Base3, runner_reach::none, false);
             Place(r, ShortOf(B::Base2, B::Base3, 4.0f));
             return r;
         },
         B::BaseH,
         [](const RunnerAI* r) {
             return TimeTo(r, B::Base3, false) +
                    AIFunc::CalcExpectedRunTime(r, Utility::GetBasePos(B::Base3), Utility::GetBasePos(B::BaseH), true,
                                                false) -
                    r->GetAttrib(ActorAttributeType::R_AddRun_Normal);
         },
         true},
        {"the batter running to first, his forced base", EnableRunCheck::on_reach_base,
         [](DecisionTest& t) {
             t.Occupy({});
             RunnerAI* r = Offense().GetRunner(Role::ePP_BATTER);
             // He is judged on first itself, the base he is forced to, so no tag is added and the
             // earlier throw holds him.
             Offense().SetBaseRun(r, B::Base1, runner_reach::none, false);
             Place(r, ShortOf(B::None, B::Base1, 4.0f));
             return r;
         },
         B::Base1,
         [](const RunnerAI* r) {
             return TimeTo(r, B::Base1, true) - r->GetAttrib(ActorAttributeType::R_AddRun_Normal);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Info().SetOffenseControlType(MControlType::AI);
        RunnerAI* runner = c.arrange(*this);
        // The whole test is about forced runners. If the arrangement lost the force, the first two
        // cases would pass for another reason.
        ASSERT_TRUE(runner->isForce());
        DBaseDefenseTimeInfo& plan =
            Defense().TIME_EXPECT_MANAGER()->TimeExpectPerBase[static_cast<size_t>(c.target)];
        plan.Init();
        // SetDefenceTime writes a tag play, so the plan is filled by hand as a throw. ReachTime is
        // then the arrival of the ball, and the tag is added where the runner needs one.
        plan.Type = DEFENSE_STATE_TYPE::Throw;
        plan.Base = c.target;
        // The throw arrives half a tag time early. If his net time were 10 s and the tag took 0.4
        // s, the ball would come at 9.8: too late at 10.2 when he must be tagged, in time when
        // touching the base is enough.
        plan.ReachTime = c.net(runner) - DDefine::Default_Tag_Ready_Time * 0.5f;
        EXPECT_EQ(AIFunc::IsEnableRunAI(c.check, runner, false, true), c.go);
    }
}

TEST_F(DecisionTest, AHomeRunSendsEveryRunnerOnWithoutATimeCheck) {
    RunnerAI* runner = OnBase(Role::ePP_RUNNER_2B);
    // With a defence time of 0 at both bases ahead no time check can pass, as the first
    // expectation confirms. The later ones can then only come from the home run.
    SetDefenceTime(B::Base3, 0.0f);
    SetDefenceTime(B::BaseH, 0.0f);
    EXPECT_FALSE(AIFunc::IsEnableRunAI(EnableRunCheck::on_reach_base, runner, false, false));
    Info().SetHitResult(Match::HitResult::Homerun);
    EXPECT_TRUE(AIFunc::IsEnableRunAI(EnableRunCheck::on_reach_base, runner, false, false));
    EXPECT_TRUE(AIFunc::IsEnableRunAI(EnableRunCheck::not_reach_base_default, runner, false, false));
    EXPECT_FALSE(AIFunc::IsEnableRunAI(EnableRunCheck::on_reach_base, nullptr, false, false)) << "no runner";
}

TEST_F(DecisionTest, ARunnerBoundForHomeCannotGoFurtherAndTheRunnerBehindHimTurnsBack) {
    RunnerAI* third = OnBase(Role::ePP_RUNNER_3B);
    RunnerAI* second = OnBase(Role::ePP_RUNNER_2B);
    // The leading runner has to be on his way home first. The follower is then moved up to third
    // and sent after him, which gives two runners bound for the same base.
    Offense().SetBaseRun(third, B::BaseH, runner_reach::none, false);
    second->SetCurrentBase(B::Base3);
    // A forced runner may not go back, so the force is removed to let him turn.
    second->SetForce(false);
    Offense().SetBaseRun(second, B::BaseH, runner_reach::none, false);
    ASSERT_EQ(second->targetBase(), B::BaseH);
    // The question has an effect beyond its answer: asking about the leading runner, who has no
    // base left, sends the runner behind him back to third.
    EXPECT_FALSE(AIFunc::IsEnableRunAI(EnableRunCheck::not_reach_base_default, third, false, false));
    EXPECT_EQ(second->targetBase(), B::Base3);
    EXPECT_EQ(second->currState(), S::turn);
}

TEST_F(DecisionTest, GroundBallShortcutsAndRules) {
    struct Case {
        const char* name;
        std::function<RunnerAI*(DecisionTest&)> arrange;
        // Passed as the last argument: true when the decision is taken at the hit, false when it
        // is taken later.
        bool isHitBall;
        bool go;
    } cases[] = {
        {"a forced runner", [](DecisionTest& t) { return t.OnBase(Role::ePP_RUNNER_1B); }, true, true},
        {"a stealing runner",
         [](DecisionTest& t) {
             RunnerAI* r = t.OnBase(Role::ePP_RUNNER_2B);
             r->SetIsSteal(true);
             return r;
         },
         true, true},
        {"the runner from third, runners on first and third, one out",
         [](DecisionTest& t) {
             t.OnBase(Role::ePP_RUNNER_1B);
             // The one difference from the next case is the out: with one out the runner from
             // third goes at once, with none he stays when the defence is in time.
             t.Info().SetOutCount(1);
             return t.OnBase(Role::ePP_RUNNER_3B);
         },
         true, true},
        {"the runner from third, runners on first and third, no out",
         [](DecisionTest& t) {
             t.OnBase(Role::ePP_RUNNER_1B);
             return t.OnBase(Role::ePP_RUNNER_3B);
         },
         true, false},
        {"the runner from second with nobody ahead and no margin",
         [](DecisionTest& t) { return t.OnBase(Role::ePP_RUNNER_2B); }, true, false},
        {"the runner from second with the runner ahead standing",
         [](DecisionTest& t) {
             // Gives him ample time at third, so it is the runner standing there who holds him
             // back.
             SetDefenceTime(B::Base3, 100.0f);
             t.OnBase(Role::ePP_RUNNER_3B);
             return t.OnBase(Role::ePP_RUNNER_2B);
         },
         true, false},
        {"the runner from second with the runner ahead running home",
         [](DecisionTest& t) {
             SetDefenceTime(B::Base3, 100.0f);
             RunnerAI* third = t.OnBase(Role::ePP_RUNNER_3B);
             // Changing the direction is enough to count as running home. The runner ahead is not
             // moved off his base.
             third->SetRunDirection(D::RunToH);
             return t.OnBase(Role::ePP_RUNNER_2B);
         },
         true, true},
        {"the runner from second after the hit with plenty of time",
         [](DecisionTest& t) {
             // The same 100 s as in the next case. The two differ in isHitBall, so time alone does
             // not send him once the moment of the hit has passed.
             SetDefenceTime(B::Base3, 100.0f);
             return t.OnBase(Role::ePP_RUNNER_2B);
         },
         false, false},
        {"the runner from second at the hit with plenty of time",
         [](DecisionTest& t) {
             SetDefenceTime(B::Base3, 100.0f);
             return t.OnBase(Role::ePP_RUNNER_2B);
         },
         true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Info().SetOffenseControlType(MControlType::AI);
        // Starts from a defence that is in time at each base ahead, so a runner can go only by a
        // shortcut. Arrange runs afterwards and may raise a time for its own case.
        for (B base : {B::Base2, B::Base3, B::BaseH}) SetDefenceTime(base, 0.0f);
        RunnerAI* runner = c.arrange(*this);
        AIFunc::RefreshForcePlayer();
        // Takes off any force from the stealing runner, so that the steal flag is what sends him.
        if (runner->isSteal()) runner->SetForce(false);
        EXPECT_EQ(AIFunc::IsEnableRunAI(EnableRunCheck::on_groundball, runner, false, c.isHitBall), c.go);
    }
}

TEST_F(DecisionTest, GroundBallRulesAskForAnAIOffence) {
    RunnerAI* runner = OnBase(Role::ePP_RUNNER_1B);
    runner->SetForce(false);
    // He is not forced and has 100 s to spare, which leaves the control type as the thing that
    // decides.
    SetDefenceTime(B::Base2, 100.0f);
    Info().SetOffenseControlType(MControlType::Player);
    EXPECT_FALSE(AIFunc::IsEnableRunAI(EnableRunCheck::on_groundball, runner, false, true));
    // Replay_Recording passes here as an AI offence does, while Player does not.
    Info().SetOffenseControlType(MControlType::Replay_Recording);
    EXPECT_TRUE(AIFunc::IsEnableRunAI(EnableRunCheck::on_groundball, runner, false, true));
}

TEST_F(DecisionTest, TagUpScenes) {
    struct Case {
        const char* name;
        B current;
        bool foul;
        // True when the question is asked on behalf of the runner behind. It lifts the need to be
        // back on the base, as the second case shows.
        bool nextRunnerCheck;
        bool reached;
        H type;
        bool tagUp;
    } cases[] = {
        {"a long easy fly, on his base", B::Base2, false, false, true, H::EasyOutfieldFly_Long, true},
        {"a hard outfield fly, asked for the runner behind", B::Base3, false, true, false, H::HardOutfieldFly, true},
        {"a long easy fly, not back on his base", B::Base2, false, false, false, H::EasyOutfieldFly_Long, false},
        {"a short easy fly", B::Base3, false, true, true, H::EasyOutfieldFly_Short, false},
        {"an infield fly", B::Base3, false, true, true, H::HardInfieldFly, false},
        {"a foul fly", B::Base3, true, true, true, H::EasyOutfieldFly_Long, false},
        {"the runner on first", B::Base1, false, true, true, H::EasyOutfieldFly_Long, false},
    };
    // One runner serves all cases. The answer follows the current base set in the loop and not his
    // role: placed on first, he has no tag-up scene.
    RunnerAI* runner = OnBase(Role::ePP_RUNNER_3B);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runner->SetCurrentBase(c.current);
        runner->SetBaseReach(c.reached);
        EXPECT_EQ(AIFunc::IsTagUpScene(runner, c.foul, c.nextRunnerCheck, c.type), c.tagUp);
    }
}

TEST_F(DecisionTest, TheRunnerFromSecondTagsUpOnlyWhenTheRunnerFromThirdMayToo) {
    Info().SetOffenseControlType(MControlType::AI);
    Info().SetHitBallCatchType(H::EasyOutfieldFly_Long, H::None);
    RunnerAI* second = OnBase(Role::ePP_RUNNER_2B);
    second->SetBaseReach(true);
    second->SetForce(false);
    // His own time at third is ample throughout, so the changes below come from the runner ahead
    // and from the type of fly.
    SetDefenceTime(B::Base3, 100.0f);
    EXPECT_TRUE(AIFunc::IsEnableRunAI(EnableRunCheck::on_flyball, second, false, false)) << "nobody ahead";

    RunnerAI* third = OnBase(Role::ePP_RUNNER_3B);
    third->SetForce(false);
    // With the defence in time at home the runner from third stays, and the runner from second
    // must then stay too, for all his margin at third.
    SetDefenceTime(B::BaseH, 0.0f);
    EXPECT_FALSE(AIFunc::IsEnableRunAI(EnableRunCheck::on_flyball, third, false, false));
    EXPECT_FALSE(AIFunc::IsEnableRunAI(EnableRunCheck::on_flyball, second, false, false)) << "third stays";
    SetDefenceTime(B::BaseH, 100.0f);
    EXPECT_TRUE(AIFunc::IsEnableRunAI(EnableRunCheck::on_flyball, third, false, false))
        << "the runner from third needs nobody, nor his own reach when asked for the runner behind";
    EXPECT_TRUE(AIFunc::IsEnableRunAI(EnableRunCheck::on_flyball, second, false, false));

    // The time home is still 100 s. The short fly alone rules out the tag-up.
    Info().SetHitBallCatchType(H::EasyOutfieldFly_Short, H::None);
    EXPECT_FALSE(AIFunc::IsEnableRunAI(EnableRunCheck::on_flyball, third, false, false)) << "a short fly";
}

// A runner two bases beyond his start when an outfield fly is judged is out only if it is caught:
// at the judging moment he waits with his start base reserved; a dropped fly leaves him safe.
TEST_F(DecisionTest, ARunnerTwoBasesBeyondHisStartIsOutOnlyWhenTheFlyIsCaught) {
    struct Case {
        const char* name;
        B current;
        bool caught;
        bool outAtTheCatch;
    } cases[] = {
        {"two beyond, caught", B::Base3, true, true},
        {"two beyond, dropped", B::Base3, false, false},
        {"one beyond, caught", B::Base2, true, false},
    };
    Info().SetOffenseControlType(MControlType::AI);
    Info().SetHitBallCatchType(H::EasyOutfieldFly_Long, H::None);
    Info().SetOutCount(0);
    OnBase(Role::ePP_BATTER);
    RunnerAI* runner = OnBase(Role::ePP_RUNNER_1B);
    // Distance is counted from the start base. From first, standing on third is two bases on and
    // standing on second is one.
    runner->SetStartBase(B::Base1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runner->SetCurrentBase(c.current);
        runner->SetBaseReach(true);
        // Runs before the catch is known, as in play. Keeping the two calls apart shows that the
        // out is given by the second one.
        AIFunc::OnExpectRunnerState();
        EXPECT_FALSE(runner->isOut()) << "out before anyone knows whether the fly is caught";
        AIFunc::OnCatchRunnerState(c.caught);
        EXPECT_EQ(runner->isOut(), c.outAtTheCatch);
        // The same runner is used for the next case, so his out is taken back.
        runner->SetOut(false);
    }
}

TEST_F(DecisionTest, WildPitchRunners) {
    Info().SetOffenseControlType(MControlType::AI);
    RunnerAI* third = OnBase(Role::ePP_RUNNER_3B);
    RunnerAI* second = OnBase(Role::ePP_RUNNER_2B);
    // Both forces are removed so that the answers come from times, steal flags and the runner
    // ahead.
    third->SetForce(false);
    second->SetForce(false);
    // Half a second is too short for the runner from third, while the runner from second has 100 s
    // at his base. What holds the latter is the runner in front of him.
    SetDefenceTime(B::BaseH, 0.5f);
    SetDefenceTime(B::Base3, 100.0f);
    EXPECT_FALSE(AIFunc::IsEnableRunAI(EnableRunCheck::on_wildPitch, third, false, false)) << "home is covered";
    EXPECT_FALSE(AIFunc::IsEnableRunAI(EnableRunCheck::on_wildPitch, second, false, false))
        << "the runner from second waits on the runner ahead";
    third->SetRunDirection(D::RunToH);
    EXPECT_TRUE(AIFunc::IsEnableRunAI(EnableRunCheck::on_wildPitch, second, false, false));
    // Back on his base with the home time still at 0.5 s, so the steal flag is what lets him go
    // next.
    third->SetRunDirection(D::OnBase3B);
    third->SetIsSteal(true);
    EXPECT_TRUE(AIFunc::IsEnableRunAI(EnableRunCheck::on_wildPitch, third, false, false)) << "a stealing runner";
    SetDefenceTime(B::BaseH, 100.0f);
    third->SetIsSteal(false);
    EXPECT_TRUE(AIFunc::IsEnableRunAI(EnableRunCheck::on_wildPitch, third, false, false)) << "time to score";
}

// The rule depends on type, outs and catch together: a long easy fly lets runners go with two outs
// but not with one, and a hard outfield fly until it is caught. The home run and the wild pitch
// give false.
TEST_F(DecisionTest, OverrunByTheKindOfBattedBall) {
    struct Case {
        H type;
        int outs;
        bool caught;
        bool go;
    } cases[] = {
        {H::OutfieldHit_Long, 0, false, true},  {H::OutfieldHit_Short, 1, false, true},
        {H::InfieldGroundHit, 0, false, true},  {H::EasyInfieldGround, 0, false, false},
        {H::EasyOutfieldFly_Long, 1, false, false}, {H::EasyOutfieldFly_Long, 2, false, true},
        {H::HardOutfieldFly, 0, false, true},   {H::HardOutfieldFly, 0, true, false},
        {H::HomeRun, 0, false, false},          {H::WildPitch, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.type) + " outs " + std::to_string(c.outs));
        // Each pass sets all three inputs, so no case depends on the one before it and the fixture
        // need not be rebuilt.
        Info().SetHitBallCatchType(c.type, H::None);
        Info().SetOutCount(c.outs);
        Offense().SetIsCatch(c.caught);
        EXPECT_EQ(AIFunc::IsEnableOverrun_HitBallType(), c.go);
    }
}

TEST_F(DecisionTest, WhoMayRunToABase) {
    // The other runner (if any) stands on his base first, then the runner asked about; the change
    // then applies to the play or to him.
    using Change = void (*)(DecisionTest&, RunnerAI*);
    constexpr auto kAsIs = [](DecisionTest&, RunnerAI*) {};
    struct Case {
        const char* name;
        // A runner standing on the target base blocks the runner from first on his way to second,
        // but not the batter-runner on his way to first.
        Role other;
        Role runner;
        Change change;
        B target;
        bool advance;
        bool may;
    } cases[] = {
        {"the batter-runner to first past the runner standing there", Role::ePP_RUNNER_1B, Role::ePP_BATTER, kAsIs,
         B::Base1, true, true},
        {"the runner from first to second with a runner standing there", Role::ePP_RUNNER_2B, Role::ePP_RUNNER_1B,
         kAsIs, B::Base2, true, false},
        {"the runner from second to third, nobody there", Role::ePP_NONE, Role::ePP_RUNNER_2B, kAsIs, B::Base3, true,
         true},
        {"before his steal has started", Role::ePP_NONE, Role::ePP_RUNNER_2B,
         [](DecisionTest&, RunnerAI* r) { r->SetStealDelay(0.5f); }, B::Base3, true, false},
        {"while running is held", Role::ePP_NONE, Role::ePP_RUNNER_2B,
         [](DecisionTest&, RunnerAI* r) { r->SetEnableRun(false); }, B::Base3, true, false},
        {"on a foul ball", Role::ePP_NONE, Role::ePP_RUNNER_2B,
         [](DecisionTest& t, RunnerAI*) { t.Info().SetFoul(true); }, B::Base3, true, false},
        {"a forced runner back to his base", Role::ePP_NONE, Role::ePP_RUNNER_1B,
         [](DecisionTest&, RunnerAI* r) { r->SetForce(true); }, B::Base1, false, false},
        {"a forced runner who must return", Role::ePP_NONE, Role::ePP_RUNNER_1B,
         [](DecisionTest&, RunnerAI* r) {
             // Both flags are set to show their order: the force alone forbids going back, and the
             // duty to return overrides it.
             r->SetForce(true);
             r->SetMustReturn(true);
         },
         B::Base1, false, true},
        {"a stealing runner back", Role::ePP_NONE, Role::ePP_RUNNER_1B,
         [](DecisionTest&, RunnerAI* r) { r->SetIsSteal(true); }, B::Base1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // The other runner is placed first, so that he is already on the target base when the
        // question is asked.
        if (c.other != Role::ePP_NONE) OnBase(c.other);
        RunnerAI* runner = OnBase(c.runner);
        c.change(*this, runner);
        // The function takes a runner's index and not the runner himself, so the role is converted
        // first.
        EXPECT_EQ(AIFunc::IsEnableRun2TargetBase(AIFunc::ConvertPositionToRunnerIndex(runner->playerRole()), c.target,
                                                 c.advance),
                  c.may);
    }
}

TEST_F(DecisionTest, TwoRunnersHeadingHomeDoNotBlockEachOther) {
    RunnerAI* third = OnBase(Role::ePP_RUNNER_3B);
    RunnerAI* second = OnBase(Role::ePP_RUNNER_2B);
    Offense().SetBaseRun(third, B::BaseH, runner_reach::none, false);
    // Puts the runner from second on third as if he had just arrived, with a duty to return. The
    // leading runner has left for home.
    second->SetCurrentBase(B::Base3);
    second->SetTargetBase(B::Base3, true);
    second->SetMustReturn(true);
    // Index 2 is the runner from second: the slot goes with where he began the play, not with the
    // base he has reached.
    EXPECT_TRUE(AIFunc::IsEnableRun2TargetBase(2, B::BaseH, true));
    EXPECT_TRUE(second->isMustReturn()) << "kept when another runner heads home";
    // A base he already targets is refused, so an order for it cannot start the same run twice.
    EXPECT_TRUE(AIFunc::IsEnableRun2TargetBase(2, B::Base3, true) == false) << "the base he targets";
}

TEST_F(DecisionTest, UserOrdersCountOnlyNearEnoughOrFarEnough) {
    // Both lengths come from the table, so the cases are placed half a metre to either side of
    // them and go on working when the rows change.
    const float advance = DefaultRunnerConstTBL::GetData(DefaultRunnerConstType::Advance_Input_Length);
    const float back = DefaultRunnerConstTBL::GetData(DefaultRunnerConstType::ReturnInputLength);
    ASSERT_GT(advance, 0.0f);
    ASSERT_GT(back, 0.0f);
    struct Case {
        const char* name;
        bool isAdvance;
        // His distance from second, the base he is running to. An advance counts when this is
        // short enough, a return when it is long enough.
        float shortOfSecond;
        B target;
        B reserve;
    } cases[] = {
        {"on to third just inside the advance length", true, advance - 0.5f, B::Base2, B::Base3},
        {"on to third just outside it", true, advance + 0.5f, B::Base2, B::Base2},
        {"back to first far from second", false, back + 0.5f, B::Base1, B::Base1},
        {"back to first too near second", false, back - 0.5f, B::Base2, B::Base2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        RunnerAI* runner = OnBase(Role::ePP_RUNNER_1B);
        Offense().SetBaseRun(runner, B::Base2, runner_reach::none, false);
        // A forced runner may not turn back, so the return cases need him free.
        runner->SetForce(false);
        Place(runner, ShortOf(B::Base1, B::Base2, c.shortOfSecond));
        AIFunc::IsEnableRunManual(c.isAdvance ? 3 : 1, c.isAdvance);
        // An accepted advance changes only the reserved base, as he must still reach second first.
        // An accepted return moves target and reserve both to first. A refused order leaves both
        // at second.
        EXPECT_EQ(runner->targetBase(), c.target);
        EXPECT_EQ(runner->reserveBase(), c.reserve);
    }
}

TEST_F(DecisionTest, UserAdvanceFromABase) {
    RunnerAI* runner = OnBase(Role::ePP_RUNNER_2B);
    // While he is held the order is dropped, not stored: after the release it has to be given
    // again before he runs.
    runner->SetCatchHold(true);
    AIFunc::Verify_Advance(B::Base3);
    EXPECT_EQ(runner->currState(), S::wait) << "held for the catch";
    runner->SetCatchHold(false);
    AIFunc::Verify_Advance(B::Base3);
    EXPECT_EQ(runner->currState(), S::run);
    EXPECT_EQ(runner->targetBase(), B::Base3);
}

TEST_F(DecisionTest, ForcedRunnersByOccupiedBases) {
    struct Case {
        const char* name;
        std::vector<Role> runners;
        // Indexed by slot, from the batter to the runner on third. A runner is forced when the
        // bases behind him are all filled, so with first and third occupied the gap at second
        // frees the runner on third.
        std::array<bool, 4> forced;
    } cases[] = {
        {"nobody on", {}, {true, false, false, false}},
        {"first", {Role::ePP_RUNNER_1B}, {true, true, false, false}},
        {"first and second", {Role::ePP_RUNNER_1B, Role::ePP_RUNNER_2B}, {true, true, true, false}},
        {"second and third", {Role::ePP_RUNNER_2B, Role::ePP_RUNNER_3B}, {true, false, false, false}},
        {"first and third", {Role::ePP_RUNNER_1B, Role::ePP_RUNNER_3B}, {true, true, false, false}},
        {"bases loaded", {Role::ePP_RUNNER_1B, Role::ePP_RUNNER_2B, Role::ePP_RUNNER_3B}, {true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Occupy(c.runners);
        for (int slot = 0; slot <= 3; ++slot)
            if (const RunnerAI* runner = Offense().GetRunner(slot)) {
                EXPECT_EQ(runner->isForce(), c.forced[slot]) << slot;
            }
    }
}

TEST_F(DecisionTest, ForcesAfterAnOutAndDuringAWildPitch) {
    RunnerAI* batter = OnBase(Role::ePP_BATTER);
    RunnerAI* first = OnBase(Role::ePP_RUNNER_1B);
    RunnerAI* second = OnBase(Role::ePP_RUNNER_2B);
    RunnerAI* third = OnBase(Role::ePP_RUNNER_3B);
    AIFunc::RefreshForcePlayer();
    // No refresh is called before the next expectations, so marking him out has to update the
    // forces itself. With first gone, nobody pushes the runners on second and third.
    first->SetOut(true);
    EXPECT_TRUE(batter->isForce()) << "the runner behind keeps his force";
    EXPECT_FALSE(second->isForce());
    EXPECT_FALSE(third->isForce());

    AIFunc::RefreshForcePlayer();
    // The wild pitch is described by the flag and the catch type together. The refresh in play
    // then leaves the batter as the one forced runner, although second and third are occupied.
    Info().SetStealOrHoldOrWildPitch(true);
    Info().SetHitBallCatchType(H::WildPitch, H::None);
    AIFunc::RefreshForcePlayer_InPlay(Role::ePP_RUNNER_2B, false);
    EXPECT_TRUE(batter->isForce());
    for (const RunnerAI* runner : {first, second, third}) EXPECT_FALSE(runner->isForce());
}

// Pitch-time running.

TEST_F(DecisionTest, StealsStartOnlyBehindAStealingRunnerAhead) {
    struct Case {
        // The runner from first can steal only if second is being vacated, so his flag alone is
        // not enough while the runner there stays.
        const char* name;
        bool firstSteals;
        bool secondSteals;
        bool pickOff;
        S first;
        S second;
    } cases[] = {
        {"only the runner from first flagged", true, false, false, S::lead, S::lead},
        {"both flagged", true, true, false, S::steal, S::steal},
        {"a pick-off with nobody flagged", false, false, true, S::wait, S::wait},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        RunnerAI* first = OnBase(Role::ePP_RUNNER_1B);
        RunnerAI* second = OnBase(Role::ePP_RUNNER_2B);
        Info().SetIsSteal(StealType::Base1ToBase2, c.firstSteals);
        Info().SetIsSteal(StealType::Base2ToBase3, c.secondSteals);
        // Set although third is empty, to show that a flag without a runner is cleared.
        Info().SetIsSteal(StealType::Base3ToBaseH, true);
        Info().SetStealDelayTime(StealType::Base1ToBase2, 0.3f);
        Info().SetStealDelayTime(StealType::Base2ToBase3, 0.2f);
        // A value other than 0, so that the reset at the start of the throwing motion can be seen.
        Offense().curTime = 4.0f;
        AIFunc::OnPitcherThrowMotionStart(c.pickOff);
        EXPECT_EQ(Offense().curTime, 0.0f);
        EXPECT_EQ(first->currState(), c.first);
        EXPECT_EQ(second->currState(), c.second);
        EXPECT_FALSE(Info().GetIsSteal(StealType::Base3ToBaseH)) << "no runner on third";
        if (c.first == S::steal) {
            // Each runner gets the delay of his own steal and not a shared one.
            EXPECT_FLOAT_EQ(first->stealDelay(), 0.3f);
            EXPECT_FLOAT_EQ(second->stealDelay(), 0.2f);
            // A stealing runner loses his force, and the offence records him as the one heading
            // for second.
            EXPECT_FALSE(first->isForce());
            EXPECT_EQ(Offense().GetRunnerAheadToBase(B::Base2), Role::ePP_RUNNER_1B);
            EXPECT_TRUE(Offense().isStealScene);
        }
        // He falls back to a lead and his flag is withdrawn, so later code does not take him for a
        // stealer.
        if (c.firstSteals && !c.secondSteals) {
            EXPECT_FALSE(Info().GetIsSteal(StealType::Base1ToBase2));
        }
    }
}

TEST_F(DecisionTest, APickOffStartsTheStealersWithTheHoldDelay) {
    RunnerAI* first = OnBase(Role::ePP_RUNNER_1B);
    Info().SetIsSteal(StealType::Base1ToBase2, true);
    Info().SetStealDelayTime(StealType::Base1ToBase2, 0.3f);
    // On a pick-off the hold delay replaces the steal's own delay, so he starts at 0 s and not at
    // 0.3 s.
    Info().RunnerHoldDelay = 0.0f;
    AIFunc::OnPitcherThrowMotionStart(true);
    EXPECT_EQ(first->currState(), S::steal);
    EXPECT_FLOAT_EQ(first->stealDelay(), 0.0f);
}

TEST_F(DecisionTest, NoStealFlagAtTwoOutsAndAFullCount) {
    struct Case {
        // The flag is refused when two outs, two strikes and three balls come together. The next
        // three rows each lower one of these numbers by one, and the steal is allowed again.
        int outs, strikes, balls;
        bool steal;
    } cases[] = {{2, 2, 3, false}, {1, 2, 3, true}, {2, 1, 3, true}, {2, 2, 2, true}, {0, 0, 0, true}};
    for (const Case& c : cases) {
        Info().SetOutCount(c.outs);
        Info().SetStrikeCount(c.strikes);
        Info().SetBallCount(c.balls);
        EXPECT_EQ(AIFunc::IsStealScene(), c.steal) << c.outs << c.strikes << c.balls;
    }
}

TEST_F(DecisionTest, WalksAndHitByPitch) {
    struct Case {
        const char* name;
        std::vector<Role> runners;
        Role stealer;
        bool hbp;
        // The bases slots 0..3 are bound for afterwards (-1 no runner), and who moved up.
        std::array<int, 4> bases;
        // The runners pushed on by the award. The runner from second who steals on a walk is also
        // bound for third, but by his own run, so he counts as not moved.
        std::array<bool, 4> moved;
    } cases[] = {
        {"a walk with the bases loaded",
         {Role::ePP_RUNNER_1B, Role::ePP_RUNNER_2B, Role::ePP_RUNNER_3B}, Role::ePP_NONE, false, {1, 2, 3, 4},
         {true, true, true, true}},
        {"a walk with runners on first and third", {Role::ePP_RUNNER_1B, Role::ePP_RUNNER_3B}, Role::ePP_NONE, false,
         {1, 2, -1, 3}, {true, true, false, false}},
        {"a hit-by-pitch, the runner from second stealing, first empty", {Role::ePP_RUNNER_2B}, Role::ePP_RUNNER_2B,
         true, {1, -1, 2, -1}, {true, false, false, false}},
        {"a walk, the runner from second stealing, first empty", {Role::ePP_RUNNER_2B}, Role::ePP_RUNNER_2B, false,
         {1, -1, 3, -1}, {true, false, false, false}},
        {"a walk, the runner from first stealing", {Role::ePP_RUNNER_1B}, Role::ePP_RUNNER_1B, false, {1, 2, -1, -1},
         {true, true, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Occupy(c.runners);
        // For the cases without a stealer GetRunner yields null and the block is skipped.
        if (RunnerAI* stealer = Offense().GetRunner(c.stealer)) {
            AIFunc::SetStealState(c.stealer, true, 0.0f);
            // A few steps carry him from the steal state into running, so that the award meets a
            // runner who has left his base.
            Step(5);
            ASSERT_EQ(stealer->currState(), S::run) << "under way";
        }
        AIFunc::OnBaseOnBalls(c.hbp);
        for (int slot = 0; slot <= 3; ++slot) {
            const RunnerAI* runner = Offense().GetRunner(slot);
            // Skips slots marked as empty before the runner is used.
            if (c.bases[slot] < 0) continue;
            ASSERT_NE(runner, nullptr) << slot;
            EXPECT_EQ(static_cast<int>(runner->targetBase()), c.bases[slot]) << slot;
            // Scoring needs both: he was pushed on and he started from third. With first and third
            // occupied the gap at second leaves the runner on third where he is.
            EXPECT_EQ(runner->isScore(), c.moved[slot] && slot == 3) << slot;
            if (c.moved[slot]) {
                // The standing direction of the awarded base: bound for second, he shows 2 + 8 =
                // 10, OnBase2B.
                EXPECT_EQ(static_cast<int>(runner->runState()), c.bases[slot] + 8) << slot;
                EXPECT_TRUE(runner->isBaseReach()) << slot;
            }
        }
        // After a hit-by-pitch a stealer who is not pushed on is stopped and belongs to second
        // again. On a walk he may run on to third.
        if (c.hbp && c.stealer != Role::ePP_NONE) {
            EXPECT_EQ(Offense().GetRunner(c.stealer)->currState(), S::movestop);
        }
        if (c.moved[3]) {
            // The animation parameter for the end of the run is set for the runner forced home.
            EXPECT_EQ(Int(Offense().GetRunner(3), "nEndType"), static_cast<int>(runner_reach::base4_normal));
        }
    }
}

// Ball four on a wild pitch: the walk awards the batter first before the runners run; the batter
// then runs to first, the base he was given, and the play can end.
TEST_F(DecisionTest, ABatterAwardedFirstOnAWildPitchRunsToFirstAndStopsThere) {
    // Nobody else is on base, so no other runner can keep the play open at the end.
    Occupy({});
    RunnerAI* batter = Offense().GetRunner(0);
    ASSERT_NE(batter, nullptr);
    AIFunc::OnBaseOnBalls(false);
    // The award makes his direction say that he is on first while his current base is still None.
    // Code that reads only one of the two would misjudge him.
    ASSERT_EQ(batter->runState(), D::OnBase1B);
    ASSERT_EQ(batter->currentBase(), B::None) << "awarded, not there yet";
    // Starting to run has to turn the standing direction back into a running one, or he would
    // count as arrived and never cover the way.
    Offense().SetRunnerState(batter, S::run);
    EXPECT_EQ(batter->runState(), D::RunTo1B);
    // Eight simulated seconds, enough for him to reach first and come to rest.
    StepFor(8.0f);
    EXPECT_EQ(batter->currentBase(), B::Base1);
    EXPECT_TRUE(AIFunc::IsRunnerTurnEnd()) << "no one runs any more";
}

TEST_F(DecisionTest, GroundDoubleHomeRunAndTheEndsOfAPlay) {
    RunnerAI* batter = OnBase(Role::ePP_BATTER);
    RunnerAI* first = OnBase(Role::ePP_RUNNER_1B);
    RunnerAI* second = OnBase(Role::ePP_RUNNER_2B);
    // Each runner is given two bases from where he began: the batter gets second, the runner from
    // first third, and the runner from second scores.
    AIFunc::OnGroundDouble();
    EXPECT_EQ(batter->targetBase(), B::Base2);
    EXPECT_EQ(batter->runState(), D::OnBase2B);
    EXPECT_EQ(first->targetBase(), B::Base3);
    EXPECT_EQ(first->runState(), D::OnBase3B);
    EXPECT_FALSE(first->isScore());
    EXPECT_TRUE(second->isScore());
    EXPECT_EQ(second->runState(), D::OnBaseH);
    EXPECT_EQ(second->targetBase(), B::BaseH);

    Info().SetOutCount(1);
    // Renumbers the runners by the base they hold, which prepares the next batter. The slot of a
    // batter who reached second changes from 0 to 2, and his old slot is emptied.
    AIFunc::OnTurnEnd();
    EXPECT_EQ(Offense().GetRunner(2), batter) << "the batter-runner now holds the slot of second";
    EXPECT_EQ(Offense().GetRunner(3), first);
    EXPECT_EQ(Offense().GetRunner(0), nullptr);
    EXPECT_EQ(Offense().GetRunner(1), nullptr);
    EXPECT_FALSE(second->model()->sceneObject->ActiveSelf()) << "the scorer left the field";
}

TEST_F(DecisionTest, AHomeRunScoresEveryoneAndHidesTheRunners) {
    RunnerAI* batter = OnBase(Role::ePP_BATTER);
    RunnerAI* third = OnBase(Role::ePP_RUNNER_3B);
    // The home run comes in two calls. The hit already sets how the run from third ends, while
    // scores, bases and visibility follow in OnHomerun.
    AIFunc::OnHitHomerun();
    EXPECT_EQ(Int(third, "nEndType"), static_cast<int>(runner_reach::base4_normal));
    AIFunc::OnHomerun();
    for (const RunnerAI* runner : {batter, third}) {
        EXPECT_TRUE(runner->isScore());
        EXPECT_EQ(runner->runState(), D::OnBaseH);
        EXPECT_EQ(runner->targetBase(), B::BaseH);
    }
    // The batter scores like the others but his model stays visible and waits.
    EXPECT_FALSE(third->model()->sceneObject->ActiveSelf());
    EXPECT_TRUE(batter->model()->sceneObject->ActiveSelf());
    EXPECT_EQ(batter->currState(), S::wait);
    // The two scorers are the batter and the runner from third.
    EXPECT_EQ(AIFunc::GetRunnerCount(RunnerCountType::score), 2);
}

TEST_F(DecisionTest, TheThirdOutAndTheInningChangeSendTheRunnersToTheDugout) {
    RunnerAI* batter = OnBase(Role::ePP_BATTER);
    RunnerAI* second = OnBase(Role::ePP_RUNNER_2B);
    Info().SetOutCount(2);
    // The call reads the out count and does not raise it, so the test sets it first. At two outs
    // the runner stays.
    AIFunc::OnStrikeOut();
    EXPECT_EQ(second->currState(), S::wait) << "two outs";
    Info().SetOutCount(3);
    AIFunc::OnStrikeOut();
    EXPECT_EQ(second->currState(), S::moveDugout);
    EXPECT_EQ(batter->currState(), S::wait) << "the batter walks off by his own motion";
    // The inning change also takes the batter, whom the strikeout left standing.
    AIFunc::OnChangeInning();
    EXPECT_EQ(batter->currState(), S::moveDugout);
    EXPECT_EQ(second->currState(), S::moveDugout);
}

TEST_F(DecisionTest, FakeStealLeadsAndLeadsReturnAfterThePitch) {
    RunnerAI* first = OnBase(Role::ePP_RUNNER_1B);
    RunnerAI* second = OnBase(Role::ePP_RUNNER_2B);
    RunnerAI* third = OnBase(Role::ePP_RUNNER_3B);
    for (RunnerAI* runner : {first, second, third}) runner->SetRunnerState(S::lead, 0.0f, false);
    // The lead type is kept as an animation parameter. Types 3, 2 and 3 show that type 3 sends the
    // runner from first back, type 2 does not do so for the runner from second, and at third even
    // type 3 has no effect.
    AniParamFunc::SetInt(first->GetActor(), "LeadType", 3);
    AniParamFunc::SetInt(second->GetActor(), "LeadType", 2);
    AniParamFunc::SetInt(third->GetActor(), "LeadType", 3);
    AIFunc::FakeStealAction();
    EXPECT_EQ(first->currState(), S::returnbase);
    EXPECT_EQ(second->currState(), S::lead);
    EXPECT_EQ(third->currState(), S::lead) << "the runner from third never fakes";
    // He is still in his lead, so without the steal flag he would be sent back like the runner
    // from third.
    second->SetIsSteal(true);
    AIFunc::SetRunnerLeadReturn();
    EXPECT_EQ(second->currState(), S::lead) << "a stealing runner keeps going";
    EXPECT_EQ(third->currState(), S::returnbase);
}

TEST_F(DecisionTest, APickOffThrowHoldsItsRunnerAndSendsTheOthersBack) {
    RunnerAI* first = OnBase(Role::ePP_RUNNER_1B);
    RunnerAI* second = OnBase(Role::ePP_RUNNER_2B);
    // The base the throw goes to must be known before the two calls, as the second one uses it to
    // tell the held runner from the others.
    Info().HoldBase = B::Base1;
    AIFunc::OnHold_RunnerSet();
    EXPECT_EQ(first->currState(), S::lead);
    EXPECT_EQ(second->currState(), S::lead);
    // Both runners lead until now. The one at the hold base changes to hold, the other goes back
    // to his base.
    AIFunc::OnHold_RunnerRun();
    EXPECT_EQ(first->currState(), S::hold);
    EXPECT_EQ(second->currState(), S::returnbase);
}

// The batter.

TEST_F(DecisionTest, SwingAndStepTimes) {
    using T = RunnerMotionConstType;
    // The expected times are read from the same table, so the test checks which row is picked for
    // zone and hand and not the numbers in it.
    auto row = [](T type) { return RunnerMotionConstTBL::GetData(type); };
    struct Case {
        const char* name;
        batter_swing swing;
        // A normal swing picks its row by this zone, and outside the zone or with none it takes 0
        // s. The power swing has one row and gets its time even outside the zone.
        strikezoneArea zone;
        bool left;
        float time;
    } cases[] = {
        {"a normal swing, top left, right-handed", batter_swing::hit_normal, strikezoneArea::top_left, false,
         row(T::time_top_left_swing_R)},
        {"a normal swing, bottom right, left-handed", batter_swing::hit_normal, strikezoneArea::bottom_right, true,
         row(T::time_bottom_right_swing_L)},
        {"a normal swing, middle, left-handed", batter_swing::hit_normal, strikezoneArea::mid_center, true,
         row(T::time_mid_center_swing_L)},
        {"a normal swing outside the zone", batter_swing::hit_normal, strikezoneArea::out_top_left, false, 0.0f},
        {"a normal swing, no zone", batter_swing::hit_normal, strikezoneArea::none, false, 0.0f},
        {"a power swing", batter_swing::hit_power, strikezoneArea::out_top_left, false, row(T::time_power_swing)},
        {"a bunt", batter_swing::bunt_swing, strikezoneArea::mid_center, false, row(T::time_bunt_swing)},
        {"a miss", batter_swing::miss, strikezoneArea::mid_center, false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Info().SetStrikezoneType(c.zone);
        EXPECT_FLOAT_EQ(AIFunc::GetSwingTime(c.swing, c.left), c.time);
        // For the swing step the general function must give the same time as GetSwingTime. The
        // step alone selects what is asked, and the argument before the hand matters at the hit
        // step.
        EXPECT_FLOAT_EQ(AIFunc::GetHitStepTime(batter_hitstep::swing, c.swing, false, c.left), c.time);
    }
    // Without this an empty table would go unnoticed, since 0 would then match 0 in the cases
    // above.
    EXPECT_GT(row(T::time_top_left_swing_R), 0.0f) << "the rows are read";
    // True as the third argument selects the bunt's row for the hit step.
    EXPECT_FLOAT_EQ(AIFunc::GetHitStepTime(batter_hitstep::hit, batter_swing::hit_normal, true, false),
                    row(T::time_bunt_hit));
    EXPECT_FLOAT_EQ(AIFunc::GetHitStepTime(batter_hitstep::hit, batter_swing::hit_normal, false, false),
                    row(T::time_hit));
    EXPECT_FLOAT_EQ(AIFunc::GetHitStepTime(batter_hitstep::ready, batter_swing::hit_normal, false, false),
                    row(T::time_hit_ready));
    EXPECT_FLOAT_EQ(AIFunc::GetHitStepTime(batter_hitstep::cancel, batter_swing::hit_normal, false, false), 0.0f);
}

TEST_F(DecisionTest, TheBatterRunIsScheduledFromTheStepThatNeedsNoRewind) {
    struct Case {
        const char* name;
        batter_hitstep step;
        bool rewind;
        // The option switches rewinding off when set, so true means no rewind. The run is then
        // scheduled from the hit step, otherwise from the rewind's swing step.
        bool noRewindOption;
        bool hit;
        bool foul;
        batter_swing swing;
        bool run;
    } cases[] = {
        {"the rewind's swing step", batter_hitstep::swing, true, false, true, false, batter_swing::hit_normal, true},
        {"the hit step with rewinding on", batter_hitstep::hit, false, false, true, false, batter_swing::hit_normal,
         false},
        {"the hit step with rewinding off", batter_hitstep::hit, false, true, true, false, batter_swing::hit_normal,
         true},
        {"a foul", batter_hitstep::swing, true, false, true, true, batter_swing::hit_normal, false},
        {"no contact", batter_hitstep::swing, true, false, false, false, batter_swing::miss, false},
        {"a home-run swing on rewind", batter_hitstep::swing, true, false, true, false, batter_swing::hit_homerun_1,
         false},
        {"a home-run swing with rewinding off", batter_hitstep::hit, false, true, true, false,
         batter_swing::hit_homerun_2, false},
        {"the ready step", batter_hitstep::ready, true, true, true, false, batter_swing::hit_normal, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        OnBase(Role::ePP_BATTER);
        // Set after the fixture has been rebuilt and before the step, which reads it to decide
        // whether to schedule the run.
        if (c.noRewindOption) Instance::OPTION->SetFlag(Option::Flag::Disable_HitRewind);
        Info().SetHit(c.hit);
        Info().SetFoul(c.foul);
        Info().SetSwingType(c.swing);
        Info().SetStrikezoneType(strikezoneArea::mid_center);
        AIFunc::SetBatterHitStep(c.step, c.rewind);
        // The run is a delayed call looked up by name, so the test sees that it is scheduled and
        // not that it has happened. It takes a fair hit and a swing that is not a home-run swing.
        EXPECT_EQ(DInvokeManager::IsInvoking("offense_OnRun"), c.run);
        // The hit callback depends on the step alone: it is scheduled in the hit step even when
        // the run is not.
        EXPECT_EQ(DInvokeManager::IsInvoking("offense_OnHit"), c.step == batter_hitstep::hit);
    }
}

TEST_F(DecisionTest, TheBatterClearsTheBoxWithASignForTheRunnerFromThird) {
    struct Case {
        const char* name;
        bool third;
        // The direction given to the runner from third, which chooses the sign. In the first case
        // there is no such runner and the value is not used.
        D state;
        Batter_ClearBox clear;
    } cases[] = {
        {"nobody on third", false, D::None, Batter_ClearBox::Clear_Normal},
        {"the runner from third running home", true, D::RunToH, Batter_ClearBox::Clear_RunSign},
        {"the runner from third on his base", true, D::OnBase3B, Batter_ClearBox::Clear_StopSign},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        RunnerAI* batter = OnBase(Role::ePP_BATTER);
        if (c.third) OnBase(Role::ePP_RUNNER_3B)->SetRunDirection(c.state);
        AIFunc::SetBatterOnWildPitch();
        // The event number is the same in all three cases. The detail value beside it carries the
        // kind of clearing.
        EXPECT_EQ(Int(batter, "nEventType"), 9);
        EXPECT_EQ(Int(batter, "nEventDetailType"), static_cast<int>(c.clear));
    }
}

// Catch types and the catcher.

class CatchTypeTest : public RunnerFixture {
protected:
    void SetUp() override {
        RunnerFixture::SetUp();
        NoDefenceTimes();
        // Puts a fielder in each of the nine positions, because Decide looks the catching fielder
        // up by his role.
        for (int role = 1; role <= 9; ++role) Make(static_cast<Role>(role), role, true);
    }
    static void Decide(Role fielder, DEFENSE_HIT_CATCH_TYPE type, Vector3 at) {
        DHitCatchManager& catches = *Defense().HIT_CATCH_MANAGER();
        // A new object replaces the old one and frees it, so no field of an earlier case remains.
        catches.Info = std::make_unique<DHitCatchInfo>();
        catches.Info->Player = Instance::GetDPlayer(fielder);
        catches.Info->Type = type;
        catches.Info->Position = at;
        // Set last, once the catch is complete. While it is false Decide_Hit_Catch_Type reports a
        // home run, whatever the info holds.
        catches.SetupDone = true;
    }
};

TEST_F(CatchTypeTest, BattedBallCatchTypes) {
    using T = DEFENSE_HIT_CATCH_TYPE;
    // Flies and grounders are measured from different points: an easy outfield fly from the
    // origin, an outfielder's grounder from second base.
    const Vector3 second = Utility::GetBasePos(B::Base2);
    const Vector3 up(0, 0, 1);
    struct Case {
        const char* name;
        // The same kind of catch gives an infield or an outfield type depending on who makes it,
        // so fielder and kind vary together.
        Role fielder;
        T type;
        // The limit for a long fly is passed only beyond 55 m: exactly 55 is short, 56 is long. An
        // outfielder's line drive is short even some 89 m out. A fumbled fly or grounder keeps the
        // type of its clean version.
        Vector3 at;
        H result;
    } cases[] = {
        {"an infielder's easy fly", Role::ePP_SS, T::Fly_Easy, Vector3(-10, 0, 30), H::EasyInfieldFly},
        {"an outfielder's easy fly exactly 55 m out", Role::ePP_CF, T::Fly_Easy, up * 55.0f, H::EasyOutfieldFly_Short},
        {"an outfielder's easy fly 56 m out", Role::ePP_CF, T::Fly_Easy, up * 56.0f, H::EasyOutfieldFly_Long},
        {"an infielder's tough fly", Role::ePP_2B, T::Fly_Tough, Vector3(10, 0, 30), H::HardInfieldFly},
        {"an outfielder's dynamic fly", Role::ePP_LF, T::Fly_Dynamic, Vector3(-30, 0, 60), H::HardOutfieldFly},
        {"an infielder's line drive", Role::ePP_3B, T::Fly_Linedrive, Vector3(-15, 0, 25), H::InfieldLineDrive},
        {"an outfielder's line drive far out", Role::ePP_RF, T::Fly_Linedrive, Vector3(40, 0, 80),
         H::EasyOutfieldFly_Short},
        {"an infielder's easy grounder", Role::ePP_2B, T::Ground_Easy, Vector3(8, 0, 30), H::EasyInfieldGround},
        {"an infielder's tough grounder", Role::ePP_SS, T::Ground_Tough, Vector3(-8, 0, 30), H::HardInfieldGround},
        {"an outfielder's grounder 55.1 m from second", Role::ePP_CF, T::Ground_Easy, second + up * 55.1f,
         H::OutfieldHit_Long},
        {"an outfielder's grounder 54 m from second", Role::ePP_CF, T::Ground_Dynamic, second + up * 54.0f,
         H::OutfieldHit_Short},
        {"a fumbled tough grounder to the shortstop", Role::ePP_SS, T::Ground_Tough_Fumble, Vector3(-8, 0, 30),
         H::HardInfieldGround},
        {"a fumbled easy fly to centre", Role::ePP_CF, T::Fly_Easy_Fumble, up * 70.0f, H::EasyOutfieldFly_Long},
        {"a plain fumble", Role::ePP_SS, T::Catch_Fumble, Vector3(-8, 0, 30), H::None},
        {"no kind", Role::ePP_SS, T::None, Vector3(-8, 0, 30), H::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Decide(c.fielder, c.type, c.at);
        EXPECT_EQ(AIFunc::Decide_Hit_Catch_Type(), c.result);
    }
    // The info of the last case is still there, so this shows that the flag alone decides.
    Defense().HIT_CATCH_MANAGER()->SetupDone = false;
    EXPECT_EQ(AIFunc::Decide_Hit_Catch_Type(), H::HomeRun) << "no catch decided";
}

TEST_F(CatchTypeTest, WithoutAFirstBounceTheRunnersReactToTheTypeItself) {
    // The decided catch is a tough grounder, yet the other types passed below come back unchanged
    // too, so the answer follows the argument and not this catch.
    Decide(Role::ePP_SS, DEFENSE_HIT_CATCH_TYPE::Ground_Tough, Vector3(-8, 0, 30));
    for (H type : {H::HardInfieldGround, H::OutfieldHit_Short, H::EasyOutfieldFly_Long})
        EXPECT_EQ(AIFunc::Hit_Catch_Type_First_Decision(type), type);
}

TEST_F(CatchTypeTest, TheCatcherBlocksByHisChanceUnlessWildPitchesAreOff) {
    DPlayer* catcher = Instance::GetDPlayer(Role::ePP_C);
    ASSERT_NE(catcher, nullptr);
    // A fixed seed makes the draws, and with them the count below, the same on each run.
    engine::Random::InitState(7);
    // The two ends are exact: 0 never blocks and 1 always does, which 20 draws each would show if
    // a boundary were off.
    catcher->SetCatcher_Block_Probability(0.0f);
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(AIFunc::CalcWildPitchCatcherBlock());
    catcher->SetCatcher_Block_Probability(1.0f);
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(AIFunc::CalcWildPitchCatcherBlock());
    catcher->SetCatcher_Block_Probability(0.5f);
    int blocks = 0;
    for (int i = 0; i < 400; ++i) blocks += AIFunc::CalcWildPitchCatcherBlock() ? 1 : 0;
    // At one half, 400 draws give 200 blocks on average with a spread of 10, so the limits at 140
    // and 260 lie six spreads away.
    EXPECT_GT(blocks, 140);
    EXPECT_LT(blocks, 260);
    // With a chance of 0 a block can only come from the option, which treats each pitch as
    // blocked.
    catcher->SetCatcher_Block_Probability(0.0f);
    Instance::OPTION->SetFlag(Option::Flag::Disable_WildPitch);
    EXPECT_TRUE(AIFunc::CalcWildPitchCatcherBlock());
}

TEST(CatcherMotionTest, MotionNumbersByZoneCell) {
    // Rows are x from -1 to 3 and columns y from -1 to 3, hence the + 1 when indexing. The inner
    // nine cells follow 9 - x - 3y, so the middle (1, 1) is 5. The ring around them uses 10 to 17.
    const int table[5][5] = {
        {17, 17, 14, 12, 12}, {17, 9, 6, 3, 12}, {16, 8, 5, 2, 11}, {15, 7, 4, 1, 10}, {15, 15, 13, 10, 10}};
    for (int x = -1; x <= 3; ++x)
        for (int y = -1; y <= 3; ++y) EXPECT_EQ(AIFunc::GetCatcherMotionNo(x, y), table[x + 1][y + 1]) << x << "," << y;
    // One cell beyond the ring there is no motion of its own, and the answer falls back to 1.
    EXPECT_EQ(AIFunc::GetCatcherMotionNo(4, 0), 1);
    EXPECT_EQ(AIFunc::GetCatcherMotionNo(0, -2), 1);
    // Here the fallback is 5, the middle, for numbers on either side of 1 to 17. The last valid
    // number is returned as it is.
    EXPECT_EQ(AIFunc::GetCatchPos(0), 5);
    EXPECT_EQ(AIFunc::GetCatchPos(18), 5);
    EXPECT_EQ(AIFunc::GetCatchPos(17), 17);
}

TEST(CatcherMotionTest, MotionTimesAndFraming) {
    struct TimeCase {
        // Motions 1 and 9, the ends of the inner cells, share 17 / 60 s, about 0.28, while the
        // ring's times differ by motion. Numbers outside 1 to 17 take 0.5 s.
        int motion;
        float seconds;
    } times[] = {{1, 17 / 60.0f}, {9, 17 / 60.0f}, {10, 0.5f}, {13, 0.6f}, {16, 0.85f}, {17, 47 / 60.0f},
                 {0, 0.5f},       {18, 0.5f}};
    for (const TimeCase& c : times) EXPECT_FLOAT_EQ(AIFunc::GetCatcherCatchMotionTime(c.motion), c.seconds) << c.motion;
    struct FrameCase {
        // Framing moves a rate near the edge 0.04 towards the middle: 0.8 becomes 0.76 and 0.1
        // becomes 0.14. The last two rows stay unchanged, so x from 0.2 to 0.7 and y from 0.1 to
        // 0.6 are left alone, limits included.
        float x, y, fx, fy;
    } frames[] = {{0.8f, 0.7f, 0.76f, 0.66f}, {0.1f, 0.05f, 0.14f, 0.09f}, {0.5f, 0.3f, 0.5f, 0.3f},
                  {0.7f, 0.6f, 0.7f, 0.6f},   {0.2f, 0.1f, 0.2f, 0.1f}};
    for (const FrameCase& c : frames) {
        float fx = 0.0f;
        float fy = 0.0f;
        AIFunc::GetFramingRate(c.x, c.y, fx, fy);
        EXPECT_FLOAT_EQ(fx, c.fx) << c.x;
        EXPECT_FLOAT_EQ(fy, c.fy) << c.y;
    }
}

TEST_F(DecisionTest, CatcherMotionsByWhereThePitchArrives) {
    // A zone 0.5 m wide and 0.6 m high from 0.45 m: its vertical centre for the rates is 0.85 m.
    Info().SetStrikeZoneSize(engine::Rect(-0.25f, 0.45f, 0.5f, 0.6f));
    const float w = 0.5f;
    // The zone's middle is 0.75 m, and the rates are centred 0.1 m above it.
    const float c = 0.45f + 0.3f + 0.1f;
    // The height used for pitches below the centre. Above it the scale is 0.85 m, so the same
    // distance from the centre gives a different rate upwards and downwards.
    const float below = 0.6f + 0.15f;
    struct Case {
        const char* name;
        float x, y;
        // Rates run from 0 to 1 across the zone and may leave that range. To the right the width
        // is 0.7: the edge gives (0.25 + 0.35) / 0.7, about 0.86, which falls in column 2. To the
        // left it is 0.5, so 0.1 m outside is -0.2.
        float xRate, yRate;
        // The first number is held to the inner nine cells, the second may use the ring. Well left
        // of the zone these are 6 and 14. A rate of -0.05 or -0.1 is set to 0 first, so both then
        // agree.
        int motion, motionEx;
    } cases[] = {
        {"the middle", 0.0f, c, 0.5f, 0.5f, 5, 5},
        {"the right edge is inside, column 2", w / 2, c, (w / 2 + 0.35f) / 0.7f, 0.5f, 4, 4},
        {"a hair left of the zone snaps to its edge", -w / 2 - 0.05f * w, c, 0.0f, 0.5f, 6, 6},
        {"well left of the zone", -w / 2 - 0.2f * w, c, -0.2f, 0.5f, 6, 14},
        {"a hair below the zone snaps to the bottom row", 0.0f, c - below / 2 - 0.1f * below, 0.5f, 0.0f, 8,
         8},
        {"well below the zone", 0.0f, c - below / 2 - 0.2f * below, 0.5f, -0.2f, 8, 16},
        {"above the zone", 0.0f, c + 0.85f / 2 + 0.1f, 0.5f, (0.85f / 2 + 0.1f + 0.85f / 2) / 0.85f, 2, 11},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        int motion = 0;
        int motionEx = 0;
        float xRate = 0.0f;
        float yRate = 0.0f;
        AIFunc::GetCatcherCatchMotion(Vector3(k.x, k.y, 0.0f), motion, motionEx, xRate, yRate);
        // The rates are checked as well as the motions, because many rates fall in the same cell
        // and a wrong scale could still give the right number.
        EXPECT_NEAR(xRate, k.xRate, 1e-4f);
        EXPECT_NEAR(yRate, k.yRate, 1e-4f);
        EXPECT_EQ(motion, k.motion);
        EXPECT_EQ(motionEx, k.motionEx);
    }
}

TEST(FielderTurnTest, DelaysAndDurationsByRunType) {
    struct Case {
        Role role;
        // The duration depends on the run type alone, the delay on role and type. The pitcher has
        // a longer list of cases because types 31 and 32 give him the ordinary delay, while 131
        // and 20 give him his own.
        int runType;
        float delay, duration;
    } cases[] = {
        {Role::ePP_P, 31, DDefine::Run_Rotate_Delay, DDefine::Fast_Run_Rotate_Duration},
        {Role::ePP_P, 32, DDefine::Run_Rotate_Delay, DDefine::Fast_Run_Rotate_Duration},
        {Role::ePP_P, 131, DDefine::Pitcher_Run_Rotate_Delay, DDefine::Pitcher_Run_Rotate_Duration},
        {Role::ePP_P, 20, DDefine::Pitcher_Run_Rotate_Delay, DDefine::Run_Rotate_Duration},
        {Role::ePP_SS, 134, DDefine::Run_Rotate_Delay, DDefine::Pitcher_Run_Rotate_Duration},
        {Role::ePP_CF, 30, DDefine::Run_Rotate_Delay, DDefine::Run_Rotate_Duration},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(AIFunc::GetRunStartRotateDelay(c.role, c.runType), c.delay) << c.runType;
        // Type 134 gives the shortstop the duration named for the pitcher but not the pitcher's
        // delay, since the role is not passed here.
        EXPECT_FLOAT_EQ(AIFunc::GetRunStartRotateDuration(c.runType), c.duration) << c.runType;
    }
    // The cases compare against the constants by name and would follow any change to them, so two
    // of the values are fixed here as numbers.
    EXPECT_FLOAT_EQ(DDefine::Run_Rotate_Delay, 0.2f);
    EXPECT_FLOAT_EQ(DDefine::Fast_Run_Rotate_Duration, 0.1f);
}

} // namespace
} // namespace running_test
