// The pitch as the pitcher's and catcher's animators play it: throw start, release with the
// catcher made ready, throw end, the catch and the return throw, each at its clip's moment; a
// rewound replay releases nothing; the catcher's strike-out throws and wait reset.
#include "mechanism/behaviours/battery/PlayerPitcherStateThrow.h"
#include "mechanism/behaviours/tests/BehaviourFixture.h"
#include "testing/HubFixture.h"

#include <gtest/gtest.h>

namespace behaviour_test {
namespace {

constexpr const char* kWait = "DEFENDER.PITCHER.P_WAIT.P_wait_1";
constexpr const char* kSetThrow = "DEFENDER.PITCHER.P_THROW.P_throw_1";
constexpr const char* kWindUp = "DEFENDER.PITCHER.P_THROW.P_throw_2";
constexpr const char* kThrowEnd = "DEFENDER.PITCHER.P_THROW.P_throw_end";
constexpr const char* kCatchReady = "DEFENDER.CATCHER.C_WAIT.HD_catch_ready";
constexpr const char* kCatch = "DEFENDER.CATCHER.C_CATCH.CATCH_TYPE 5.HD_catch5_de";
constexpr const char* kReturn = "DEFENDER.CATCHER.C_RETURN.HD_return_1";

class PitchTimelineTest : public BehaviourFixture {
protected:
    void SetUp() override {
        BehaviourFixture::SetUp();
        pitcher = MakeFigure(E_PLAYER_POSITION::ePP_P, 1, kDefense);
        catcher = MakeFigure(E_PLAYER_POSITION::ePP_C, 2, kDefense);
        pitcher.transform()->SetPosition(engine::Vector3(0, 0.25f, 18.4f));
        pitcher.transform()->SetRotation(engine::Quaternion::Euler(0, 180, 0));
        PlayNow(pitcher, kWait);
        PlayNow(catcher, kCatchReady);
        ASSERT_TRUE(IsIn(catcher, kCatchReady));
        FiredEvents().clear();
    }
    Figure pitcher;
    Figure catcher;
};

TEST_F(PitchTimelineTest, APitchFiresItsEventsInOrderAtTheClipsMoments) {
    struct Case {
        const char* motion;
        const char* clip;
    };
    const Case cases[] = {{kSetThrow, "Pitcher_Right_Overhand_SetPosition_Throw"},
                          {kWindUp, "Pitcher_Right_Overhand_WindUpPosition_Throw"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.motion);
        PlayNow(pitcher, kWait);
        FiredEvents().clear();
        pitcher.animator->Play(c.motion);
        engine::Engine::Frame();
        const double start = FiredAt(EventType::ThrowStart);
        ASSERT_GE(start, 0);
        ASSERT_TRUE(RunUntilState(pitcher, kThrowEnd, 3));
        const double release = FiredAt(EventType::Throw);
        // A real delivery: 1.2 to 1.6 s from the first move to the release from the set
        // position, up to 2 s from the windup.
        EXPECT_NEAR(release - start, Mark(kDefense, c.clip, "release"), kFrame + 1e-3);
        EXPECT_GE(release - start, 1.2);
        EXPECT_LE(release - start, (c.motion == kSetThrow ? 1.6 : 2.0) + kFrame);
        EXPECT_EQ(FiredAt(EventType::CatcherCatchReady), release);
        EXPECT_EQ(FiredAt(EventType::ThrowEnd), release) << "the motion is left as the throw end starts";
        EXPECT_EQ(FiredTypes(), (std::vector<EventType>{EventType::ThrowStart, EventType::Throw,
                                                         EventType::CatcherCatchReady, EventType::ThrowEnd}));
    }
}

TEST_F(PitchTimelineTest, TheCatcherCatchesThePitchAndReturnsItToThePitcher) {
    pitcher.animator->Play(kSetThrow);
    engine::Engine::Frame();
    ASSERT_TRUE(RunUntilState(pitcher, kThrowEnd, 3));
    const double release = FiredAt(EventType::Throw);
    // A 140 km/h pitch reaches the glove 0.47 s after the release; the catch motion starts so
    // that the ball is in the glove at its mark.
    const double glove = Mark(kDefense, "Catcher_Catch_5", "catch");
    ASSERT_GT(glove, 0);
    ASSERT_LT(glove, 0.47);
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return engine::Time::GameTime() >= release + 0.47 - glove; }, 60));
    catcher.animator->SetInteger("CatcherCatchType", 5);
    catcher.animator->SetTrigger("CatcherCatchTrigger");
    engine::Engine::Frame();
    ASSERT_TRUE(IsIn(catcher, kCatch) || catcher.animator->GetNextStateInfo(0).fullPathHash == Hash(kCatch));
    const double caught = engine::Time::GameTime() + glove;
    EXPECT_TRUE(FiredAt(EventType::CatcherReturn) < 0) << "no return before the catch ends";
    // The catch ends: the return throw to the pitcher leaves as its state is entered.
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return engine::Time::GameTime() >= caught + 0.5; }, 120));
    catcher.animator->SetBool("bCatcherCatchEnd", true);
    engine::Engine::Frame();
    const double returned = FiredAt(EventType::CatcherReturn);
    ASSERT_GE(returned, 0);
    EXPECT_NEAR(returned, engine::Time::GameTime(), 1e-6);
    EXPECT_EQ(FiredTypes(), (std::vector<EventType>{EventType::ThrowStart, EventType::Throw,
                                                     EventType::CatcherCatchReady, EventType::ThrowEnd,
                                                     EventType::CatcherReturn}));
    EXPECT_GT(returned - release, 0.9);
    EXPECT_LT(returned - release, 2.5);
    catcher.animator->SetBool("bCatcherCatchEnd", false);
    // The catcher settles back into his wait after the throw; the pitcher is back on the rubber.
    EXPECT_TRUE(RunUntilState(catcher, "DEFENDER.CATCHER.C_WAIT.HD_wait", 2));
    EXPECT_TRUE(RunUntilState(pitcher, "DEFENDER.PITCHER.P_RETURN.P_return_wait", 3));
}

