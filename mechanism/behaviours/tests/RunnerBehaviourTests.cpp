// The runners' behaviours: who leaves for the dugout when a run-end state ends, the cast
// variants, the lead steps, the lead return, the dig-in while leading, the steal start, the
// calibrated run end and the body placement after a turn.
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "mechanism/Utility.h"
#include "mechanism/behaviours/runner/AnimatorRunner_RunEnd.h"
#include "mechanism/behaviours/runner/PlayerObjectSetBodyTransform.h"
#include "mechanism/behaviours/runner/PlayerRunnerCastSetup.h"
#include "mechanism/behaviours/runner/PlayerRunnerRunEnd.h"
#include "mechanism/behaviours/runner/PlayerRunnerStateLeadMove.h"
#include "mechanism/behaviours/runner/PlayerRunnerStateLeadReturn.h"
#include "mechanism/behaviours/runner/PlayerRunnerStateLeadWait.h"
#include "mechanism/behaviours/tests/BehaviourFixture.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/running/RunnerAI.h"
#include "mechanism/running/RunnerAIMotion.h"

#include <gtest/gtest.h>

#include <map>

namespace behaviour_test {
namespace {

using namespace Vark::Mechanism;

// Ends in a dot so that a state's relative path can be appended directly; as a plain char pointer,
// it needs a std::string on one side of the plus.
constexpr const char* kRunEnd = "ATTACKER.RUNNER.RUN_ACTION.RUN_END.";

// Builds the state info by hand, so a test can call a behaviour's callback at a chosen clip time
// without playing the clip. The short name is the text after the last dot: "R.x" gives "x". A path
// without a dot is hashed whole, because npos + 1 wraps to 0. With the default length of 1,
// normalized time equals seconds.
engine::AnimatorStateInfo StateInfo(const std::string& path, float normalizedTime = 0, float length = 1) {
    engine::AnimatorStateInfo info;
    info.fullPathHash = Hash(path);
    info.shortNameHash = Hash(path.substr(path.rfind('.') + 1));
    info.normalizedTime = normalizedTime;
    info.length = length;
    return info;
}

// Each test starts with a runner on first base who is headed for second and waiting. Tests that
// need another state, base or out flag set it themselves before calling the behaviour.
class RunnerBehaviourTest : public BehaviourFixture {
protected:
    void SetUp() override {
        BehaviourFixture::SetUp();
        runner = MakeFigure(E_PLAYER_POSITION::ePP_RUNNER_1B, 11, kOffense);
        // The tests move the figure themselves.
        runner.animator->applyRootMotion = false;
        engine::Engine::Frame();
        ai = runner.actor->aiRunner.get();
        // A fatal failure in SetUp keeps the test body from running, so the tests use ai without
        // checking it again.
        ASSERT_TRUE(ai);
        ai->SetCurrentBase(MBaseType::Base1);
        ai->SetTargetBaseOnly(MBaseType::Base2);
        ai->SetCurrState(runnerState::wait);
    }
    // A behaviour made and bound as the animator makes and binds them.
    template <class T>
    std::unique_ptr<T> Make(const nlohmann::json& fields = nlohmann::json::object()) {
        // The fields are read before the behaviour is bound to the actor. A key left out of the
        // JSON keeps whatever default the behaviour has. The test owns the result and calls its
        // callbacks itself, so the object must stay alive for the whole sequence of enter, update
        // and exit.
        auto behaviour = std::make_unique<T>();
        behaviour->ReadFields(fields);
        behaviour->Initialize(runner.actor);
        return behaviour;
    }
    engine::Vector3 At() const { return runner.transform()->position(); }
    Figure runner;
    // Borrowed from the actor, which owns it through aiRunner; not to be deleted here.
    RunnerAI* ai = nullptr;
};

TEST_F(RunnerBehaviourTest, LeavingARunEndStateSendsOutAndScoringRunnersToTheDugout) {
    struct Case {
        const char* state;
        bool out;
        bool toDugout;
    };
    // Three groups: the plain end and safe states send only a runner who is out; the out states
    // and the home states normal and safe_move send him even without the flag; the sliding and
    // stop states keep him even when he is out.
    const Case cases[] = {
        {"BASE_1.NORMAL.normal_1b_end", false, false},
        {"BASE_1.NORMAL.normal_1b_end", true, true},
        {"BASE_2_3.HEAD_FIRST.safe", false, false},
        {"BASE_2_3.HEAD_FIRST.safe", true, true},
        {"BASE_1.OUT.out_1b", false, true},
        {"BASE_2_3.LEG.out_move", false, true},
        {"BASE_4.NORMAL.normal", false, true},
        {"BASE_4.TOUCH.safe_move", false, true},
        {"BASE_4.HEAD_FIRST.sliding", true, false},
        {"BASE_2_3.LEG.sliding", true, false},
        {"STOP.stop", true, false},
    };
    // This is the animator's own instance, already bound to the actor when the figure was made,
    // unlike the ones that come from Make.
    AnimatorRunner_RunEnd* runEnd = runner.animator->GetBehaviours<AnimatorRunner_RunEnd>().front();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + (c.out ? ", out" : ""));
        // Set anew for each case, because an earlier case may have left moveDugout behind, and
        // that would satisfy the next check without the behaviour doing anything.
        ai->SetCurrState(runnerState::run);
        ai->SetOutFlag(c.out);
        runEnd->OnStateExit(*runner.animator, StateInfo(kRunEnd + std::string(c.state)), 0);
        EXPECT_EQ(ai->currState(), c.toDugout ? runnerState::moveDugout : runnerState::run);
    }
}

