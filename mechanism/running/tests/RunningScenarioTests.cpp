// Whole plays with the real defence on a stadium and runners with figures, the ball, the defence
// and the offence stepped on the fixed clock: hits, ground balls, flies caught and dropped, walks,
// a hit-by-pitch, a ground double, home runs, the third out and the change of innings.
//
// The runners' decisions compare with the defence's expected times that the defence's time
// expectation computes for the fielder with the ball. The pitch names a cover man at every base,
// so it has a plan at first, second, third and home: a runner goes only when his time less his
// bonus is strictly below the defence's time at his target base; an equal time keeps him.
#include "mechanism/Utility.h"
#include "mechanism/behaviours/StateBehaviourTypes.h"
#include "mechanism/fielding/DFieldFormationManager.h"
#include "mechanism/fielding/DInvokeManager.h"
#include "mechanism/fielding/DLoseBallCatchManager.h"
#include "mechanism/fielding/DTimeExpectManager.h"
#include "mechanism/hub/CallBackManager.h"
#include "mechanism/hub/EventManager.h"
#include "mechanism/hub/Option.h"
#include "mechanism/running/AIFunc.h"
#include "mechanism/running/ODefine.h"
#include "mechanism/running/OffenseManager.h"
#include "mechanism/running/RunnerAI.h"
#include "mechanism/running/RunnerAIMotion.h"
#include "tables/DefaultPitcherTBL.h"
#include "testing/FieldingFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace running_test {
namespace {

// Case names for the parameterised suites: the case's index, stable from run to run.
constexpr auto kByIndex = [](const auto& info) { return "Case" + std::to_string(info.index); };

using namespace Vark::Mechanism;
using engine::Vector3;
using B = MBaseType;
using S = runnerState;
using D = runDirection;
using H = HITBALL_CATCH_TYPE;
using Role = E_PLAYER_POSITION;
using O = OFFENSE_EVENT_TYPE;
using R = Match::HitResult;

// Counts the defence's tags and runs to a base made at one instant of its clock; past a bound the
// defence is rescheduling itself without end, so the pending calls are dropped to end the step.
class ReplayGuard : public CallBackManager::Sender {
public:
    static constexpr int kMaxPerInstant = 20;
    void OnSend_N_MATCH_TAG(DTagInfo&, BASE_TAG_TYPE) override { Count(); }
    void OnSend_N_MATCH_DEFENDER_RUN_TO_BASE(DRunToBaseInfo&) override { Count(); }
    bool looped = false;

private:
    void Count() {
        const float now = Instance::DEFENSE_MANAGER->CurTime;
        if (now != at) {
            at = now;
            sent = 0;
        }
        if (++sent <= kMaxPerInstant) return;
        looped = true;
        DInvokeManager::Reset();
    }
    float at = -1.0f;
    int sent = 0;
};

class ScenarioTest : public fielding_test::FieldingFixture {
protected:
    void SetUp() override {
        FieldingFixture::SetUp();
        for (ITable* table : RunnerTables()) ASSERT_TRUE(table->Initialize());
        RegisterStateBehaviourTypes();
        Field(fielding_test::kStadiums[0]);
    }
    void TearDown() override {
        if (guarded) {
            Instance::CALLBACK_MANAGER->SetSender(nullptr);
            DefaultPitcherTBL::Inst().Destroy();
        }
        for (ITable* table : RunnerTables()) table->Destroy();
        FieldingFixture::TearDown();
    }
    // For a ball past the catcher (BackstopTest): the pitchers' rows and the guard on the defence's
    // replays, until TearDown.
    void GuardReplays() {
        guarded = true;
        ASSERT_TRUE(DefaultPitcherTBL::Inst().Initialize());
        Instance::CALLBACK_MANAGER->SetSender(&guard);
    }
    static void Event(O type, int param = -1) { Instance::EVENT_MANAGER->OnEvent_Offense(type, param); }

