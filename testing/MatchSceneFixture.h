#pragma once
// The match scene as the application runs it: the game's start-up registration and application
// data (the shipped tables, the main UI root), the match scene built by its own builder, the
// other scenes standing in as plain scenes that register with the scene registry (the first, the
// logo scene, runs at start), and the shipped park's scene. A basic-mode match is set up as the
// mode scene does (its match manager, then GameData::OnMatchMode) and the match scene is loaded
// additively.
#include "app/AppCrash.h"
#include "app/AppData.h"
#include "app/AppScene.h"
#include "app/GameData.h"
#include "app/GameScenes.h"
#include "app/SceneType.h"
#include "ball/Attribute.h"
#include "engine/core/AppNotices.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectData.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "gameplay/scene/ActionPlayUI.h"
#include "gameplay/scene/BasicPlayModuleUI.h"
#include "gameplay/scene/BasicPlayUI.h"
#include "gameplay/screens/ChangePlayerUI.h"
#include "gameplay/screens/InningChangeUI.h"
#include "gameplay/scene/GamePlayScene.h"
#include "gameplay/scene/GamePlaySceneUI.h"
#include "match/game/GameManager.h"
#include "match/game/Instance.h"
#include "match/modules/GameModuleUI.h"
#include "match/loading/DataManager.h"
#include "match/loading/GameLoader.h"
#include "match/loading/SetInfo.h"
#include "match/team/TeamManager.h"
#include "net/GProtocol.h"
#include "net/GameKeeper.h"
#include "scenes/BasicModeMatchManager.h"
#include "testing/ClubTeamInfo.h"
#include "testing/EngineFixture.h"
#include "testing/HeadlessMatch.h"
#include "ui/MainUI.h"

#include <memory>
#include <string>

namespace scene_test {

// A mode scene's object: it registers with the scene registry when it starts.
class ModeScene : public engine::Cloneable<ModeScene>, public IScene {
public:
    void Start() override { AppScene::Instance()->Push(engine::Ref<IScene>(this)); }
    bool OnBack() override { return false; }
    bool OnMove(int, int) override { return true; }
};

// Answers the computer's prompts of the basic mode by a fixed rule, every frame: automatic play
// for the user's batting halves, no pitcher change (the screens of the local-match container),
// the comparison touched after a second.
class PromptAnswers : public engine::Cloneable<PromptAnswers> {
public:
    void Update() override {
        Match::GameManager* gm = Match::Instance::gameMgr;
        auto* panels = gm && gm->gameModuleUI ? dynamic_cast<BasicPlayModuleUI*>(gm->gameModuleUI->curModuleUI.get())
                                               : nullptr;
        if (!panels) return;
        AnswerTheScreens(panels->basicPlayUI);
        if (gm->GetGameState() != Match::GameStateType::PlayerCompare) {
            compareSince = -1;
            return;
        }
        if (compareSince < 0) compareSince = engine::Time::GameTime();
        if (engine::Time::GameTime() - compareSince >= 1.0f) panels->playerCompareUI.OnTouch_Screen();
    }
    // The play selection and the pitcher-change prompt of the local-match container, when shown.
    static void AnswerTheScreens(const engine::Ref<Vark::Orv3::GamePlay::BasicPlayUI>& container) {
        using namespace Vark::Orv3::GamePlay;
        if (!container) return;
        auto action = container->GetUI<ActionPlayUI>(static_cast<int>(BasicPlayUI::UI::ActionPlayUI));
        if (action && action->InningChangeUI)
            for (const auto& child : action->InningChangeUI->lstUIs)
                if (auto select = engine::Ref<SelectPlayUI_AI>::Cast(child); select && select->isShow()) select->OnAutoPlay();
        auto prompt = container->GetUI<ChangePitcherUI_AI>(static_cast<int>(BasicPlayUI::UI::ChangePitcherUI_AI));
        if (prompt && prompt->isShow()) prompt->OnNoThanks();
    }
    float compareSince = -1;
};

class MatchSceneFixture : public testing_support::EngineFixture {
protected:
    static constexpr const char* kStadiumScene = "Stadium_Harborview";