TEST_F(RunnerBehaviourTest, TheShippedRunEndStateSendsAnOutRunnerToTheDugoutWhenItEnds) {
    ai->SetCurrState(runnerState::run);
    ai->SetOutFlag(true);
    PlayNow(runner, std::string(kRunEnd) + "BASE_1.OUT.out_1b");
    for (int i = 0; i < 30; ++i) engine::Engine::Frame();
    EXPECT_EQ(ai->currState(), runnerState::run);
    PlayNow(runner, std::string(kRunEnd) + "STOP.stop");
    EXPECT_EQ(ai->currState(), runnerState::moveDugout);
}

TEST_F(RunnerBehaviourTest, TheCastSetUpWritesItsVariantAndClearsItAfterItsChangeTime) {
    struct Case {
        RunCastType cast;
        bool mirror;
        int value;
    };
    // Only HalfWay is tried with both mirror settings: 1 when mirrored, 2 when not. Lead shares
    // the value 1, and none writes 0.
    const Case cases[] = {{RunCastType::HalfWay, true, 1}, {RunCastType::HalfWay, false, 2},
                          {RunCastType::HeadFirst, false, 3}, {RunCastType::LegFirst, true, 4},
                          {RunCastType::Lead, false, 1}, {RunCastType::none, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.cast) + (c.mirror ? " mirrored" : ""));
        // The mirror flag must be in place before the state is entered, since the variant is
        // already checked right after OnStateEnter.
        runner.animator->SetBool("bMirror", c.mirror);
        auto cast = Make<PlayerRunnerCastSetup>({{"runCastType", static_cast<int>(c.cast)}, {"castChangeTime", 0.5}});
        // A value that no case expects, so that even the 0 written for none shows up as a real
        // write.
        runner.animator->SetInteger("nCastType", -1);
        cast->OnStateEnter(*runner.animator, StateInfo("ATTACKER.RUNNER.A.cast", 0, 2), 0);
        EXPECT_EQ(runner.animator->GetInteger("nCastType"), c.value);
        // 0.5 s of a 2 s clip: back to 0 past a quarter, once.
        cast->OnStateUpdate(*runner.animator, StateInfo("ATTACKER.RUNNER.A.cast", 0.2f, 2), 0);
        EXPECT_EQ(runner.animator->GetInteger("nCastType"), c.value);
        cast->OnStateUpdate(*runner.animator, StateInfo("ATTACKER.RUNNER.A.cast", 0.3f, 2), 0);
        EXPECT_EQ(runner.animator->GetInteger("nCastType"), 0);
        // The 9 stands for a value written by someone else after the clearing. It has to survive
        // the next update, which shows that the behaviour clears the parameter once and then
        // leaves it alone.
        runner.animator->SetInteger("nCastType", 9);
        cast->OnStateUpdate(*runner.animator, StateInfo("ATTACKER.RUNNER.A.cast", 0.4f, 2), 0);
        EXPECT_EQ(runner.animator->GetInteger("nCastType"), 9);
    }
}