    // A grounder an infielder fields as a grounder (the first of a few slow ones straight at the
    // infield that the defence takes so).
    void LaunchGrounder() {
        const float tries[][3] = {{24, 0, -12}, {24, 0, -30}, {24, 0, 24}, {24, 0, 32}, {24, 0, 0}};
        for (const auto& t : tries) {
            Launch(R::GroundBall, t[0], t[1], t[2]);
            const H type = Info().hitBallCatchType;
            if (type == H::EasyInfieldGround) return;
            Defense().Reset();
        }
        FAIL() << "no grounder fielded as one";
    }
    static void HitEvent() {
        Event(O::Hit);
        Offense().OnRun();
    }
    // One fixed step of the match: the ball, the defence, then the offence.
    static void Tick() {
        Step();
        Offense().OUpdate(true);
    }
    template <class F>
    static bool TickUntil(F done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02f); ++i) {
            if (done()) return true;
            Tick();
        }
        return done();
    }
    static RunnerAI* Slot(int slot) { return Offense().GetRunner(slot); }
    static float TimeTo(const RunnerAI* runner, B base) {
        return AIFunc::CalcExpectedRunTime(runner, runner->FootPos(), Utility::GetBasePos(base), false, false);
    }
    static float DefenceAt(B base, bool force) { return Utility::GetDefenseExpectTimeFromNow(base, force); }
    // What the defence answers for a base it has no plan for.
    static constexpr float kNoPlan = std::numeric_limits<float>::max();

    ReplayGuard guard;
    bool guarded = false;
};

// A single to the outfield with a runner on first: the runner rounding a base goes on exactly when
// his time less his bonus is below the defence's time there; the batter-runner checks once.
struct SingleCase {
    const char* name;
    float speed, lh, lr;
};
class SingleTest : public ScenarioTest, public testing::WithParamInterface<SingleCase> {};

TEST_P(SingleTest, ASingleToTheOutfieldWithARunnerOnFirst) {
    const SingleCase& c = GetParam();
    {
        SCOPED_TRACE(c.name);
        Bases({Role::ePP_RUNNER_1B}, 0);
        RunnerAI* batter = Slot(0);
        RunnerAI* first = Slot(1);
        Contact(R::GroundBall, c.speed, c.lh, c.lr);
        const H type = Info().hitBallCatchType;
        ASSERT_TRUE(type == H::OutfieldHit_Short || type == H::OutfieldHit_Long) << engine::EnumName(type);
        EXPECT_EQ(first->currState(), S::run) << "every runner runs on a hit to the outfield";
        EXPECT_EQ(first->targetBase(), B::Base2);

        int batterChecks = 0;
        int firstChecks = 0;
        bool batterWas = batter->isUpdateState();
        bool firstWas = first->isUpdateState();
        const B firstLeg = first->targetBase();
        for (int i = 0; i < 400 && !(first->currState() == S::reach && batter->currState() == S::reach); ++i) {
            const B batterTarget = batter->targetBase();
            Tick();
            if (batterWas && !batter->isUpdateState() && batterTarget == B::Base1) ++batterChecks;
            if (firstWas && !first->isUpdateState() && first->targetBase() == firstLeg) {
                ++firstChecks;
                B target = B::None;
                float bonus = 0.0f, time = 0.0f, onTime = 0.0f;
                if (AIFunc::Verify_not_reach_base_default(first, target, bonus, time, onTime)) {
                    const float defence = DefenceAt(target, first->isForce());
                    EXPECT_LT(defence, kNoPlan) << "the defence's time at " << engine::EnumName(target);
                    EXPECT_EQ(first->reserveBase() == target, time + onTime - bonus < defence)
                        << "time " << time + onTime << " bonus " << bonus << " defence " << defence;
                }
            }
            batterWas = batter->isUpdateState();
            firstWas = first->isUpdateState();
        }
        EXPECT_LE(batterChecks, 1) << "the batter-runner's overrun check";
        EXPECT_EQ(firstChecks, 1) << "the runner from first rounding second";
    }
}

INSTANTIATE_TEST_SUITE_P(Hits, SingleTest,
                         testing::Values(SingleCase{"a liner up the middle", 42, 10, 0},
                                         SingleCase{"a liner through the right side", 42, 10, 24},
                                         SingleCase{"a liner into the left-centre gap", 42, 14, -12}),
                         kByIndex);

TEST_F(ScenarioTest, AGroundBallWithTwoOutsSendsEveryRunner) {
    Bases({Role::ePP_RUNNER_1B, Role::ePP_RUNNER_3B}, 2);
    LaunchGrounder();
    HitEvent();
    ASSERT_EQ(Info().hitBallCatchType_FirstDecision, H::EasyInfieldGround);
    for (int slot : {1, 3}) {
        EXPECT_EQ(Slot(slot)->currState(), S::run) << slot;
        EXPECT_EQ(static_cast<int>(Slot(slot)->targetBase()), slot + 1) << slot;
    }
    EXPECT_EQ(Offense().decisionType, RunnerDecisionType::CatchTime);
}

