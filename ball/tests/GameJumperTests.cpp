// Tap-to-skip: where a tap leads from each state, and that it waits for the state's delay.
#include "ball/GameJumper.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "match/GameModule.h"
#include "match/GameState.h"
#include "match/Instance.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using Match::GameStateType;

TEST(GameJumperSkipTest, EachSkippableStateLeadsToItsSkippedToState) {
    struct Case {
        GameStateType from, to;
    };
    // Followed tap by tap, the rows chain: TeamIntro leads to PitcherAdmission, then
    // BatterAdmission, then PlayerCompare. The last two rows expect None, the answer for a state
    // with nothing to skip to.
    const Case cases[] = {
        {GameStateType::StadiumIntro, GameStateType::PitcherAdmission},
        {GameStateType::TeamIntro, GameStateType::PitcherAdmission},
        {GameStateType::PitcherAdmission, GameStateType::BatterAdmission},
        {GameStateType::BatterAdmission, GameStateType::PlayerCompare},
        {GameStateType::ChangePlayer, GameStateType::PlayerCompare},
        {GameStateType::HomeRun, GameStateType::Score},
        {GameStateType::ChangeInning, GameStateType::ChangeInningEnd},
        {GameStateType::Ready2Hit, GameStateType::None},
        {GameStateType::Score, GameStateType::None},
    };
    for (const Case& c : cases) EXPECT_EQ(GameJumper::GetSkipState(c.from), c.to) << engine::EnumName(c.from);
}

// Runs the jumper in the frame's update pass, where the frame's taps are seen.
class JumperRunner : public engine::Cloneable<JumperRunner> {
public:
    void Update() override {
        // The pointer is null until SetUp assigns it and again once TearDown clears it, so a frame
        // run outside that span does nothing.
        if (jumper) jumper->Update();
    }
    GameJumper* jumper = nullptr;
};

class GameJumperTest : public engine::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        gm.gameState = std::make_unique<Match::GameState>(&gm);
        gm.gameState->state = GameStateType::TeamIntro;
        // The global points at a member of the fixture, so TearDown has to reset it before gm is
        // destroyed.
        Match::Instance::gameMgr = &gm;
        runner = engine::Object::Create("Jumper")->AddComponent<JumperRunner>();
        runner->jumper = &jumper;
    }
    void TearDown() override {
        // Detached before the base teardown, so the component can no longer reach the fixture's
        // jumper.
        runner->jumper = nullptr;
        Match::Instance::gameMgr = nullptr;
        EngineFixture::TearDown();
    }
    void TapAndRun() {
        engine::InputSim::Tap(engine::Vector2(10, 10));
        engine::Engine::RunFrames(2);
    }

    Match::GameManager gm;
    GameJumper jumper;
    engine::Ref<JumperRunner> runner;
};

TEST_F(GameJumperTest, TapSkipsTheTeamIntroOnlyAfterThreeSeconds) {
    jumper.Initialize();
    jumper.SetSkipDelayTime(GameStateType::TeamIntro);
    EXPECT_FLOAT_EQ(jumper.skipDelayTime, 3.0f);
    // At 60 frames a second this tap comes about 1 s in, short of the 3 s delay.
    engine::Engine::RunFrames(60);
    TapAndRun();
    EXPECT_EQ(gm.GetNextGameState(), GameStateType::None);
    EXPECT_FALSE(jumper.isSkip);
    // With the 62 frames already run, the second tap comes after 192 frames, or 3.2 s. The early
    // tap must not have used up the skip.
    engine::Engine::RunFrames(2 * 60 + 10);
    TapAndRun();
    EXPECT_EQ(gm.GetNextGameState(), GameStateType::PitcherAdmission);
    EXPECT_TRUE(jumper.isSkip);
}

TEST_F(GameJumperTest, TapInAnotherStateThanTheArmedOneSkipsNothing) {
    jumper.Initialize();
    jumper.SetSkipDelayTime(GameStateType::TeamIntro);
    gm.gameState->state = GameStateType::Ready2Hit;
    // Four seconds outlast the 3 s delay, so only the mismatch between the armed and current state
    // can hold the skip back.
    engine::Engine::RunFrames(4 * 60);
    TapAndRun();
    EXPECT_EQ(gm.GetNextGameState(), GameStateType::None);
}

} // namespace