TEST_F(RunnerBehaviourTest, ALeadStepSlidesFromTheBaseToTheLeadPointWhileTheRunnerWaits) {
    const engine::Vector3 base1 = Utility::GetBasePos(MBaseType::Base1);
    const engine::Vector3 dir = (Utility::GetBasePos(MBaseType::Base2) - base1).Normalized();
    ai->SetLeadEndPosition(3.0f);
    struct Case {
        bool second;
        engine::Vector3 start, end;
    };
    // With the lead set to 3 m, the first step runs from the base to 3 m along the line to second.
    // The second step starts there and ends 0.95 m further on, at 3.95 m.
    const Case cases[] = {{false, base1, base1 + dir * 3.0f}, {true, base1 + dir * 3.0f, base1 + dir * 3.95f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.second ? "second step" : "first step");
        auto lead = Make<PlayerRunnerStateLeadMove>({{"isSecond", c.second}, {"moveTime", 1.0}});
        const auto info = StateInfo("ATTACKER.RUNNER.RUN_ACTION.LEAD.Lead_1");
        lead->OnStateEnter(*runner.animator, info, 0);
        EXPECT_LT(engine::Vector3::Distance(lead->StartPos(), c.start), 1e-4f);
        EXPECT_LT(engine::Vector3::Distance(lead->EndPos(), c.end), 1e-4f);
        // The same info, with normalized time 0, is passed on every update, so the slide has to
        // advance by game time: 30 frames are half of the 1 s moveTime.
        for (int i = 0; i < 30; ++i) {
            engine::Engine::Frame();
            lead->OnStateUpdate(*runner.animator, info, 0);
        }
        // Halfway after half a second.
        EXPECT_LT(engine::Vector3::Distance(At(), engine::Vector3::Lerp(c.start, c.end, 0.5f)), 0.02f);
        // Left early: the figure stands on the lead point.
        lead->OnStateExit(*runner.animator, info, 0);
        EXPECT_LT(engine::Vector3::Distance(At(), c.end), 1e-3f);
    }
    // A runner who is no longer waiting is not slid along.
    auto lead = Make<PlayerRunnerStateLeadMove>({{"moveTime", 1.0}});
    runner.transform()->SetPosition(base1);
    // Entered and updated in the steal state, the behaviour must leave the figure on the base
    // where it was just placed.
    ai->SetCurrState(runnerState::steal);
    lead->OnStateEnter(*runner.animator, StateInfo("L.x"), 0);
    engine::Engine::Frame();
    lead->OnStateUpdate(*runner.animator, StateInfo("L.x"), 0);
    EXPECT_LT(engine::Vector3::Distance(At(), base1), 1e-3f);
}