TEST_F(PitchTimelineTest, ARewoundThrowEndReleasesNothingAndLeavesThePitcherWhereTheReplayPutHim) {
    pitcher.animator->SetBool("PRewind", true);
    pitcher.animator->Play(kSetThrow);
    engine::Engine::Frame();
    ASSERT_TRUE(RunUntilState(pitcher, kThrowEnd, 3));
    const engine::Vector3 at = pitcher.transform()->position();
    EXPECT_TRUE(pitcher.animator->GetBehaviours<Vark::Mechanism::PlayerPitcherStateThrow>()[0]->m_bAdjustPosition);
    for (int i = 0; i < 20; ++i) engine::Engine::Frame();
    ASSERT_TRUE(IsIn(pitcher, kThrowEnd));
    EXPECT_EQ(pitcher.transform()->position(), at);
    EXPECT_EQ(FiredTypes(), (std::vector<EventType>{EventType::ThrowStart, EventType::ThrowEnd}));
}

TEST_F(PitchTimelineTest, ThePitchersRootMotionMovesHimOnlyInTheThrowStateThatOwnsIt) {
    const engine::Vector3 before = pitcher.transform()->position();
    pitcher.animator->Play(kSetThrow);
    for (int i = 0; i < 30; ++i) engine::Engine::Frame();
    const engine::Vector3 during = pitcher.transform()->position();
    // Toward home plate (the pitcher faces -z) at the clip's 0.5 m/s.
    EXPECT_LT(during.z, before.z - 0.2f);
    EXPECT_NEAR(during.z, before.z - 0.5f * 30 * kFrame, 0.05f);
    // Another state owning the IK corrections: the throw's root motion no longer moves him.
    pitcher.actor->IKStateMachineHash = Hash("P_wait_1");
    for (int i = 0; i < 10; ++i) engine::Engine::Frame();
    EXPECT_EQ(pitcher.transform()->position(), during);
}

TEST_F(PitchTimelineTest, TheCatchersThrowsFireTheirReturnEvents) {
    struct Case {
        const char* state;
        std::vector<EventType> fired;
    };
    const Case cases[] = {
        {"HD_return_1", {EventType::CatcherReturn}},
        {"HD_return_16", {EventType::CatcherReturn}},
        {"HD_STRIKEOUT_THROW_1_END", {EventType::CatcherReturn1B}},
        {"HD_STRIKEOUT_THROW_2_END", {EventType::CatcherReturn}},
        {"HD_STRIKEOUT_THROW_3_END", {EventType::CatcherReturn3B}},
        {"HD_STRIKEOUT_THROW_1_AC", {}},
        {"HD_throw_1", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        FiredEvents().clear();
        PlayNow(catcher, std::string("DEFENDER.CATCHER.C_RETURN.") + c.state);
        EXPECT_EQ(FiredTypes(), c.fired);
    }
}

TEST_F(PitchTimelineTest, TheStrikeOutThrowMovesTheCatcherAndTheReturnThrowDoesNot) {
    struct Case {
        const char* state;
        bool moves;
    };
    const Case cases[] = {{"HD_STRIKEOUT_THROW_1_END", true}, {"HD_return_1", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        catcher.transform()->SetPosition(engine::Vector3(0, 0, -1));
        PlayNow(catcher, std::string("DEFENDER.CATCHER.C_RETURN.") + c.state);
        for (int i = 0; i < 20; ++i) engine::Engine::Frame();
        EXPECT_EQ(engine::Vector3::Distance(catcher.transform()->position(), engine::Vector3(0, 0, -1)) > 0.1f, c.moves);
    }
}

TEST_F(PitchTimelineTest, EnteringTheWaitMachineItselfResetsTheCatcher) {
    auto graphic = std::make_unique<mechanism_test::RecordingGraphic>();
    catcher.actor->SetActorGraphic(graphic.get());
    PlayNow(catcher, "DEFENDER.CATCHER.C_RETURN.HD_return_1");
    EXPECT_TRUE(graphic->calls.empty());
    ASSERT_TRUE(RunUntilState(catcher, "DEFENDER.CATCHER.C_WAIT.HD_wait", 3));
    EXPECT_EQ(graphic->calls, (std::vector<std::string>{"RepositionFootStep"}));
    // Within the machine the catcher is not reset again.
    catcher.animator->SetTrigger("CatcherCatchReadyTrigger");
    ASSERT_TRUE(RunUntilState(catcher, kCatchReady, 1));
    EXPECT_EQ(graphic->calls.size(), 1u);
    catcher.actor->SetActorGraphic(nullptr);
}

} // namespace
} // namespace behaviour_test