    void RegisterScenes() override {
        for (SceneType type : engine::EnumValues<SceneType>()) {
            if (type == SceneType::None) continue;
            const std::string name = engine::EnumName(type);
            if (type == SceneType::GamePlayScene)
                engine::Scenes::Register(name, GamePlayScene::BuildScene);
            else
                engine::Scenes::Register(name, [name] { engine::Object::Create(name)->AddComponent<ModeScene>(); });
        }
    }
    void SetUp() override {
        SetBuiltInResourceRoot(ORV3_SOURCE_DIR);
        EngineFixture::SetUp();
        RegisterGameStartup();
        Attribute::RegisterReader();
        engine::ObjectData::RegisterScene(kStadiumScene, std::string("Scenes/") + kStadiumScene);
        ASSERT_TRUE(AppData::Initialize());
        MainUI::SettingUI();
        engine::Engine::Frame();
        Match::GameKeeper::UnbindHooks();
        Net::GProtocol::Reset();
        engine::Random::InitState(20261230);
    }
    void TearDown() override {
        Match::Instance::Destroy();
        Vark::Orv3::GamePlay::BasicMode::BasicModeMatchManager::Inst().matchDataMgr.reset();
        GameData::Reset();
        if (AppData::isValid) AppData::Destroy();
        Net::GProtocol::Reset();
        engine::Time::SetTimeScale(1);
        EngineFixture::TearDown();
        SetBuiltInResourceRoot("");
    }

    // A basic-mode match of two shipped clubs against the computer, handed over as the basic-mode
    // scene does; the user's side away unless userHome.
    static std::shared_ptr<Match::DataManager> HandOverBasicMatch(int awayClub, int homeClub, bool userHome = false) {
        auto data = std::make_shared<Match::DataManager>(Match::GameMode::BasicMatch, Match::GameSubMode::Basic_AI);
        data->setInfo->endInning = 9;
        data->setInfo->extendedInning = 12;
        data->teamMgr->AddTeam(
            testing_support::ClubTeamInfo(awayClub, FieldType::Away, {.userCode = userHome ? 22 : 11, .mine = !userHome}));
        data->teamMgr->AddTeam(
            testing_support::ClubTeamInfo(homeClub, FieldType::Home, {.userCode = userHome ? 11 : 22, .mine = userHome}));
        testing_support::HeadlessMatch::SetTheField(*data);
        // A fresh match: the loader restores nothing and starts it at the stadium intro.
        data->ApplyGameLoader(std::make_shared<Match::GameLoader>());
        Vark::Orv3::GamePlay::BasicMode::BasicModeMatchManager::Inst().matchDataMgr = data;
        GameData::OnMatchMode(Match::GameMode::BasicMatch, Match::GameSubMode::Basic_AI,
                              Match::E_GAME_MODE::E_BASIC_VERSUS);
        return data;
    }

    // Loads the match scene beside the running one, as a mode scene does, and runs frames until
    // its root has started.
    static engine::Ref<GamePlayScene> LoadMatchScene() {
        AppScene::Instance()->Load(SceneType::GamePlayScene, false, {}, engine::LoadSceneMode::Additive);
        engine::Engine::RunUntil([] { return static_cast<bool>(RunningScene()); }, 30);
        return RunningScene();
    }
    // The match scene's root once it has registered with the scene registry.
    static engine::Ref<GamePlayScene> RunningScene() {
        return engine::Ref<GamePlayScene>::Cast(AppScene::scene());
    }
    // Adds the prompt answers for the rest of the test.
    static void AnswerThePrompts() {
        engine::Ref<engine::Object> holder = engine::Object::Create("PromptAnswers");
        engine::Object::KeepAcrossLoads(holder);
        holder->AddComponent<PromptAnswers>();
    }
    // Frames until the scene has finished loading the match; false after the limit.
    // No match server answers here: the keeper's progress hooks are unbound once the match is
    // built, as in the other whole-match runs.
    static bool RunUntilLoaded(const engine::Ref<GamePlayScene>& scene, int maxFrames = 600) {
        const bool loaded = engine::Engine::RunUntil([&] { return !scene || !scene->loadScene(); }, maxFrames) && scene;
        Match::GameKeeper::UnbindHooks();
        return loaded;
    }
};

} // namespace scene_test