struct GroundCase {
    const char* name;
    std::vector<Role> runners;
    int outs;
};
class GroundBallTest : public ScenarioTest, public testing::WithParamInterface<GroundCase> {};

TEST_P(GroundBallTest, WithFewerThanTwoOutsEachRunnerDecidesByHisRule) {
    const GroundCase& c = GetParam();
    {
        SCOPED_TRACE(c.name);
        Bases(c.runners, c.outs);
        LaunchGrounder();
        ASSERT_EQ(Info().hitBallCatchType, H::EasyInfieldGround);
        // What each runner faces at the moment of the hit: his time less his bonus, the defence's
        // time at the next base and its margin over his time.
        struct Facing {
            bool forced;
            float net, defence, margin;
        };
        Facing facing[4] = {};
        for (int slot = 1; slot <= 3; ++slot)
            if (const RunnerAI* r = Slot(slot)) {
                const B next = static_cast<B>(slot + 1);
                const float time = TimeTo(r, next);
                facing[slot] = {r->isForce(), time - r->GetAttrib(ActorAttributeType::R_AddTime_Groundball),
                                DefenceAt(next, r->isForce()), DefenceAt(next, false) - time};
            }
        for (int slot = 1; slot <= 3; ++slot)
            if (Slot(slot)) {
                EXPECT_LT(facing[slot].defence, kNoPlan) << "the defence's time ahead of runner " << slot;
            }
        HitEvent();
        for (int slot = 3; slot >= 1; --slot) {
            const RunnerAI* r = Slot(slot);
            if (!r) continue;
            const bool went = r->targetBase() == static_cast<B>(slot + 1) && r->currState() == S::run;
            if (facing[slot].forced) {
                EXPECT_TRUE(went) << "forced runner " << slot;
                continue;
            }
            const bool thirdShortcut = slot == 3 && c.outs >= 1 && Slot(1) && !Slot(2);
            const RunnerAI* ahead = slot < 3 ? Slot(slot + 1) : nullptr;
            const bool rule = slot == 1 || (ahead ? ahead->runState() == static_cast<D>(slot + 2)
                                                  : facing[slot].margin > ODefine::GroundBall_Enable_Time);
            const bool predicted = thirdShortcut || (rule && facing[slot].net < facing[slot].defence);
            EXPECT_EQ(went, predicted) << slot << " net " << facing[slot].net << " defence " << facing[slot].defence;
            if (!predicted) {
                EXPECT_EQ(r->currState(), S::returnbase) << slot;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bases, GroundBallTest,
    testing::Values(GroundCase{"first and third, no out", {Role::ePP_RUNNER_1B, Role::ePP_RUNNER_3B}, 0},
                    GroundCase{"first and third, one out", {Role::ePP_RUNNER_1B, Role::ePP_RUNNER_3B}, 1},
                    GroundCase{"second only, no out", {Role::ePP_RUNNER_2B}, 0},
                    GroundCase{"first and second, one out", {Role::ePP_RUNNER_1B, Role::ePP_RUNNER_2B}, 1}),
                         kByIndex);

// A hard grounder to an infielder: the runners first react to it as to a hit through the infield.
TEST_F(ScenarioTest, AHardGrounderIsFirstTakenForAHit) {
    Bases({Role::ePP_RUNNER_2B}, 0);
    RunnerAI* second = Slot(2);
    Contact(R::GroundBall, 30, 2, 14);
    ASSERT_EQ(Info().hitBallCatchType, H::HardInfieldGround);
    EXPECT_EQ(Info().hitBallCatchType_FirstDecision, H::OutfieldHit_Short);
    EXPECT_EQ(second->targetBase(), B::Base3) << "sent on as on a single";
}

// A fly with fewer than two outs: the runner from third tags up, the runner from first goes
// halfway; the decision comes at the catch (0.2 s after the fielder's plan) or when the ball has
// flown 43 m, whichever is first. A caught fly sends them back; a dropped fly lets the ground-ball
// check decide, forced runners going.
struct FlyCase {
    const char* name;
    bool dropped;
};
class FlyTest : public ScenarioTest, public testing::WithParamInterface<FlyCase> {};

TEST_P(FlyTest, AnOutfieldFlyWithFewerThanTwoOuts) {
    const FlyCase& c = GetParam();
    {
        SCOPED_TRACE(c.name);
        if (c.dropped) {
            // A diving catch that fails: the only way an outfielder drops a fly.
            for (Role role : {Role::ePP_LF, Role::ePP_CF, Role::ePP_RF})
                Fielder(role)->SetOutfielder_Diving_Fail_Probability(100.0f);
            Instance::OPTION->SetFlag(Option::Flag::Always_Tough_Catch);
            Instance::OPTION->SetFlag(Option::Flag::Disable_Safe_Catch);
        } else {
            Instance::OPTION->SetFlag(Option::Flag::Always_Safe_Catch);
        }
        Bases({Role::ePP_RUNNER_1B, Role::ePP_RUNNER_3B}, 1);
        RunnerAI* first = Slot(1);
        RunnerAI* third = Slot(3);
        Contact(R::FlyOut, 36, 40, 5);
        const H type = Info().hitBallCatchType_FirstDecision;
        ASSERT_TRUE(type == H::EasyOutfieldFly_Long || type == H::EasyOutfieldFly_Short || type == H::HardOutfieldFly)
            << engine::EnumName(type);
        EXPECT_TRUE(Offense().isTagupScene);
        for (B base : {B::Base2, B::BaseH}) EXPECT_LT(DefenceAt(base, false), kNoPlan) << engine::EnumName(base);
        EXPECT_EQ(third->currState(), S::tagup);
        EXPECT_EQ(first->currState(), S::halfway);

        const float flown = Ball().GetZPosTime(ODefine::Hit_Expect_Distance);
        const float caught = Defense().GetCatchRemainTime() + 0.2f;
        ASSERT_TRUE(Offense().decisionSetup);
        // A hard outfield fly always waits for the catch.
        const bool catchFirst = (caught > 0.0f && caught < flown) ||
                                (type == H::HardOutfieldFly && Info().hitBallCatchType == H::HardOutfieldFly);
        EXPECT_EQ(Offense().decisionType, catchFirst ? RunnerDecisionType::CatchTime : RunnerDecisionType::BallDistTime);
        EXPECT_NEAR(Offense().decisionTime - Offense().curTime, catchFirst ? caught : flown, 1e-4f);

        ASSERT_TRUE(TickUntil([&] { return !Offense().decisionSetup || Offense().decisionType == RunnerDecisionType::CatchTime; }, 8));
        ASSERT_TRUE(TickUntil([&] { return !Offense().decisionSetup; }, 8)) << "the catch decision fires";
        if (!c.dropped) {
            EXPECT_TRUE(Offense().isCatch);
            EXPECT_TRUE(first->currState() == S::halfway_return || first->targetBase() == B::Base1)
                << engine::EnumName(first->currState());
            EXPECT_FALSE(first->isCatchHold());
            const bool tagged = third->targetBase() == B::BaseH;
            EXPECT_EQ(tagged, !third->isJudgeResultWait()) << "a runner sent on no longer waits";
        } else {
            EXPECT_FALSE(Offense().isCatch);
            EXPECT_FALSE(Offense().isTagupScene);
            EXPECT_EQ(first->targetBase(), B::Base2) << "forced, he goes";
            EXPECT_EQ(first->currState(), S::run);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Catch, FlyTest, testing::Values(FlyCase{"caught", false}, FlyCase{"dropped", true}),
                         kByIndex);

TEST_F(ScenarioTest, AFoulFlySendsTheRunnersBackAndSchedulesNothing) {
    Bases({Role::ePP_RUNNER_1B}, 0);
    RunnerAI* first = Slot(1);
    first->SetRunnerState(S::lead, 0.0f, false);
    Info().SetHitResult(R::Foul);
    Info().SetHit(true);
    Info().SetFoul(true);
    Info().SetHitBallCatchType(H::EasyInfieldFly, H::None);
    Event(O::Hit);
    EXPECT_EQ(first->currState(), S::returnbase);
    EXPECT_TRUE(Slot(0)->isJudgeResultWait());
    EXPECT_FALSE(Offense().decisionSetup);
}

struct DeadBallCase {
    const char* name;
    std::vector<Role> runners;
    O event;
    // Whether each slot holds a runner after the turn end (1) or not (-1), and the runs scored.
    std::array<int, 4> after;
    int runs;
};
class DeadBallTest : public ScenarioTest, public testing::WithParamInterface<DeadBallCase> {};

TEST_P(DeadBallTest, WalksAndAGroundDoubleThroughTheHub) {
    const DeadBallCase& c = GetParam();
    {
        SCOPED_TRACE(c.name);
        Bases(c.runners, 1);
        Info().SetHitResult(c.event == O::BaseOnBalls ? R::Balls : R::GroundDouble);
        Event(c.event);
        EXPECT_EQ(AIFunc::GetRunnerCount(RunnerCountType::score), c.runs);
        Event(O::TurnEnd, 0);
        for (int slot = 0; slot <= 3; ++slot) EXPECT_EQ(Slot(slot) != nullptr, c.after[slot] == 1) << slot;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Plays, DeadBallTest,
    testing::Values(DeadBallCase{"a walk, bases loaded",
                                 {Role::ePP_RUNNER_1B, Role::ePP_RUNNER_2B, Role::ePP_RUNNER_3B},
                                 O::BaseOnBalls,
                                 {-1, 1, 1, 1},
                                 1},
                    DeadBallCase{"a walk, first and third",
                                 {Role::ePP_RUNNER_1B, Role::ePP_RUNNER_3B},
                                 O::BaseOnBalls,
                                 {-1, 1, 1, 1},
                                 0},
                    DeadBallCase{"a ground double, first and second",
                                 {Role::ePP_RUNNER_1B, Role::ePP_RUNNER_2B},
                                 O::GroundDouble,
                                 {-1, -1, 1, 1},
                                 1}),
                         kByIndex);

TEST_F(ScenarioTest, AHitByPitchSendsTheStealerFromSecondBackWhenFirstIsEmpty) {
    Bases({Role::ePP_RUNNER_2B}, 0);
    RunnerAI* second = Slot(2);
    Info().SetIsSteal(StealType::Base2ToBase3, true);
    Info().SetStealDelayTime(StealType::Base2ToBase3, 0.1f);
    Event(O::PitcherThrowMotionStart, 0);
    ASSERT_EQ(second->currState(), S::steal);
    ASSERT_TRUE(TickUntil([&] { return second->currState() == S::run; }, 2));
    Info().SetHitResult(R::HitByPitch);
    Event(O::HitByPitch);
    EXPECT_EQ(second->targetBase(), B::Base2);
    EXPECT_EQ(second->currState(), S::movestop);
    EXPECT_EQ(Slot(0)->runState(), D::OnBase1B);
}

// A ball past the catcher: the catcher chases it, the runners who can take the next base do,
// and the play ends with every runner standing on a base of his own, none sent back, the ball in
// a fielder's hand and no fielding step left waiting; with the bases empty nobody chases. Played
// with the computer and with the user in the field (the user throws nowhere).
struct WildPitchCase {
    const char* name;
    std::vector<Role> runners;
    int outs;
    MControlType defence;
    float lr;
};
class WildPitchTest : public ScenarioTest, public testing::WithParamInterface<WildPitchCase> {};

TEST_P(WildPitchTest, TheCatcherChasesAndThePlayEndsWithTheRunnersOnTheirBases) {
    const WildPitchCase& c = GetParam();
    {
        SCOPED_TRACE(c.name);
        NoMisplays();
        Info().SetDefenseControlType(c.defence);
        Bases(c.runners, c.outs);
        int start[4] = {};
        for (int slot = 1; slot <= 3; ++slot)
            if (const RunnerAI* r = Slot(slot)) start[slot] = static_cast<int>(r->currentBase());
        // The ball leaves the plate low, as the pitchers' wild-pitch rows send it.
        Info().wildPitchStartPos = Vector3(0.1f, 0.1f, 0.0f);
        Info().wildPitchLHDegeree = -10.0f;
        Info().wildPitchLRDegeree = c.lr;
        Info().wildPitchPower = 10.0f;
        Info().SetHitResult(R::Ball);
        Instance::EVENT_MANAGER->OnEvent_Defense(DEFENSE_EVENT_TYPE::WildPitch, -1);
        Event(O::WildPitch);
        EXPECT_EQ(Info().hitBallCatchType, H::WildPitch);
        const bool chase = !c.runners.empty();
        EXPECT_EQ(Defense().LOSE_BALL_CATCH_MANAGER()->SetupDone, chase);
        if (chase) {
            EXPECT_EQ(Defense().LOSE_BALL_CATCH_MANAGER()->CatchPlayer(), Fielder(Role::ePP_C));
        }
        ASSERT_TRUE(TickUntil([] { return Utility::IsEnableTurnEnd(false); }, 20)) << "the play never ends";
        EXPECT_TRUE(Defense().IsEnableTurnEnd());
        EXPECT_TRUE(AIFunc::IsRunnerTurnEnd());
        if (chase) {
            EXPECT_NE(Defense().BallHavePlayer, Role::ePP_NONE) << "the ball is back in a fielder's hand";
        }
        bool taken[5] = {};
        for (int slot = 1; slot <= 3; ++slot) {
            const RunnerAI* r = Slot(slot);
            if (!r || r->isOut()) continue;
            const int at = static_cast<int>(r->currentBase());
            EXPECT_GE(at, start[slot]) << "runner " << slot << " sent back";
            EXPECT_LE(at, start[slot] + 1) << "runner " << slot << " took more than a base";
            if (at < 4) {
                EXPECT_FALSE(taken[at]) << "two runners on base " << at;
                taken[at] = true;
            }
        }
        EXPECT_EQ(Slot(0)->currentBase(), B::None) << "the batter stays at the plate";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bases, WildPitchTest,
    testing::Values(WildPitchCase{"bases empty", {}, 0, MControlType::AI, 10.0f},
                    WildPitchCase{"runner on first", {Role::ePP_RUNNER_1B}, 0, MControlType::AI, -20.0f},
                    WildPitchCase{"runner on third, one out", {Role::ePP_RUNNER_3B}, 1, MControlType::AI, 25.0f},
                    WildPitchCase{"bases loaded, two outs",
                                  {Role::ePP_RUNNER_1B, Role::ePP_RUNNER_2B, Role::ePP_RUNNER_3B},
                                  2,
                                  MControlType::AI,
                                  0.0f},
                    WildPitchCase{"user fields, bases empty", {}, 0, MControlType::Player, 10.0f},
                    WildPitchCase{"user fields, runner on second", {Role::ePP_RUNNER_2B}, 1, MControlType::Player, -25.0f},
                    WildPitchCase{"user fields, first and third",
                                  {Role::ePP_RUNNER_1B, Role::ePP_RUNNER_3B},
                                  0,
                                  MControlType::Player,
                                  15.0f}),
    kByIndex);

// A ball past the catcher as the pitchers' rows send it, at their middle power, their steepest
// and either edge of their angles: it gets by him toward the backstop, he turns to chase it, and
// the runners take the next base; none is thrown out.
struct BackstopCase {
    const char* name;
    std::vector<Role> runners;
    int outs;
    float angleShare; // 0 the rows' left edge, 1 their right edge
};
class BackstopTest : public ScenarioTest, public testing::WithParamInterface<BackstopCase> {};

TEST_P(BackstopTest, AWildPitchAsTheRowsSendItGetsByTheCatcherAndTheRunnersTakeABase) {
    GuardReplays();
    using P = DefaultPitcherData;
    const BackstopCase& c = GetParam();
    SCOPED_TRACE(c.name);
    NoMisplays();
    Bases(c.runners, c.outs);
    int start[4] = {};
    for (int slot = 1; slot <= 3; ++slot)
        if (const RunnerAI* r = Slot(slot)) start[slot] = static_cast<int>(r->currentBase());
    const float left = DefaultPitcherTBL::GetData(P::PitchingPastballLAngle);
    const float right = DefaultPitcherTBL::GetData(P::PitchingPastballRAngle);
    Info().wildPitchStartPos = Vector3(0.0f, 0.1f, 0.0f);
    Info().wildPitchLHDegeree = DefaultPitcherTBL::GetData(P::PitchingPastballHAngle_Min);
    Info().wildPitchLRDegeree = left + (right - left) * c.angleShare;
    Info().wildPitchPower = 0.5f * (DefaultPitcherTBL::GetData(P::PitchingPastballPower_Min) +
                                    DefaultPitcherTBL::GetData(P::PitchingPastballPower_Max));
    Info().SetHitResult(R::Ball);
    Instance::EVENT_MANAGER->OnEvent_Defense(DEFENSE_EVENT_TYPE::WildPitch, -1);
    Event(O::WildPitch);
    ASSERT_TRUE(TickUntil([this] { return guard.looped || Utility::IsEnableTurnEnd(false); }, 20))
        << "the play never ends";
    ASSERT_FALSE(guard.looped) << "the defence repeats its play without the clock moving";
    const Vector3 catcherAt = Fielder(Role::ePP_C)->GetFootStepPos();
    EXPECT_LT(catcherAt.z, -2.0f) << "the catcher picked the ball up behind the plate";
    for (int slot = 1; slot <= 3; ++slot) {
        const RunnerAI* r = Slot(slot);
        if (!r) continue;
        EXPECT_FALSE(r->isOut()) << "runner " << slot;
        const int at = r->isScore() ? 4 : static_cast<int>(r->currentBase());
        EXPECT_EQ(at, start[slot] + 1) << "runner " << slot;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bases, BackstopTest,
    testing::Values(BackstopCase{"runner on first, the left edge", {Role::ePP_RUNNER_1B}, 0, 0.0f},
                    BackstopCase{"runner on first, the right edge", {Role::ePP_RUNNER_1B}, 1, 1.0f},
                    BackstopCase{"runner on second, straight back", {Role::ePP_RUNNER_2B}, 0, 0.5f},
                    BackstopCase{"first and second, straight back",
                                 {Role::ePP_RUNNER_1B, Role::ePP_RUNNER_2B},
                                 1,
                                 0.5f},
                    BackstopCase{"bases loaded, the left edge",
                                 {Role::ePP_RUNNER_1B, Role::ePP_RUNNER_2B, Role::ePP_RUNNER_3B},
                                 2,
                                 0.0f},
                    BackstopCase{"runner on third, straight back", {Role::ePP_RUNNER_3B}, 0, 0.5f}),
    kByIndex);

struct HomeRunCase {
    const char* name;
    float distance;
    bool big;
};
class HomeRunTest : public ScenarioTest, public testing::WithParamInterface<HomeRunCase> {};

TEST_P(HomeRunTest, HomeRunsBeyondAndShortOfTheBigDistance) {
    const HomeRunCase& c = GetParam();
    {
        SCOPED_TRACE(c.name);
        Bases({Role::ePP_RUNNER_2B}, 0);
        RunnerAI* second = Slot(2);
        Info().SetHitDistance(c.distance);
        Contact(R::Homerun, 50, 30, 0);
        EXPECT_EQ(Info().IsBigHomeRun(), c.big);
        if (c.big) {
            EXPECT_EQ(second->targetBase(), B::Base3) << "sent one base at the hit";
            EXPECT_FALSE(Offense().decisionSetup) << "nothing else scheduled";
        } else {
            EXPECT_EQ(second->currState(), S::halfway) << "he waits to see the ball out";
            ASSERT_EQ(Offense().decisionType, RunnerDecisionType::BallDistTime);
            const float flown = Ball().GetZPosTime(ODefine::Homerun_Expect_Distance);
            EXPECT_GT(flown, 0.0f);
            EXPECT_NEAR(Offense().decisionTime - Offense().curTime, flown, 1e-4f);
            ASSERT_TRUE(TickUntil([] { return !Offense().decisionSetup; }, 8));
            EXPECT_EQ(second->targetBase(), B::Base3) << "on at 70 m of flight";
        }
        Event(O::HomeRun);
        EXPECT_EQ(AIFunc::GetRunnerCount(RunnerCountType::score), 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Distances, HomeRunTest,
                         testing::Values(HomeRunCase{"a big home run", 135.0f, true},
                                         HomeRunCase{"a home run just over the fence", 110.0f, false}),
                         kByIndex);

TEST_F(ScenarioTest, AStrikeOutForTheThirdOutAndTheInningChange) {
    Bases({Role::ePP_RUNNER_1B, Role::ePP_RUNNER_3B}, 2);
    Info().SetHitResult(R::StrikeOut);
    Info().SetOutCount(3);
    Event(O::StrikeOut);
    EXPECT_EQ(Slot(1)->currState(), S::moveDugout);
    EXPECT_EQ(Slot(3)->currState(), S::moveDugout);
    Event(O::TurnEnd, 0);
    EXPECT_NE(Slot(1), nullptr) << "with three outs the runners only change their parts";
    Event(O::ChangeInning);
    for (int slot : {0, 1, 3}) EXPECT_EQ(Slot(slot)->currState(), S::moveDugout) << slot;
    const Vector3 before = Slot(3)->model()->GetPosition();
    for (int i = 0; i < 50; ++i) Offense().OUpdate(true);
    EXPECT_GT(Vector3::Distance(Slot(3)->model()->GetPosition(), before), 1.0f) << "walking off";
}

} // namespace
} // namespace running_test
