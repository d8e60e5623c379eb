// The match scene's load state: the shader detail for the quality, the stepped load with its
// progress and its end, and a load without a match set-up that ends at once as failed.
#include "app/GameData.h"
#include "app/GameSetting.h"
#include "ball/Attribute.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectData.h"
#include "engine/core/Scene.h"
#include "gameplay/GameLoadScene.h"
#include "match/loading/RescLoader.h"
#include "figure/ResourceCacheManager.h"
#include "match/game/Instance.h"
#include "presentation/Graphics.h"
#include "presentation/Resource.h"
#include "presentation/GraphicsReaders.h"
#include "tables/StadiumTBL.h"
#include "testing/PlayModuleFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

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
        ASSERT_TRUE(StadiumTBL::Inst().Initialize());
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
        StadiumTBL::Inst().Destroy();
        PlayModuleMatch::TearDown();
    }

    // Two shipped clubs' set-up at the first club's park, handed over to the load.
    std::shared_ptr<Match::DataManager> HandOver() {
        // The match scene's objects and the figure templates, as the application has them.
        EXPECT_TRUE(testing_support::HeadlessMatch::PlaceSceneObjects());
        auto setup = std::make_shared<Match::DataManager>(Match::GameMode::BasicMatch);
        setup->setInfo->endInning = 9;
        setup->setInfo->stadiumTID = 1001;
        setup->teamMgr->AddTeam(testing_support::ClubTeamInfo(match_test::kClubA, FieldType::Away, {.userCode = 11, .mine = true}));
        setup->teamMgr->AddTeam(testing_support::ClubTeamInfo(match_test::kClubB, FieldType::Home, {.userCode = 22}));
        GameData::matchDataMgr = setup;
        return setup;
    }
    // The park's scene, read from its file as the application registers it.
    static void RegisterStadiumScene() {
        Attribute::RegisterReader();
        Vark::Models::Graphics::RegisterSceneReaders();
        engine::ObjectData::RegisterScene(kStadiumScene, std::string("Scenes/") + kStadiumScene);
    }
    static constexpr const char* kStadiumScene = "stadium_ASH";

    engine::Ref<LoadRunner> owner;
    std::vector<float> progress;
    int completions = 0;
    int quality = 2;
};

TEST_F(GameLoadSceneTest, TheStepsRunOnePerFrameWithRisingProgressUntilTheLoadEnds) {
    GameSetting::quality = 1;
    RegisterStadiumScene();
    HandOver();
    GameLoadScene state(owner);
    state.Enter();
    EXPECT_EQ(Vark::Models::Graphics::CurrentShaderQuality(), Vark::Models::Graphics::shaderQuality::_Medium);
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

// A match whose stadium or figures cannot be built does not start: the load stops at the step
// with one line naming the file, never finishes, and the match never ticks.
TEST_F(GameLoadSceneTest, AStadiumOrFigureThatCannotBeBuiltStopsTheLoadWithOneLine) {
    struct Case {
        const char* what;
        std::function<void(Match::DataManager&)> before;
        std::function<void()> afterEnter;
        std::string line;
    };
    const Case cases[] = {
        {"no stadium chosen", [](Match::DataManager& d) { d.setInfo->stadiumTID = 0; }, nullptr,
         "[GameLoadScene] stadium(0) has no scene to load"},
        {"a scene not in the build", nullptr, nullptr,
         "[GameLoadScene] stadium scene cannot be loaded: stadium_ASH"},
        // What a scene whose file cannot be read leaves behind: a scene without objects.
        {"a scene that cannot be read", [](Match::DataManager&) { engine::Scenes::Register(kStadiumScene, [] {}); },
         nullptr, "[GameLoadScene] stadium scene cannot be read: stadium_ASH"},
        {"a figure template gone", [](Match::DataManager&) { RegisterStadiumScene(); },
         [] { Vark::Models::Resource::ModelTable().Remove("player"); },
         "[M.RESC][CACHE] figure template cannot be loaded: Player/Model/PlayerCommon: not found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto setup = HandOver();
        if (c.before) c.before(*setup);
        GameLoadScene state(owner);
        state.Enter();
        ASSERT_FALSE(state.isFailed);
        engine::Log::Clear(); // the set-up's own table lines
        if (c.afterEnter) c.afterEnter();
        owner->state = &state;
        engine::Engine::RunUntil([&] { return state.isFailed || state.isDone; }, 200);
        EXPECT_TRUE(state.isFailed);
        EXPECT_FALSE(state.isDone);
        EXPECT_EQ(completions, 0);
        std::vector<std::string> errors;
        for (const auto& entry : engine::Log::Entries())
            if (entry.level == engine::LogLevel::Error) errors.push_back(entry.text);
        EXPECT_EQ(errors, std::vector<std::string>{c.line});
        // The match never runs.
        EXPECT_TRUE(Match::Instance::isLoading());
        EXPECT_TRUE(Match::Instance::rescLoader->isFailed);
        engine::Engine::RunFrames(3);
        EXPECT_EQ(Match::Instance::gameMgr->GetGameState(), Match::GameStateType::None);
        owner->state = nullptr;
        Match::Instance::Destroy();
        if (engine::Scenes::GetSceneByName(kStadiumScene).IsValid()) {
            engine::AsyncOpPtr unload = engine::Scenes::UnloadAsync(kStadiumScene);
            engine::Engine::RunUntil([&] { return !unload || unload->IsDone(); }, 10);
        }
        engine::Scenes::ClearBuildList();
        engine::Scenes::Register("Main", [] {});
    }
}

TEST(GameLoadSceneQualityTest, ShaderAndLightingQualityFollowTheSetting) {
    const int cases[][3] = {{0, 100, 2}, {1, 200, 1}, {2, 250, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(GameLoadScene::ShaderQualityOf(c[0]), c[1]) << c[0];
        EXPECT_EQ(GameLoadScene::LightQualityOf(c[0]), c[2]) << c[0];
    }
}

} // namespace
