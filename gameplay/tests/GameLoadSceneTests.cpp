// The match scene's load state: the shader detail for the quality, the stepped load with its
// progress and its end, and a load without a match set-up that ends at once as failed.
#include "app/GameData.h"
#include "app/GameSetting.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "gameplay/GameLoadScene.h"
#include "match/loading/RescLoader.h"
#include "presentation/Graphics.h"
#include "testing/PlayModuleFixture.h"

#include <gtest/gtest.h>

namespace {

// Runs the load state every frame, as the match scene does.
class LoadRunner : public engine::Cloneable<LoadRunner> {
public:
    void Update() override {
        if (state) state->Execute();
    }
    GameLoadScene* state = nullptr;
};

class GameLoadSceneTest : public flow_test::PlayModuleMatch {
protected:
    void SetUp() override {
        PlayModuleMatch::SetUp();
        quality = GameSetting::quality;
        owner = engine::Object::Create("GamePlayScene")->AddComponent<LoadRunner>();
        GameLoadScene::updateProgress = [this](float ratio) { progress.push_back(ratio); };
        GameLoadScene::onLoadComplete = [this] { ++completions; };
    }
    void TearDown() override {
        if (owner) owner->state = nullptr;
        GameLoadScene::updateProgress = nullptr;
        GameLoadScene::onLoadComplete = nullptr;
        GameData::matchDataMgr.reset();
        Match::Instance::Destroy();
        GameSetting::quality = quality;
        PlayModuleMatch::TearDown();
    }

    engine::Ref<LoadRunner> owner;
    std::vector<float> progress;
    int completions = 0;
    int quality = 2;
};

TEST_F(GameLoadSceneTest, TheStepsRunOnePerFrameWithRisingProgressUntilTheLoadEnds) {
    GameSetting::quality = 1;
    auto setup = std::make_shared<Match::DataManager>(Match::GameMode::BasicMatch);
    setup->setInfo->endInning = 9;
    setup->teamMgr->AddTeam(testing_support::ClubTeamInfo(match_test::kClubA, FieldType::Away, {.userCode = 11, .mine = true}));
    setup->teamMgr->AddTeam(testing_support::ClubTeamInfo(match_test::kClubB, FieldType::Home, {.userCode = 22}));
    GameData::matchDataMgr = setup;
    GameLoadScene state(owner);
    state.Enter();
    EXPECT_EQ(Vark::Models::Graphics::shaderQuality(), 200);
    ASSERT_FALSE(state.isFailed);
    ASSERT_NE(Match::Instance::gameMgr, nullptr);
    ASSERT_EQ(progress.size(), 1u);
    const int steps = Match::Instance::rescLoader->rescCount();
    EXPECT_GT(steps, 5);
    owner->state = &state;
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return state.isDone; }, steps + 30));
    EXPECT_EQ(completions, 1);
    EXPECT_GE(progress.size(), static_cast<size_t>(steps) / 2);
    for (size_t i = 1; i < progress.size(); ++i) EXPECT_GE(progress[i], progress[i - 1]);
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    EXPECT_FALSE(Match::Instance::isLoading());
    // Later frames change nothing.
    engine::Engine::RunFrames(3);
    EXPECT_EQ(completions, 1);
}

TEST_F(GameLoadSceneTest, WithoutAMatchSetUpTheLoadFailsAtOnceWithAnError) {
    GameLoadScene state(owner);
    engine::Log::Clear();
    state.Enter();
    EXPECT_TRUE(state.isFailed);
    EXPECT_EQ(Match::Instance::gameMgr, nullptr);
    bool logged = false;
    for (const auto& entry : engine::Log::Entries())
        logged |= entry.level == engine::LogLevel::Error && entry.text.find("no match set-up") != std::string::npos;
    EXPECT_TRUE(logged);
    owner->state = &state;
    engine::Engine::RunFrames(3);
    EXPECT_FALSE(state.isDone);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(progress.empty());
}

TEST(GameLoadSceneQualityTest, ShaderAndLightingQualityFollowTheSetting) {
    const int cases[][3] = {{0, 100, 2}, {1, 200, 1}, {2, 250, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(GameLoadScene::ShaderQualityOf(c[0]), c[1]) << c[0];
        EXPECT_EQ(GameLoadScene::LightQualityOf(c[0]), c[2]) << c[0];
    }
}

} // namespace