// The carry runs between two normalized times of the clip, from moveTime to an end time that
// OnStateEnter or the first update past the start settles. The figure moves linearly between them,
// which the checks at the midpoint and just before the end confirm.
TEST_F(RunnerBehaviourTest, ALeadReturnCarriesTheFigureBackAndANegativeDistanceEndsAtTheBase) {
    const engine::Vector3 base1 = Utility::GetBasePos(MBaseType::Base1);
    const engine::Vector3 lead = base1 + (Utility::GetBasePos(MBaseType::Base2) - base1).Normalized() * 3.0f;
    struct Case {
        const char* what;
        float distAdjust;
        float endAt;                // the normalized end of the carry
        engine::Vector3 target;     // where the carry ends
    };
    // The lead is 3 m and distAdjust is added to it. 0 carries the figure the full 3 m, and -1
    // carries it 2 m. -5 would give -2 m, so the carry goes all the way to the base instead and
    // ends at moveEndTime_MinimumDist, 0.5, rather than 0.8.
    const Case cases[] = {
        {"to the base", 0.0f, 0.8f, base1},
        {"one metre short", -1.0f, 0.8f, lead + (base1 - lead).Normalized() * 2.0f},
        {"a negative distance", -5.0f, 0.5f, base1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Put back on the lead point for each case, because the previous carry left the figure at
        // or near the base.
        runner.transform()->SetPosition(lead);
        auto back = Make<PlayerRunnerStateLeadReturn>({{"moveTime", 0.2}, {"moveEndTime", 0.8},
                                                      {"distAdjust", c.distAdjust}, {"moveEndTime_MinimumDist", 0.5}});
        const std::string path = "ATTACKER.RUNNER.EVENT_ACTION.LEAD_RETURN.lead_return";
        back->OnStateEnter(*runner.animator, StateInfo(path, 0, 1), 0);
        back->OnStateUpdate(*runner.animator, StateInfo(path, 0.21f, 1), 0);
        EXPECT_NEAR(back->EndNormalizedTime(), c.endAt, 1e-5f);
        // Halfway through the carry, not the clip: 0.2 + 0.6 / 2 = 0.5 for an end at 0.8, and 0.2
        // + 0.3 / 2 = 0.35 for an end at 0.5.
        const float mid = 0.2f + (c.endAt - 0.2f) / 2;
        back->OnStateUpdate(*runner.animator, StateInfo(path, mid, 1), 0);
        EXPECT_LT(engine::Vector3::Distance(At(), engine::Vector3::Lerp(lead, c.target, 0.5f)), 1e-3f);
        back->OnStateUpdate(*runner.animator, StateInfo(path, c.endAt - 1e-4f, 1), 0);
        EXPECT_LT(engine::Vector3::Distance(At(), c.target), 1e-2f);
        back->OnStateExit(*runner.animator, StateInfo(path, 1, 1), 0);
    }
}

TEST_F(RunnerBehaviourTest, ARunnerInHisLeadDigsInOnceThreeSecondsAfterTheStateStarts) {
    // The motion object is made only if the runner has none yet, so an existing one is not
    // replaced.
    if (!ai->motion()) ai->SetMotion(std::make_unique<RunnerAIMotion>(ai));
    auto wait = Make<PlayerRunnerStateLeadWait>();
    const auto info = StateInfo("ATTACKER.RUNNER.RUN_ACTION.LEAD.Lead_Wait", 0, 2);
    runner.animator->SetInteger("nRunnerEventValue", 0);
    wait->OnStateEnter(*runner.animator, info, 0);
    double dug = -1;
    int digs = 0;
    // Seven seconds of frames: enough to see the dig at three seconds and then four more seconds
    // in which a second one would be counted.
    for (int i = 0; i < 60 * 7; ++i) {
        engine::Engine::Frame();
        wait->OnStateUpdate(*runner.animator, info, 0);
        if (runner.animator->GetInteger("nRunnerEventValue") == static_cast<int>(runner_event::lead_dig)) {
            if (dug < 0) dug = i * kFrame;
            ++digs;
            // Cleared by the test so that one dig counts once; if the value stayed set, every
            // later frame would add to digs.
            runner.animator->SetInteger("nRunnerEventValue", 0);
        }
    }
    EXPECT_NEAR(dug, 3.0, 2 * kFrame);
    EXPECT_EQ(digs, 1);
    EXPECT_EQ(runner.animator->GetInteger("nRunnerValue"), 0);
}

TEST_F(RunnerBehaviourTest, AStealFromSecondFacesHomeStandsOnTheBaseAndDrawsItsCeremony) {
    Figure second = MakeFigure(E_PLAYER_POSITION::ePP_RUNNER_2B, 12, kOffense);
    second.animator->applyRootMotion = false;
    engine::Engine::Frame();
    second.actor->aiRunner->SetRunDirection(runDirection::OnBase2B);
    std::map<int, int> drawn;
    // A fixed seed makes the 300 draws, and so the counts checked below, the same on every run.
    engine::Random::InitState(7);
    for (int n = 0; n < 300; ++n) {
        // Moved off the base and turned again on every pass; otherwise the last pass could end in
        // the right place merely because an earlier one had put him there.
        second.transform()->SetPosition(engine::Vector3(-2, 0, 37));
        second.transform()->SetRotation(engine::Quaternion::identity);
        // Emptied before each pass so that the count below covers this pass alone; exactly one
        // failed StealBase line is expected each time.
        engine::Log::Clear();
        // Going through the stance first makes each Steal_Jump a fresh entry from another state.
        PlayNow(second, "ATTACKER.BATTER.NORMAL.STANCE.RIGHT.Batting_Wait");
        PlayNow(second, "ATTACKER.EVENT.R_STEAL.Steal_Jump");
        ++drawn[second.animator->GetInteger("nEventDetailType")];
        int failed = 0;
        for (const std::string& line : engine::Log::Lines())
            failed += line.find("[Ani.Event] : (StealBase) event action failed!") != std::string::npos;
        ASSERT_EQ(failed, 1);
    }
    const engine::Vector3 base2 = Utility::GetBasePos(MBaseType::Base2);
    EXPECT_LT(engine::Vector3::Distance(second.transform()->position(), base2), 0.05f);
    // Turned from where he stood toward home plate.
    const engine::Vector3 facing = second.transform()->Forward();
    // Measured from the spot where he stood before the steal, not from the base he is moved to.
    // The dot product of the two flat directions must exceed 0.999, which allows about 2.5
    // degrees.
    const engine::Vector3 toHome = (engine::Vector3(0, 0, 0) - engine::Vector3(-2, 0, 37)).Normalized();
    EXPECT_GT(facing.x * toHome.x + facing.z * toHome.z, 0.999f);
    // Checked before drawn[type] is read, because operator[] would add a missing type. Together
    // with the loop it proves that 1, 2 and 3 are the only values drawn, each near the even share
    // of 100.
    ASSERT_EQ(drawn.size(), 3u);
    for (int type : {1, 2, 3}) {
        SCOPED_TRACE(type);
        EXPECT_GT(drawn[type], 70);
        EXPECT_LT(drawn[type], 130);
    }
}

TEST_F(RunnerBehaviourTest, ACalibratedRunEndStretchesItsTravelToLandOnTheTargetBase) {
    const engine::Vector3 base2 = Utility::GetBasePos(MBaseType::Base2);
    // From here the base lies at (-1.5, 0, 3). Divided by the clip's travel of (1, 0, 2), that
    // gives rates of -1.5 and 1.5; an axis without travel keeps 1, which avoids a division by
    // zero. The identity rotation set next keeps the figure's axes in line with the world's.
    runner.transform()->SetPosition(base2 + engine::Vector3(1.5f, 0, -3.0f));
    runner.transform()->SetRotation(engine::Quaternion::identity);
    ai->SetTargetBaseOnly(MBaseType::Base2);
    struct Case {
        engine::Vector3 motion;
        engine::Vector3 rate;
    };
    // The clip travels 2 m forward and 1 m sideways: stretched 1.5 and -1.5 times; a clip with
    // no sideways travel keeps its own there.
    const Case cases[] = {{{1, 0, 2}, {-1.5f, 1, 1.5f}}, {{0, 0, 2}, {1, 1, 1.5f}}};
    for (const Case& c : cases) {
        auto runEnd = Make<PlayerRunnerRunEnd>(
            {{"calibrate", true}, {"translateTime", 0.1}, {"motionDelta", {c.motion.x, c.motion.y, c.motion.z}}});
        runEnd->OnStateEnter(*runner.animator, StateInfo("R.x", 0, 1), 0);
        EXPECT_LT(engine::Vector3::Distance(runEnd->CalibrationRate(), c.rate), 1e-4f);
    }
}

TEST_F(RunnerBehaviourTest, LeavingARunEndStateOutHomeOrInAnOutStateWalksToTheDugout) {
    struct Case {
        bool out, outState;
        MBaseType base;
        bool toDugout;
    };
    // Each of the last three cases has just one reason to leave: the out flag, the isOutState
    // field, or home as the current base. The first has none, so he stays in reach. The state path
    // is the same throughout and plays no part in the outcome.
    const Case cases[] = {{false, false, MBaseType::Base2, false}, {true, false, MBaseType::Base2, true},
                          {false, true, MBaseType::Base2, true}, {false, false, MBaseType::BaseH, true}};
    for (const Case& c : cases) {
        ai->SetCurrState(runnerState::reach);
        ai->SetOutFlag(c.out);
        ai->SetCurrentBase(c.base);
        auto runEnd = Make<PlayerRunnerRunEnd>({{"isOutState", c.outState}});
        runEnd->OnStateExit(*runner.animator, StateInfo("R.x"), 0);
        EXPECT_EQ(ai->currState(), c.toDugout ? runnerState::moveDugout : runnerState::reach);
    }
}

TEST_F(RunnerBehaviourTest, TheBodyStandsOnItsFootAndTurnsUnlessThePlayIsAHomeRun) {
    struct Case {
        const char* what;
        InfoContainer::HitResult hit;
        runnerState state;
        float yaw;
    };
    // The height is brought to 0 in all three cases, while the half turn happens only in the
    // first: a different runner state or a home run each suppresses it.
    const Case cases[] = {{"turned", InfoContainer::HitResult::None, runnerState::reach, 180},
                          {"another state", InfoContainer::HitResult::None, runnerState::run, 0},
                          {"a home run", InfoContainer::HitResult::Homerun, runnerState::reach, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts half a metre up so that the drop to the ground can be seen.
        runner.transform()->SetPosition(engine::Vector3(10, 0.5f, 10));
        runner.transform()->SetRotation(engine::Quaternion::identity);
        Info().SetHitResult(c.hit);
        ai->SetCurrState(c.state);
        auto body = Make<PlayerObjectSetBodyTransform>({{"rotateYAngle", 180.0}, {"NextState", 10}});
        body->OnStateExit(*runner.animator, StateInfo("R.x"), 0);
        EXPECT_NEAR(runner.transform()->position().y, 0, 1e-3f);
        EXPECT_NEAR(engine::Quaternion::Angle(runner.transform()->rotation(), engine::Quaternion::identity), c.yaw, 0.1f);
    }
}

// The states are entered through the animator, so its own behaviours do the placing. The figure is
// moved 5 m off on both axes and turned 120 degrees before each state, so no state can pass on the
// result of the one before.
TEST_F(RunnerBehaviourTest, RunnersWaitingAtHomeStandOnThePlateFacingTheField) {
    for (const char* state : {"HB_NEXT_BATTER", "HB_RUNNER_1", "HB_RUNNER_2"}) {
        SCOPED_TRACE(state);
        runner.transform()->SetPosition(engine::Vector3(5, 0, 5));
        runner.transform()->SetRotation(engine::Quaternion::Euler(0, 120, 0));
        PlayNow(runner, std::string("ATTACKER.EVENT.R_HR.") + state);
        EXPECT_LT(engine::Vector3::Distance(runner.transform()->position(), engine::Vector3(0, 0, 0)), 1e-3f);
        EXPECT_NEAR(engine::Quaternion::Angle(runner.transform()->rotation(), engine::Quaternion::identity), 0, 0.1f);
    }
}

} // namespace
} // namespace behaviour_test
