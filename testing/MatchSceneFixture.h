#pragma once
// The match scene as the application runs it: the game's start-up registration and application
// data (the shipped tables, the main UI root), the match scene built by its own builder, the
// other scenes standing in as plain scenes that register with the scene registry (the first, the
// logo scene, runs at start), and the shipped park's scene. A basic-mode match is set up as the
// mode scene does (its match manager, then GameData::OnMatchMode) and the match scene is loaded
// additively.
#include "app/AppCrash.h"
#include "engine/core/AppNotices.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "testing/EngineFixture.h"
#include "testing/MatchTestPlayer.h"

#include <memory>

namespace scene_test {

using scene_play::ModeScene;
using scene_play::PromptAnswers;

class MatchSceneFixture : public testing_support::EngineFixture {
protected:
    static constexpr const char* kStadiumScene = scene_play::kStadiumScene;

    void RegisterScenes() override { scene_play::RegisterScenes(); }
    void SetUp() override {
        SetBuiltInResourceRoot(ORV3_SOURCE_DIR);
        EngineFixture::SetUp();
        ASSERT_TRUE(scene_play::StartApplication());
    }
    void TearDown() override {
        scene_play::StopApplication();
        EngineFixture::TearDown();
        SetBuiltInResourceRoot("");
    }

    // A basic-mode match of two shipped clubs against the computer, handed over as the basic-mode
    // scene does; the user's side away unless userHome.
    static std::shared_ptr<Match::DataManager> HandOverBasicMatch(
        int awayClub, int homeClub, bool userHome = false,
        Match::PlayModuleType module = Match::PlayModuleType::Basic_AI) {
        return scene_play::HandOverBasicMatch(awayClub, homeClub, userHome, module);
    }
    static engine::Ref<GamePlayScene> LoadMatchScene() { return scene_play::LoadMatchScene(); }
    static engine::Ref<GamePlayScene> RunningScene() { return scene_play::RunningScene(); }
    // Adds the prompt answers (every batting half of the user left to the automatic play) for
    // the rest of the test.
    static void AnswerThePrompts() {
        engine::Ref<engine::Object> holder = engine::Object::Create("PromptAnswers");
        engine::Object::KeepAcrossLoads(holder);
        holder->AddComponent<PromptAnswers>();
    }
    static bool RunUntilLoaded(const engine::Ref<GamePlayScene>& scene, int maxFrames = 600) {
        return scene_play::RunUntilLoaded(scene, maxFrames);
    }
};

} // namespace scene_test
