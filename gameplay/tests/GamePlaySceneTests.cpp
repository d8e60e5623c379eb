// The match scene's root: the last positive time scale, ticks held during the loading step and
// the match ended with the scene.
#include "app/GameGlobal.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "gameplay/GamePlayScene.h"
#include "match/game/GameState.h"
#include "match/game/Instance.h"
#include "match/loading/DataManager.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

class GamePlaySceneTest : public engine::EngineFixture {
protected:
    // Ending the match comes before the engine fixture's own teardown. Both the match and
    // GameGlobal::timeScale are static state, so without these resets a scale of 3 left by one
    // test would be visible to the next.
    void TearDown() override {
        Match::Instance::Destroy();
        GameGlobal::timeScale = 0;
        EngineFixture::TearDown();
    }
};

TEST_F(GamePlaySceneTest, KeepsTheLastPositiveTimeScale) {
    auto scene = engine::Object::Create("GamePlayScene");
    scene->AddComponent<GamePlayScene>();
    engine::Time::SetTimeScale(3);
    engine::Engine::RunFrames(2);
    EXPECT_FLOAT_EQ(GameGlobal::timeScale, 3);
    engine::Time::SetTimeScale(0);
    // Frames run at scale 0 must leave the stored 3 alone, since only positive scales are kept.
    engine::Engine::RunFrames(2);
    EXPECT_FLOAT_EQ(GameGlobal::timeScale, 3);
    // TearDown clears GameGlobal's copy, not the engine's own scale, so that is put back to 1
    // here.
    engine::Time::SetTimeScale(1);
}

TEST_F(GamePlaySceneTest, ForwardsTheTicksAndEndsTheMatchWithTheScene) {
    Match::DataManager data(Match::GameMode::BasicMatch);
    data.moduleType = Match::PlayModuleType::Max;
    ASSERT_TRUE(Match::Instance::Initialize(&data, nullptr, false));
    Match::Instance::Loading();
    auto scene = engine::Object::Create("GamePlayScene");
    scene->AddComponent<GamePlayScene>();
    Match::Instance::gameMgr->SetGameState(Match::GameStateType::Wait, false);
    engine::Engine::RunFrames(3);
    EXPECT_EQ(Match::Instance::gameMgr->GetGameState(), Match::GameStateType::Wait);
    // Destroying the scene must end the match by itself, so both managers are null before TearDown
    // calls Destroy a second time.
    engine::Object::DestroyImmediate(scene);
    EXPECT_EQ(Match::Instance::gameMgr, nullptr);
    EXPECT_EQ(Match::Instance::dataMgr, nullptr);
}

} // namespace
