// The match scene's root: the last positive time scale, ticks held during the loading step and
// the match ended with the scene.
#include "app/GameGlobal.h"
#include "app/GameScenes.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "gameplay/scene/GamePlayScene.h"
#include "match/game/GameState.h"
#include "match/game/Instance.h"
#include "match/loading/DataManager.h"
#include "match/tests/MatchTestTables.h"
#include "testing/ClubTeamInfo.h"

#include <gtest/gtest.h>

namespace {

class GamePlaySceneTest : public match_test::MatchTablesTest {
protected:
    void TearDown() override {
        Match::Instance::Destroy();
        GameGlobal::timeScale = 0;
        MatchTablesTest::TearDown();
    }
};

TEST_F(GamePlaySceneTest, KeepsTheLastPositiveTimeScale) {
    auto scene = engine::Object::Create("GamePlayScene");
    scene->AddComponent<GamePlayScene>();
    engine::Time::SetTimeScale(3);
    engine::Engine::RunFrames(2);
    EXPECT_FLOAT_EQ(GameGlobal::timeScale, 3);
    engine::Time::SetTimeScale(0);
    engine::Engine::RunFrames(2);
    EXPECT_FLOAT_EQ(GameGlobal::timeScale, 3);
    engine::Time::SetTimeScale(1);
}

TEST_F(GamePlaySceneTest, ForwardsTheTicksAndEndsTheMatchWithTheScene) {
    // Two shipped clubs, and the figure templates the load checks, as the application has them.
    RegisterObjectTemplates();
    Match::DataManager data(Match::GameMode::BasicMatch);
    data.moduleType = Match::PlayModuleType::Max;
    data.teamMgr->AddTeam(testing_support::ClubTeamInfo(match_test::kClubA, FieldType::Away, {.userCode = 11}));
    data.teamMgr->AddTeam(testing_support::ClubTeamInfo(match_test::kClubB, FieldType::Home, {.userCode = 22}));
    ASSERT_TRUE(Match::Instance::Initialize(&data, nullptr, false));
    Match::Instance::Loading();
    auto scene = engine::Object::Create("GamePlayScene");
    scene->AddComponent<GamePlayScene>();
    Match::Instance::gameMgr->SetGameState(Match::GameStateType::Wait, false);
    engine::Engine::RunFrames(3);
    EXPECT_EQ(Match::Instance::gameMgr->GetGameState(), Match::GameStateType::Wait);
    engine::Object::DestroyImmediate(scene);
    EXPECT_EQ(Match::Instance::gameMgr, nullptr);
    EXPECT_EQ(Match::Instance::dataMgr, nullptr);
}

} // namespace
