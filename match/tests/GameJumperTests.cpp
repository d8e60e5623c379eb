// Tap-to-skip: where a tap leads from each state in each play mode, the delay that locks taps
// after a state is entered, and the skip delay per state.
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "match/game/GameJumper.h"
#include "match/game/GameState.h"
#include "match/game/Instance.h"
#include "match/modules/GameModule.h"
#include "match/modules/Module.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using Match::GameStateType;
using Match::PlayModuleType;

// Reports whatever play mode it was built with, so a test picks the mode by a value and needs no
// real module.
class TypedModule : public Match::Module {
public:
    explicit TypedModule(PlayModuleType type) : type(type) {}
    PlayModuleType GetModuleType() override { return type; }
    PlayModuleType type;
};

// Runs the jumper in the frame's update pass, where the frame's taps are seen.
class JumperRunner : public engine::Cloneable<JumperRunner> {
public:
    // The null test covers the time before SetUp hands over the jumper and after TearDown takes it
    // back.
    void Update() override {
        if (jumper) jumper->Update();
    }
    // Not owned: it points at the fixture's member and has to be cleared before that member goes.
    GameJumper* jumper = nullptr;
};

class GameJumperTest : public engine::EngineFixture {
protected:
    // The engine has to be up before the runner object is created, so the base SetUp comes first.
    // The match starts in TeamIntro under SinglePlay, which the two tap tests build on.
    void SetUp() override {
        EngineFixture::SetUp();
        gm.gameState = std::make_unique<Match::GameState>(&gm);
        gm.gameState->state = GameStateType::TeamIntro;
        SetModule(PlayModuleType::SinglePlay);
        Match::Instance::gameMgr = &gm;
        runner = engine::Object::Create("Jumper")->AddComponent<JumperRunner>();
        runner->jumper = &jumper;
    }
    // The pointers into this fixture are cleared before the engine goes down, so nothing run
    // during the base teardown reaches the jumper or the manager through them.
    void TearDown() override {
        runner->jumper = nullptr;
        Match::Instance::gameMgr = nullptr;
        EngineFixture::TearDown();
    }
    void SetModule(PlayModuleType type) {
        gm.gameModule = std::make_unique<Match::GameModule>(&gm);
        gm.gameModule->curModule = std::make_unique<TypedModule>(type);
    }
    // Uses up two frames itself, which count toward a running skip delay.
    void TapAndRun() {
        engine::InputSim::Tap(engine::Vector2(10, 10));
        engine::Engine::RunFrames(2);
    }

    Match::GameManager gm;
    GameJumper jumper;
    engine::Ref<JumperRunner> runner;
};

// Calls OnSkip directly, so neither a tap nor the delay plays a part. OnSkip returns true and sets
// isSkip even where the table gives no next state, as for Ready2Hit.
TEST_F(GameJumperTest, ASkipMovesOnByThePlayModesTable) {
    using S = GameStateType;
    using M = PlayModuleType;
    struct Case {
        M mode;
        S from;
        S next; // None: no change
    };
    const Case cases[] = {
        {M::SinglePlay, S::StadiumIntro, S::PitcherAdmission},  {M::SingleView, S::TeamIntro, S::PitcherAdmission},
        {M::SinglePlay, S::PitcherAdmission, S::BatterAdmission}, {M::SinglePlay, S::BatterAdmission, S::PlayerCompare},
        {M::SinglePlay, S::PlayerCompare, S::None},             {M::SinglePlay, S::HomeRun, S::Score},
        {M::SingleView, S::ChangeInning, S::ChangeInningEnd},   {M::SinglePlay, S::ChangePlayer, S::PlayerCompare},
        {M::SinglePlay, S::Ready2Hit, S::None},                 {M::SinglePlay, S::Score, S::None},
        {M::Basic_AI, S::TeamIntro, S::PitcherAdmission},       {M::Basic_AI, S::BatterAdmission, S::PlayerCompare},
        {M::Basic_AI, S::HomeRun, S::Score},                    {M::Basic_AI, S::ChangeInning, S::None},
        {M::Basic_AI, S::ChangePlayer, S::PlayerCompare},       {M::NetPlay, S::StadiumIntro, S::PitcherAdmission},
        {M::NetView, S::PitcherAdmission, S::BatterAdmission},  {M::NetPlay, S::BatterAdmission, S::PlayerCompare},
        {M::NetPlay, S::PlayerCompare, S::None},                {M::NetPlay, S::HomeRun, S::None},
        {M::NetPlay, S::ChangeInning, S::ChangeInningEnd},      {M::NetView, S::ChangePlayer, S::None},
        {M::Max, S::TeamIntro, S::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.mode) + " " + engine::EnumName(c.from));
        SetModule(c.mode);
        // A new GameState for each row, so a next state requested by the row before can't pass for
        // this one's.
        gm.gameState = std::make_unique<Match::GameState>(&gm);
        gm.gameState->state = c.from;
        jumper.isSkip = false;
        EXPECT_TRUE(jumper.OnSkip());
        EXPECT_TRUE(jumper.isSkip);
        EXPECT_EQ(gm.GetNextGameState(), c.next);
    }
}

// At 60 frames to the second the first tap comes about one second in and is ignored. The next 130
// frames bring the second tap to about 192 frames, or 3.2 seconds, past the 3.0 delay.
TEST_F(GameJumperTest, TapSkipsTheTeamIntroOnlyAfterThreeSeconds) {
    jumper.Initialize();
    jumper.SetSkipDelayTime(GameStateType::TeamIntro);
    EXPECT_FLOAT_EQ(jumper.delayTime, 3.0f);
    engine::Engine::RunFrames(60);
    TapAndRun();
    EXPECT_EQ(gm.GetNextGameState(), GameStateType::None);
    EXPECT_FALSE(jumper.isSkip);
    engine::Engine::RunFrames(2 * 60 + 10);
    TapAndRun();
    EXPECT_EQ(gm.GetNextGameState(), GameStateType::PitcherAdmission);
    EXPECT_TRUE(jumper.isSkip);
}

// With a delay of 0 the tap counts after a single frame. isSkip shows that it was taken, while the
// next state stays None because SinglePlay has no skip out of Ready2Hit.
TEST_F(GameJumperTest, TapsAreTakenFromTheFirstFramesAndAStateWithoutDelayKeepsThemOpen) {
    jumper.Initialize();
    gm.gameState->state = GameStateType::Ready2Hit;
    jumper.SetSkipDelayTime(GameStateType::Ready2Hit);
    EXPECT_FLOAT_EQ(jumper.delayTime, 0.0f);
    engine::Engine::RunFrames(1);
    TapAndRun();
    EXPECT_TRUE(jumper.isSkip);
    EXPECT_EQ(gm.GetNextGameState(), GameStateType::None);
}

} // namespace
